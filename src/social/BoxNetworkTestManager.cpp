/*
 * Builds each help-box answer from one JSON text asset, loaded anew per call, so nothing is
 * remembered between calls and asking or opening changes no later answer. The readers at the top
 * turn JSON into records, and the public methods choose which parts of them to return. User ids
 * are ignored: everyone gets the same data.
 */
#include "social/BoxNetworkTestManager.h"

#include "social/SocialTextAsset.h"

namespace {

Network_User_Own_Box_Status ReadStatus(const engine::Json& status) {
  Network_User_Own_Box_Status out;
  out.is_no_more_box = SocialTextAsset::Read(status, "is_no_more_box", false);
  out.current_box_number = SocialTextAsset::Read(status, "current_box_number", 0);
  // The type is spelled out because the default 0 alone would make it an int.
  out.remain_timestamp_for_ask_help = SocialTextAsset::Read<std::int64_t>(status, "remain_timestamp_for_ask_help", 0);
  out.max_box_count = SocialTextAsset::Read(status, "max_box_count", 0);
  return out;
}

std::vector<Network_BoxInfo> ReadBoxes(const engine::Json& asset) {
  std::vector<Network_BoxInfo> boxes;
  // The key is tested before it is indexed. A missing "box_list", or one that is not an array,
  // gives an empty list.
  if (!BoxNetworkTestManager::JsonDataContainsKey(asset, "box_list") || !asset["box_list"].is_array()) return boxes;
  for (const engine::Json& entry : asset["box_list"]) {
    Network_BoxInfo box;
    box.box_id = SocialTextAsset::Read<std::string>(entry, "box_id", "");
    box.box_user = SocialTextAsset::Read<std::string>(entry, "box_user", "");
    box.help_times = SocialTextAsset::Read(entry, "help_times", 0);
    box.is_helped = SocialTextAsset::Read(entry, "is_helped", false);
    boxes.push_back(std::move(box));
  }
  return boxes;
}

}  // namespace

// The object test comes first, so null, arrays and plain values simply answer false.
bool BoxNetworkTestManager::JsonDataContainsKey(const engine::Json& value, const char* key) {
  return value.is_object() && value.contains(key);
}

// A part missing from the asset keeps the record's default value.
Network_Model_HelpBox BoxNetworkTestManager::GetHelpBoxOutputModel(const std::string& /*userId*/) {
  const engine::Json asset = SocialTextAsset::LoadObject(HELP_BOX_ASSET);
  Network_Model_HelpBox model;
  if (JsonDataContainsKey(asset, "user_own_box_status")) model.user_own_box_status = ReadStatus(asset["user_own_box_status"]);
  if (JsonDataContainsKey(asset, "max_help_times")) model.max_help_times = SocialTextAsset::Read(asset, "max_help_times", 0);
  model.box_list = ReadBoxes(asset);
  return model;
}

// The answer follows the order of the ids asked for. An id not in the asset adds nothing, while
// one asked for twice is answered twice.
Network_HelpBoxList BoxNetworkTestManager::GetBoxList(const std::vector<std::string>& boxIds) {
  const std::vector<Network_BoxInfo> boxes = ReadBoxes(SocialTextAsset::LoadObject(HELP_BOX_ASSET));
  Network_HelpBoxList list;
  for (const std::string& id : boxIds) {
    for (const Network_BoxInfo& box : boxes) {
      // Reported as helped whatever the asset's own "is_helped" says; only help_times is taken
      // from the box.
      if (box.box_id == id) list.box_list.push_back({id, true, true, box.help_times});
    }
  }
  return list;
}

Network_AskBox_Response BoxNetworkTestManager::GetAskBoxResponse(const std::string& /*userId*/) {
  const engine::Json asset = SocialTextAsset::LoadObject(HELP_BOX_ASSET);
  Network_AskBox_Response answer;
  if (!JsonDataContainsKey(asset, "user_own_box_status")) return answer;
  answer.ask_successed = true;
  // Only the waiting time is copied; the other status fields keep their defaults, so a caller must
  // not take them for the current box count or limit.
  answer.user_own_box_status.remain_timestamp_for_ask_help =
      ReadStatus(asset["user_own_box_status"]).remain_timestamp_for_ask_help;
  return answer;
}

// Unlike the ask answer, this one carries the whole own-box status. Without that part in the
// asset, the default answer goes back with get_reward not set here.
Network_OpenBox_Response BoxNetworkTestManager::GetOpenBoxResponse(const std::string& /*userId*/) {
  const engine::Json asset = SocialTextAsset::LoadObject(HELP_BOX_ASSET);
  Network_OpenBox_Response answer;
  if (!JsonDataContainsKey(asset, "user_own_box_status")) return answer;
  answer.get_reward = true;
  answer.user_own_box_status = ReadStatus(asset["user_own_box_status"]);
  return answer;
}
