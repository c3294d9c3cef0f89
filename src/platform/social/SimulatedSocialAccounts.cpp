/*
 * Loads the simulated accounts from a JSON resource, checking presence, syntax, shape and then
 * each entry. The first problem becomes an error text in the result instead of an exception, and
 * is logged once at the end.
 */
#include "platform/social/SimulatedSocialAccounts.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/resource/Resources.h"

namespace platform {

SimulatedSocialAccounts SimulatedSocialAccounts::Load() {
  SimulatedSocialAccounts list;
  const std::string file = std::string(kAsset) + ".json";
  const std::optional<std::string> text = engine::Resources::LoadText(kAsset);
  if (!text) {
    list.error = "The social accounts file " + file + " is missing";
  } else {
    // With exceptions turned off, broken text comes back as a discarded value, which has to be
    // tested before the root is looked into.
    const engine::Json root = engine::Json::parse(*text, nullptr, false);
    if (root.is_discarded()) {
      list.error = "The social accounts file " + file + " is not valid JSON";
    } else if (!root.is_object() || !root.contains("accounts") || !root["accounts"].is_array()) {
      list.error = "The social accounts file " + file + " has no list of accounts";
    } else {
      // An empty array is accepted and gives no accounts and no error.
      for (const engine::Json& entry : root["accounts"]) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("name") ||
            !entry["name"].is_string()) {
          list.error = "The social accounts file " + file + " has an account without a text id and name";
          // One bad entry rejects the whole list, so callers get either all accounts or none with
          // an error, never a part.
          list.accounts.clear();
          break;
        }
        list.accounts.push_back({entry["id"].get<std::string>(), entry["name"].get<std::string>()});
      }
    }
  }
  if (!list.error.empty()) engine::Log::Error(list.error);
  return list;
}

}  // namespace platform
