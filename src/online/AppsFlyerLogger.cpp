/*
 * Sends attribution events, gated by the version the player first installed. The milestone methods
 * read counters kept by the save managers, and every event leaves through TrackEvent, the one
 * place here that calls the SDK. The counters are raised elsewhere; the only saved value written
 * here is the highest coin unit already reported.
 */
#include "online/AppsFlyerLogger.h"

#include <algorithm>
#include <array>
#include <exception>

#include "foundation/BigNumber.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/text/Placeholders.h"
#include "foundation/VersionUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "platform/attribution/AttributionSdk.h"

namespace {

constexpr std::int32_t kLowestTrackedVersion = 10505;
constexpr std::array<std::int32_t, 11> kVideoMilestones{1, 10, 20, 30, 50, 70, 100, 200, 300, 500, 1000};
constexpr std::array<std::int32_t, 12> kLaunchMilestones{1, 2, 3, 5, 7, 10, 15, 20, 30, 50, 70, 100};

template <std::size_t N>
bool IsMilestone(const std::array<std::int32_t, N>& milestones, std::int32_t count) {
  return std::find(milestones.begin(), milestones.end(), count) != milestones.end();
}

std::string Fill(const char* pattern, std::int32_t number) {
  return engine::Placeholders::Fill(pattern, std::vector<std::string>{std::to_string(number)});
}

}  // namespace

bool AppsFlyerLogger::ShouldTrack() {
  // Zero stands for "not read yet", so a saved version that fails to parse is tried, and logged,
  // again on the next call. The comparison is strict: 10505 is not tracked, 10506 is.
  if (versionNum != 0) return versionNum > kLowestTrackedVersion;
  const std::string firstInstall = CommonDataManager::Instance().VersionCode();
  try {
    versionNum = VersionUtils::SpiltVersion(firstInstall);
  } catch (const std::exception& e) {
    engine::Log::Error("The saved first-install version \"" + firstInstall +
                       "\" is no version number; attribution events are not sent: " + e.what());
    versionNum = 0;
  }
  return versionNum > kLowestTrackedVersion;
}

void AppsFlyerLogger::TrackEvent(const std::string& eventName, const std::string& key, const std::string& value) {
  if (!ShouldTrack()) return;
  platform::AttributionSdk::TrackRichEvent(eventName, {{key, value}});
}

void AppsFlyerLogger::TrackLevelEvent(std::int32_t maxLevel) {
  if (!ShouldTrack()) return;
  // Level 10 sends "max_Plane_10"; level 12 leaves a remainder of 2 and sends nothing.
  if (maxLevel % 5 == 0) TrackEvent(Fill("max_Plane_{0}", maxLevel), "maxLevel", std::to_string(maxLevel));
}

void AppsFlyerLogger::TrackGuideEvent(const std::string& eventName) {
  if (!ShouldTrack()) return;
  TrackEvent(eventName, "guide", "1");
}

void AppsFlyerLogger::TrackVideoEvent() {
  if (!ShouldTrack()) return;
  const std::int32_t total = CommonDataManager::Instance().WatchVideoTotal();
  // The total has to equal a milestone exactly, so this belongs right after each raise of the
  // count. A total that went from 9 straight to 11 would send nothing for 10, and a second call
  // while it stands at 10 sends the event again.
  if (IsMilestone(kVideoMilestones, total)) {
    TrackEvent(Fill("watch_video_{0}", total), "watch_video_times", std::to_string(total));
  }
}

void AppsFlyerLogger::TrackLaunchEvent() {
  if (!ShouldTrack()) return;
  const std::int32_t launches = CommonDataManager::Instance().LaunchCount();
  if (IsMilestone(kLaunchMilestones, launches)) {
    TrackEvent(Fill("launch_{0}", launches), "launch_times", std::to_string(launches));
  }
}

void AppsFlyerLogger::TrackRevenueEvent() {
  if (!ShouldTrack()) return;
  const std::string total = NativeDataManager::Instance().TotalUserMoney();
  // No saved total means nothing has been earned to report; returning here also keeps the parse
  // below from logging an error for it.
  if (total.empty()) return;
  std::int32_t units = 0;
  try {
    units = BigNumber::FromJson(engine::Json::parse(total)).units;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("The saved lifetime coins are unreadable; no revenue event is sent: ") + e.what());
    return;
  }
  CommonDataManager& saved = CommonDataManager::Instance();
  // The stored mark only moves up. With 3 stored and 5 reached, the loop sends "get_4_revenue" and
  // "get_5_revenue"; if the total later reads as 4, nothing is sent.
  if (saved.CurrentAppsFlyerUnits() >= units) return;
  for (std::int32_t u = saved.CurrentAppsFlyerUnits() + 1; u <= units; ++u) {
    // The mark is stored before its event goes out, one unit at a time, so a unit that has been
    // marked is not reported again by a later call.
    saved.SetCurrentAppsFlyerUnits(u);
    TrackEvent(Fill("get_{0}_revenue", u), "revenue", std::to_string(u));
  }
}

void AppsFlyerLogger::TrackIapEvent(const std::string& price) {
  if (!ShouldTrack()) return;
  TrackEvent("buy_" + price, "iap", price);
}

void AppsFlyerLogger::TrackHighEcpmAds(const std::string& placementId) {
  if (!ShouldTrack()) return;
  TrackEvent("watch_video_high", "ads_id", placementId);
}
