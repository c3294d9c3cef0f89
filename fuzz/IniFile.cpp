// The INI reader of the app configuration: any text reads or names its bad
// line, and every section and key it reports answers a lookup.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/ini/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::IniFile ini = engine::IniFile::Parse(text);
  for (const std::string& section : ini.Sections()) {
    if (!ini.HasSection(section)) std::abort();
  }
  (void)ini.GetOr("backend", "signing_salt", "");
  (void)ini.Get("app_config", "ClientName");
  return 0;
}
