#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "social/HelpBoxNetworkRecords.h"

// The help boxes' data source: answers built from the text asset
// "config/helpboxInfo", read afresh on every call, standing in for a server.
class BoxNetworkTestManager {
 public:
  static constexpr const char* HELP_BOX_ASSET = "config/helpboxInfo";

  // The asset's three parts, each only when present.
  static Network_Model_HelpBox GetHelpBoxOutputModel(const std::string& userId);
  // For every id and every asset box of that id: helped, with its diamond due.
  static Network_HelpBoxList GetBoxList(const std::vector<std::string>& boxIds);
  // An empty answer when the asset has no own-box status.
  static Network_AskBox_Response GetAskBoxResponse(const std::string& userId);
  static Network_OpenBox_Response GetOpenBoxResponse(const std::string& userId);
  static bool JsonDataContainsKey(const engine::Json& value, const char* key);
};
