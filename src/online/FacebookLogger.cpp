/*
 * Translates the game's events into app events of the social SDK, most of them through Send with a
 * value and a few named parameters. The event methods first ask whether the SDK is initialised;
 * until then a call is dropped, not queued, and the saved counters do not rise either. Init must
 * therefore have completed, through its callback, before events count.
 */
#include "online/FacebookLogger.h"

#include "engine/core/Log.h"
#include "foundation/save/CommonDataManager.h"
#include "online/SocialSettings.h"
#include "online/UmengEventLogger.h"
#include "platform/social/SocialSdk.h"

using platform::SocialSdk;

namespace {

bool Ready() { return SocialSdk::IsInitialized(); }

void Send(const std::string& name, std::optional<float> value, const SocialSdk::Parameters& parameters) {
  SocialSdk::LogAppEvent(name, value, parameters);
}

// Videos and membership views raise one shared counter, each with its own threshold.
void CountView(std::int32_t threshold, const std::string& eventName, const std::string& description) {
  if (!Ready()) return;
  CommonDataManager& saved = CommonDataManager::Instance();
  // Raised before the comparison, so the threshold itself sends nothing. With a threshold of 5 and
  // a saved count of 4, this call makes it 5 and stays silent; the next makes it 6 and sends, as
  // does each later one.
  saved.SetAdViewNumber(saved.AdViewNumber() + 1);
  if (saved.AdViewNumber() > threshold) Send(eventName, 1.0f, {{"fb_description", description}});
}

}  // namespace

void FacebookLogger::Init(const std::string& /*channel*/) {
  // A repeated Init only reports the activation and does not set up the SDK a second time.
  if (SocialSdk::IsInitialized()) {
    SocialSdk::ActivateApp();
    return;
  }
  SocialSdk::InitSettings settings;
  settings.appId = SocialSettings::AppId();
  SocialSdk::Init(
      settings,
      [] {
        // The callback asks the SDK for its state because being called does not by itself mean
        // success.
        if (SocialSdk::IsInitialized()) {
          SocialSdk::ActivateApp();
          engine::Log::Info(" Facebook SDK  load success!!");
        } else {
          engine::Log::Info("Failed to Initialize the Facebook SDK");
        }
      },
      [](bool /*gameShown*/) {});
}

void FacebookLogger::LogEventbyScene(const std::string& eventName, const std::string& key, const std::string& value) {
  if (!Ready()) return;
  Send(eventName, 1.0f, {{key, value}});
}

void FacebookLogger::LogEventValue(const std::string& eventName, const std::string& key, const std::string& value,
                                   std::int32_t count) {
  if (!Ready()) return;
  // A float holds whole numbers exactly only up to 16777216, so a count of 16777217 is sent as
  // 16777216.
  Send(eventName, static_cast<float>(count), {{key, value}});
}

void FacebookLogger::StartLevel(const std::string& level) {
  if (!Ready()) return;
  Send("fb_mobile_activate_app", 1.0f, {{"fb_level", UmengEventLogger::FilterLevelStr(level)}});
}

void FacebookLogger::LogFBEventValue(const std::string& eventName) {
  if (!Ready()) return;
  // Sent with no value at all, which differs from the 1.0 that most other events carry.
  Send(eventName, std::nullopt, {});
}

void FacebookLogger::WatchVideo(const std::string& description) {
  CountView(AdverisementViewLimit, "fb_mobile_content_view", description);
}

void FacebookLogger::CoinGold(const std::string& description) {
  CountView(ViewVipCount, "fb_mobile_add_payment_info", description);
}

void FacebookLogger::Launch(const std::string& description) {
  if (!Ready()) return;
  CommonDataManager& saved = CommonDataManager::Instance();
  // Launches have their own saved counter but follow the same rule: raise first, then send only
  // above the limit.
  saved.SetLaunchCount(saved.LaunchCount() + 1);
  if (saved.LaunchCount() > LaunchInit) Send("fb_mobile_search", 1.0f, {{"fb_description", description}});
}

void FacebookLogger::HighEcpmAds(const std::string& placementId) {
  if (!Ready()) return;
  Send("fb_mobile_add_to_wishlist", 1.0f, {{"fb_content_id", placementId}});
}

void FacebookLogger::LogPurchase(const std::string& contentId, float price, const std::string& currency,
                                 std::int32_t count) {
  if (!Ready()) return;
  // Purchases use the SDK's own purchase call, which takes price and currency as arguments. The
  // currency is repeated among the parameters, and the count travels there as text.
  SocialSdk::LogPurchase(price, currency,
                         {{"fb_content_id", contentId},
                          {"fb_content_type", "buydiamond"},
                          {"fb_currency", currency},
                          {"fb_num_items", std::to_string(count)}});
}

void FacebookLogger::LogCompletedTutorialEvent(const std::string& contentId, std::int32_t success) {
  if (!Ready()) return;
  Send("fb_mobile_tutorial_completion", std::nullopt,
       {{"fb_content_id", contentId}, {"fb_success", std::to_string(success)}});
}

void FacebookLogger::LogUnlockedAchievementEvent(const std::string& description) {
  if (!Ready()) return;
  Send("fb_mobile_achievement_unlocked", 1.0f, {{"fb_description", description}});
}
