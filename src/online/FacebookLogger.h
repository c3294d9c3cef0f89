#pragma once

#include <cstdint>
#include <string>

#include "online/BaseEventLogger.h"

// The social network's app events: the event facade's second logger, and the
// milestone operations the features call directly. Some count occurrences in
// the saved data and report only past a threshold. Every operation that
// sends something does nothing while the social SDK is not initialised, and
// counts only after that check. Main thread only.
class FacebookLogger : public BaseEventLogger {
 public:
  static constexpr std::int32_t AdverisementViewLimit = 25;
  static constexpr std::int32_t ViewVipCount = 5;
  static constexpr std::int32_t LaunchInit = 10;

  // The channel is not used: activates the app, initialising the SDK first
  // when it is not.
  void Init(const std::string& channel) override;
  void LogEventbyScene(const std::string& eventName, const std::string& key, const std::string& value) override;
  void LogEventValue(const std::string& eventName, const std::string& key, const std::string& value,
                     std::int32_t count) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& /*level*/) override {}
  void BuyDiamond(double, const std::string&, double) override {}
  std::string GetDeviceInfo() override { return "Device Info"; }

  static void LogFBEventValue(const std::string& eventName);
  // A finished rewarded video; from the 26th counted view on, a content view.
  static void WatchVideo(const std::string& description);
  // The membership window; from the 6th counted view on (videos count too), payment info.
  static void CoinGold(const std::string& description);
  // A launch; from the 11th on, a search event.
  static void Launch(const std::string& description);
  static void HighEcpmAds(const std::string& placementId);
  static void LogPurchase(const std::string& contentId, float price, const std::string& currency, std::int32_t count);
  static void LogCompletedTutorialEvent(const std::string& contentId, std::int32_t success);
  static void LogUnlockedAchievementEvent(const std::string& description);
};
