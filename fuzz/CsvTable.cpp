// The shipped tables' CSV reader: any text gives a table or a CSVLoadError,
// and every record of a table answers for every header.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/CSVLoadError.h"
#include "foundation/CSVLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const CSVTable table = CSVLoader::Parse(text, "fuzz.csv");
    for (const CSVRecord& record : table.Records()) {
      for (const std::string& header : table.Headers()) (void)record.GetField(header);
    }
  } catch (const CSVLoadError&) {
  }
  return 0;
}
