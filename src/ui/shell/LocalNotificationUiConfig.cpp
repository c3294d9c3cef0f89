/*
 * Supplies the reminder texts, either the English ones written here or those of a JSON object.
 * FromJson checks the lists through ListField and turns their entries into items one by one, with
 * false or an empty text as the fallback for a field. A list the JSON leaves out stays unset; the
 * built-in one doesn't take its place.
 */
#include "ui/shell/LocalNotificationUiConfig.h"

#include <string>

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"

namespace {

using engine::Json;
using engine::JsonRead;

// U+2019, the typographic apostrophe of the built-in texts.
constexpr const char* kApostrophe = "\xE2\x80\x99";

// A missing key and a null both give nullptr, while any other value that is no array throws. The
// pointer leads into the given object and is valid only as long as that lives.
const Json* ListField(const Json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  if (!it->is_array()) throw engine::JsonError(std::string("\"") + key + "\": expected an array, got " +
                                               JsonRead::TypeName(*it));
  return &*it;
}

OfflineRewardUiItem OfflineItemFromJson(const Json& item) {
  OfflineRewardUiItem out;
  // Without this flag an entry counts as not common, so the old style picks between its two event
  // texts.
  out.is_common = JsonRead::FieldOr<bool>(item, "is_common", false);
  out.common_notification = JsonRead::FieldOr<std::string>(item, "common_notification", "");
  out.notification_content_with_event = JsonRead::FieldOr<std::string>(item, "notification_content_with_event", "");
  out.notification_content_without_event =
      JsonRead::FieldOr<std::string>(item, "notification_content_without_event", "");
  out.notification_title = JsonRead::FieldOr<std::string>(item, "notification_title", "");
  return out;
}

FreeSpinUiItem FreeSpinItemFromJson(const Json& item) {
  FreeSpinUiItem out;
  out.notification_content = JsonRead::FieldOr<std::string>(item, "notification_content", "");
  out.notification_title = JsonRead::FieldOr<std::string>(item, "notification_title", "");
  return out;
}

}  // namespace

// Both lists hold a single entry, so the rotation comes back to the same text each time.
LocalNotificationUiConfig LocalNotificationUiConfig::BuiltIn() {
  const std::string youve = std::string("You") + kApostrophe + "ve";
  OfflineRewardUiItem offline;
  offline.is_common = false;
  offline.notification_title = "Hi,Captain!";
  // The numbers must match the order in which BuildOfflineNotification passes its values.
  offline.notification_content_with_event =
      youve + " earned {0} in the Central Airport ,also earned {1} in the {2} ,please come back soon!";
  offline.notification_content_without_event = youve + " earned {0} in the Central Airport ,please come back soon!";

  FreeSpinUiItem spin;
  spin.notification_title = "Hi,Captain!";
  spin.notification_content =
      youve + " got {0} free times to spin, as many presents are waiting for you, please come back soon!";

  LocalNotificationUiConfig config;
  config.new_offline_reward = std::vector<OfflineRewardUiItem>{offline};
  config.free_spin = std::vector<FreeSpinUiItem>{spin};
  return config;
}

LocalNotificationUiConfig LocalNotificationUiConfig::FromJson(const Json& json) {
  if (!json.is_object()) throw engine::JsonError("local notification texts: expected an object, got " +
                                                 JsonRead::TypeName(json));
  LocalNotificationUiConfig config;
  if (const Json* list = ListField(json, "new_offline_reward")) {
    // Set before the loop, so an empty array gives an empty list and not an unset one.
    config.new_offline_reward.emplace();
    for (const Json& item : *list) config.new_offline_reward->push_back(OfflineItemFromJson(item));
  }
  if (const Json* list = ListField(json, "free_spin")) {
    config.free_spin.emplace();
    for (const Json& item : *list) config.free_spin->push_back(FreeSpinItemFromJson(item));
  }
  return config;
}
