#include "online/ParseRemoteDataHelper.h"

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "online/GraphPicture.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

std::string TextField(const engine::Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void ParseRemoteDataHelper::FromJson(const std::string& answer) {
  const auto json = engine::JsonText::TryParse(answer);
  if (!json || !json->is_object()) {
    engine::Log::Error("The sign-in answer is not a JSON object; the remote configuration is not applied");
    return;
  }
  if (const auto user = json->find("user"); user != json->end() && user->is_object()) {
    CommonDataManager& saved = CommonDataManager::Instance();
    if (user->contains("country_code")) saved.SetUserCountry(TextField(*user, "country_code"));
    const std::string userId = TextField(*user, "user_id");
    if (saved.UserID().empty() && !userId.empty()) saved.SetUserID(userId);
    const std::string userName = TextField(*user, "user_name");
    if (!userName.empty()) saved.SetUserName(userName);
    // The bound social profile travels as JSON text; its id names the
    // player's own picture.
    if (const std::string profile = TextField(*user, "sns_profile"); !profile.empty()) {
      const auto parsed = engine::JsonText::TryParse(profile);
      const std::string socialId = parsed && parsed->is_object() ? TextField(*parsed, "id") : std::string();
      if (!socialId.empty()) {
        saved.SetFBHeadUrl(OrvoNetwork::GraphPicture::LargeUrl(socialId));
      } else {
        engine::Log::Warning("The sign-in answer's social profile has no id; the picture stays as it was");
      }
    }
  }
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK);
}
