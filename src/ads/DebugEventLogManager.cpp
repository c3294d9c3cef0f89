/*
 * Turns ad callbacks into stored entries and readable text. Each callback picks a stage and goes
 * through one recording step, which builds the line, appends it to the ad type's running text,
 * stores the entry and then calls that type's listeners. Video and interstitial keep separate
 * texts, entries, listeners and configuration, but share the lists of stages and networks seen.
 * Reading returns a running text as it stands or joins the stored entries that match a filter.
 * Developer notes bypass the entries and have their own text. One enabled flag, first read from
 * the preference, gates both ways of recording.
 */
#include "ads/DebugEventLogManager.h"

#include <algorithm>

#include "ads/OrvoAdNetworkNames.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/DeviceClock.h"

namespace OrvoAdsHelper {
namespace {

// Recording exists only where developer tools do.
constexpr bool kRecordingBuilt =
#ifdef GAME_DEV_TOOLS
    true;
#else
    false;
#endif

// Serves the video callbacks only. The interstitial ones test the optional itself, so the two
// checks are not interchangeable.
bool Failed(const std::optional<std::string>& error) { return error.has_value() && !error->empty(); }

}  // namespace

// Without developer tools the && stops before the preference is read. Otherwise a missing
// preference counts as 0, which is off, and any other number is on.
DebugEventLogManager::DebugEventLogManager()
    : isDebugEnabled(kRecordingBuilt && engine::Prefs::Instance().GetInt(kEnableKey, 0) != 0) {}

// The instance's flag is set as well as the preference, because the constructor may already have
// run and read 0. Without developer tools the preference is still written, but the flag stays
// false.
void DebugEventLogManager::EnableDebugLog() {
  engine::PrefStore& prefs = engine::Prefs::Instance();
  prefs.SetInt(kEnableKey, 1);
  engine::Prefs::Flush();
  Instance().isDebugEnabled = kRecordingBuilt;
}

// Keeps one copy of each name in order of first appearance: Click, Close, Click leaves Click,
// Close.
void DebugEventLogManager::Remember(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

// Callers need not check whether recording is on, as this returns before doing any work when it is
// off. An entry with an empty platform is kept but adds nothing to the network list, so no item in
// that list selects it.
void DebugEventLogManager::Record(TypeLog& type, const char* adType, const std::string& platform,
                                  const std::string& placementId, AdLogStage status, const std::string& error,
                                  bool rewarded) {
  if (!isDebugEnabled) return;
  DebugLogModel entry;
  entry.adType = adType;
  entry.platform = platform;
  entry.placementId = placementId;
  entry.status = status;
  entry.error = error;
  entry.hasRewardAfterClosed = rewarded;
  // Must follow the field assignments and come before the first use of the entry's log text below.
  entry.BuildLog(engine::DeviceClock::Current().LocalNow());
  // The blank line after each entry is what DebugEventLogView::ShownPart looks for when it cuts a
  // long text. Filter ends its entries the same way.
  type.logs += entry.log + "\n\n";
  Remember(statusList, AdLogStageName(status));
  if (!platform.empty()) Remember(platformList, platform);
  // The entry is moved away only after its text has been copied into logs. Listeners run last, so
  // one that reads the log finds this entry in both the text and the list.
  type.list.push_back(std::move(entry));
  type.listeners.Invoke();
}

void DebugEventLogManager::videoEvent_didRequest(OrvoVideoAdType network, const std::string& placementId) {
  Record(video, DebugLogModel::kVideo, OrvoAdNetworkNames::Of(network), placementId, AdLogStage::DidRequest);
}

void DebugEventLogManager::videoEvent_didResponse(OrvoVideoAdType network, const std::string& placementId,
                                                  const std::optional<std::string>& error) {
  Record(video, DebugLogModel::kVideo, OrvoAdNetworkNames::Of(network), placementId,
         Failed(error) ? AdLogStage::LoadFailed : AdLogStage::LoadOK, error.value_or(""));
}

void DebugEventLogManager::videoEvent_didPlay(OrvoVideoAdType network, const std::string& placementId,
                                              const std::optional<std::string>& error) {
  Record(video, DebugLogModel::kVideo, OrvoAdNetworkNames::Of(network), placementId,
         Failed(error) ? AdLogStage::PlayFailed : AdLogStage::PlayOK, error.value_or(""));
}

void DebugEventLogManager::videoEvent_didImpression(OrvoVideoAdType network, const std::string& placementId) {
  Record(video, DebugLogModel::kVideo, OrvoAdNetworkNames::Of(network), placementId, AdLogStage::Impression);
}

void DebugEventLogManager::videoEvent_didClick(OrvoVideoAdType network, const std::string& placementId) {
  Record(video, DebugLogModel::kVideo, OrvoAdNetworkNames::Of(network), placementId, AdLogStage::Click);
}

void DebugEventLogManager::videoEvent_didClose(OrvoVideoAdType network, const std::string& placementId,
                                               bool receivedReward) {
  // The one caller that passes a reward; entries from the other callbacks keep
  // hasRewardAfterClosed false.
  Record(video, DebugLogModel::kVideo, OrvoAdNetworkNames::Of(network), placementId, AdLogStage::Close, "",
         receivedReward);
}

void DebugEventLogManager::InterstitialEvent_AdDidRequest(WzInterstitialAdPlatform network,
                                                          const std::string& placementId) {
  Record(interstitial, DebugLogModel::kInterstitial, OrvoAdNetworkNames::Of(network), placementId,
         AdLogStage::DidRequest);
}

void DebugEventLogManager::InterstitialEvent_AdLoaded(WzInterstitialAdPlatform network, const std::string& placementId,
                                                      const std::optional<std::string>& error) {
  // Presence alone decides here: an optional holding "" gives LoadFailed with an empty error text,
  // where videoEvent_didResponse would give LoadOK.
  Record(interstitial, DebugLogModel::kInterstitial, OrvoAdNetworkNames::Of(network), placementId,
         error ? AdLogStage::LoadFailed : AdLogStage::LoadOK, error.value_or(""));
}

void DebugEventLogManager::InterstitialEvent_AdWillShow(WzInterstitialAdPlatform network,
                                                        const std::string& placementId,
                                                        const std::optional<std::string>& error) {
  Record(interstitial, DebugLogModel::kInterstitial, OrvoAdNetworkNames::Of(network), placementId,
         error ? AdLogStage::PlayFailed : AdLogStage::PlayOK, error.value_or(""));
}

void DebugEventLogManager::InterstitialEvent_AdDidImpression(WzInterstitialAdPlatform network,
                                                             const std::string& placementId) {
  Record(interstitial, DebugLogModel::kInterstitial, OrvoAdNetworkNames::Of(network), placementId,
         AdLogStage::Impression);
}

void DebugEventLogManager::InterstitialEvent_AdDidClick(WzInterstitialAdPlatform network,
                                                        const std::string& placementId) {
  Record(interstitial, DebugLogModel::kInterstitial, OrvoAdNetworkNames::Of(network), placementId, AdLogStage::Click);
}

void DebugEventLogManager::InterstitialEvent_AdDidClose(WzInterstitialAdPlatform network,
                                                        const std::string& placementId) {
  Record(interstitial, DebugLogModel::kInterstitial, OrvoAdNetworkNames::Of(network), placementId, AdLogStage::Close);
}

void DebugEventLogManager::LogDebugInfo(const std::string& platform, const std::string& placementId,
                                        AdLogStage status, const std::string& error, bool isVideo) {
  // isVideo picks the store and the entry's ad type together; the two must agree, or an entry
  // would be labelled as one type and listed under the other.
  Record(isVideo ? video : interstitial, isVideo ? DebugLogModel::kVideo : DebugLogModel::kInterstitial, platform,
         placementId, status, error);
}

// Does not go through Record, so the running text and the entry list stay as they were. With no
// listener called, an open window shows the note only when something else makes it redraw.
void DebugEventLogManager::LogDebugInfo(const std::string& debugInfo, bool isVideo) {
  if (!isDebugEnabled) return;
  DebugLogModel entry;
  entry.adType = isVideo ? DebugLogModel::kVideo : DebugLogModel::kInterstitial;
  entry.status = AdLogStage::DEBUG;
  entry.debugInfo = debugInfo;
  entry.BuildLog(engine::DeviceClock::Current().LocalNow());
  (isVideo ? video : interstitial).devLogs += entry.log + "\n\n";
  // Puts the stage among the choices of GetStatusList, which is how a reader gets to devLogs
  // through Filter.
  Remember(statusList, AdLogStageName(AdLogStage::DEBUG));
}

// "all" is added to the returned copy and is not stored in statusList. As the list is shared, a
// stage seen only for video is offered for interstitials too.
std::vector<std::string> DebugEventLogManager::GetStatusList() const {
  std::vector<std::string> list{kAllItemKey};
  list.insert(list.end(), statusList.begin(), statusList.end());
  return list;
}

std::vector<std::string> DebugEventLogManager::GetPlatformList() const {
  std::vector<std::string> list{kAllItemKey};
  list.insert(list.end(), platformList.begin(), platformList.end());
  return list;
}

// With both choices at "all" the running text is returned without a scan. The DEBUG stage returns
// the notes whatever the network, since notes carry none. Otherwise both conditions must hold:
// Click with network A keeps only A's clicks, while "all" with A keeps A's entries of every stage.
std::string DebugEventLogManager::Filter(const TypeLog& type, const std::string& status, const std::string& platform) {
  const bool anyStatus = status == kAllItemKey;
  const bool anyPlatform = platform == kAllItemKey;
  if (anyStatus && anyPlatform) return type.logs;
  if (status == AdLogStageName(AdLogStage::DEBUG)) return type.devLogs;
  // The stage is matched by value; a text that names no stage matches nothing.
  std::optional<AdLogStage> stage;
  // Relies on the stages being numbered from 0 without gaps and on DEBUG being the highest; a
  // stage numbered after it would not be found.
  for (int n = 0; n <= static_cast<int>(AdLogStage::DEBUG); ++n) {
    if (AdLogStageName(static_cast<AdLogStage>(n)) == status) stage = static_cast<AdLogStage>(n);
  }
  // This return also protects the loop below, which dereferences stage whenever a particular
  // status was asked for.
  if (!anyStatus && !stage) return "";
  std::string text;
  for (const DebugLogModel& entry : type.list) {
    if (!anyStatus && entry.status != *stage) continue;
    if (!anyPlatform && entry.platform != platform) continue;
    text += entry.log + "\n\n";
  }
  return text;
}

std::string DebugEventLogManager::GetVideoLogs(const std::string& status, const std::string& platform) const {
  return Filter(video, status, platform);
}

std::string DebugEventLogManager::GetInterstitialLogs(const std::string& status, const std::string& platform) const {
  return Filter(interstitial, status, platform);
}

// A text that was set, even an empty one, hides the mediator's model, and clearing the logs does
// not remove it. The source is tested first because calling an empty std::function throws. It is
// asked on each call, so the model is the current one.
std::string DebugEventLogManager::GetVideoConfig() const {
  if (video.config) return *video.config;
  const auto model = videoConfigSource ? videoConfigSource() : std::nullopt;
  return model ? model->ToJson(OrvoVideoSingleSDKConfig::ApiKey::Mask).dump(2) : "null";
}

std::string DebugEventLogManager::GetInterstitialConfig() const {
  if (interstitial.config) return *interstitial.config;
  const auto model = interstitialConfigSource ? interstitialConfigSource() : std::nullopt;
  return model ? model->ToJson(OrvoVideoSingleSDKConfig::ApiKey::Mask).dump(2) : "null";
}

// Texts and entries must go together: Filter reads one or the other depending on the choice, so
// leaving either would bring old lines back under some filters. Listeners are called last, to find
// the log already empty. This works with recording off too.
void DebugEventLogManager::Clear(TypeLog& type) {
  type.logs.clear();
  type.devLogs.clear();
  type.list.clear();
  type.listeners.Invoke();
}

void DebugEventLogManager::ClearVideoLogs() { Clear(video); }
void DebugEventLogManager::ClearIntersLogs() { Clear(interstitial); }

}  // namespace OrvoAdsHelper
