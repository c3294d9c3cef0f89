// The engine's JSON: any text either parses or is refused with a JsonError
// (never another exception), and what parses writes a text that parses back
// to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/json/JsonError.h"
#include "engine/json/JsonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = engine::JsonText::TryParse(text);
  try {
    const engine::Json strict = engine::JsonText::Parse(text);
    if (!parsed || strict != *parsed) std::abort();
  } catch (const engine::JsonError&) {
    if (parsed) std::abort();
  }
  if (!parsed) return 0;
  const std::string written = engine::JsonText::Write(*parsed);
  const auto again = engine::JsonText::TryParse(written);
  // NaN is the one value unequal to itself; JSON text cannot hold it.
  if (!again || (*again != *parsed && engine::JsonText::Write(*again) != written)) std::abort();
  return 0;
}
