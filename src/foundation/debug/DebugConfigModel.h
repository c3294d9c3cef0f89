#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/debug/DebugName.h"

// One developer switch as the shipped defaults and the saved list hold it.
// Nothing reads the description: it only tells a tester what the switch does.
struct DebugConfigModel {
  std::string description;
  DebugName debugName = DebugName::IsDebug;
  bool isDebug = false;
};

// The shipped default switch list ("Config/DebugConfigList").
struct DebugConfigList {
  std::vector<DebugConfigModel> DebugConfig;
};

namespace debug_config {

// {"DebugConfig": [{"description", "debugName", "isDebug"}, ...]}; nullopt
// (with the reason in `error`) when the text is not in that shape.
std::optional<DebugConfigList> ParseAsset(std::string_view text, std::string& error);
// The saved form: a JSON array of the switches, fields in declaration order.
std::optional<std::vector<DebugConfigModel>> ParseSaved(std::string_view text, std::string& error);
std::string ToSavedText(const std::vector<DebugConfigModel>& list);

// The list a start uses: the defaults, or the saved list when it reads and
// holds as many switches as the defaults (a list saved by a build with
// another number of switches is dropped). `warning` tells why a saved text
// was not used.
std::vector<DebugConfigModel> ListInUse(std::string_view savedText, const DebugConfigList& defaults,
                                        std::string& warning);

}  // namespace debug_config
