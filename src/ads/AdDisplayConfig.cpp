/*
 * Reads one placement's JSON member by member: order, limit, then level. That sequence is fixed
 * here and not by the text, so a member that fails leaves the later ones at their defaults.
 */
#include "ads/AdDisplayConfig.h"

#include <exception>

#include "foundation/ConvertUtil.h"
#include "foundation/SplitText.h"
#include "foundation/save/CommonDataManager.h"

namespace {

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  for (std::string_view part : foundation::SplitText(text, ',')) parts.emplace_back(part);
  return parts;
}

}  // namespace

AdDisplayConfig AdDisplayConfig::FromJsonData(const engine::Json& json) {
  AdDisplayConfig config;
  try {
    if (json.contains("display_order")) {
      config.display_order = SplitAtCommas(json.at("display_order").get<std::string>());
    }
    if (json.contains("playLimit")) {
      const engine::Json& limit = json.at("playLimit");
      // A limit such as 2.5 or "3" returns here, so start_level is not read either.
      if (!limit.is_number_integer()) return config;
      config.playLimit = limit.get<std::int32_t>();
    }
    if (json.contains("start_level")) {
      const auto levels = SplitAtCommas(json.at("start_level").get<std::string>());
      const std::int32_t group = CommonDataManager::Instance().UserGroup();
      // For "1,5,9" group 2 gives 9. A group of 3 is past the end, and a negative one becomes a
      // huge index; at() throws for both.
      config.startShowLevel = ConvertUtil::Str2Int(levels.at(static_cast<std::size_t>(group)));
    }
  } catch (const std::exception&) {
    // What was read before the member that does not read stays.
  }
  return config;
}
