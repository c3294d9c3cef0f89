#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdLogStage.h"
#include "ads/DebugLogListeners.h"
#include "ads/DebugLogModel.h"
#include "ads/OrvoAdsSingletons.h"
#include "ads/OrvoInterstitialConfigModel.h"
#include "ads/OrvoVideoAdType.h"
#include "ads/OrvoVideoInitializationModel.h"
#include "ads/WzInterstitialAdPlatform.h"

namespace OrvoAdsHelper {

// The in-app log of what ad mediation did, for developers and testers: every
// adapter callback the two mediators receive becomes one time-stamped,
// coloured line, kept per ad type (video, interstitial) for the process and
// read back whole or filtered by stage and network. Developer notes (DEBUG
// entries) go to a text of their own. Recording is off unless it was switched
// on once on this device (the plain preference "orvo_ads_debug_log_enable",
// read when the log is first used), and exists only in builds with developer
// tools: elsewhere nothing is ever recorded. The texts grow for the whole
// process. Main thread only, except adding and removing listeners.
class DebugEventLogManager : public Singleton<DebugEventLogManager> {
 public:
  static constexpr const char* kAllItemKey = "all";
  static constexpr const char* kEnableKey = "orvo_ads_debug_log_enable";

  // Switches recording on, now and for later runs (developer builds).
  static void EnableDebugLog();
  bool isDebugLogEnabled() const { return isDebugEnabled; }

  void videoEvent_didRequest(OrvoVideoAdType network, const std::string& placementId);
  // LoadOK when the error is absent or empty, else LoadFailed.
  void videoEvent_didResponse(OrvoVideoAdType network, const std::string& placementId,
                              const std::optional<std::string>& error);
  // PlayOK when the error is absent or empty, else PlayFailed.
  void videoEvent_didPlay(OrvoVideoAdType network, const std::string& placementId,
                          const std::optional<std::string>& error);
  void videoEvent_didImpression(OrvoVideoAdType network, const std::string& placementId);
  void videoEvent_didClick(OrvoVideoAdType network, const std::string& placementId);
  void videoEvent_didClose(OrvoVideoAdType network, const std::string& placementId, bool receivedReward);

  void InterstitialEvent_AdDidRequest(WzInterstitialAdPlatform network, const std::string& placementId);
  // LoadOK only when the error is absent: an empty error text is a failure.
  void InterstitialEvent_AdLoaded(WzInterstitialAdPlatform network, const std::string& placementId,
                                  const std::optional<std::string>& error);
  // PlayOK only when the error is absent, as above.
  void InterstitialEvent_AdWillShow(WzInterstitialAdPlatform network, const std::string& placementId,
                                    const std::optional<std::string>& error);
  void InterstitialEvent_AdDidImpression(WzInterstitialAdPlatform network, const std::string& placementId);
  void InterstitialEvent_AdDidClick(WzInterstitialAdPlatform network, const std::string& placementId);
  void InterstitialEvent_AdDidClose(WzInterstitialAdPlatform network, const std::string& placementId);

  // An entry with these values (the mediators' play guards).
  void LogDebugInfo(const std::string& platform, const std::string& placementId, AdLogStage status,
                    const std::string& error, bool isVideo);
  // A developer note: to the type's notes only, no entry, no listeners.
  void LogDebugInfo(const std::string& debugInfo, bool isVideo);

  // "all" and then the stages or networks in the order they first appeared.
  std::vector<std::string> GetStatusList() const;
  std::vector<std::string> GetPlatformList() const;
  std::string GetVideoLogs(const std::string& status, const std::string& platform) const;
  std::string GetInterstitialLogs(const std::string& status, const std::string& platform) const;
  // The whole log text of the type, unfiltered.
  const std::string& VideoLogs() const { return video.logs; }
  const std::string& IntersitialLogs() const { return interstitial.logs; }
  const std::vector<DebugLogModel>& VideoLogList() const { return video.list; }
  const std::vector<DebugLogModel>& InterstitialLogList() const { return interstitial.list; }

  // The text set for the type, else its mediator's current model as indented
  // JSON (api_key masked), "null" while the mediator has none.
  std::string GetVideoConfig() const;
  std::string GetInterstitialConfig() const;
  void SetVideoConfigWithPrettyPrintJson(const std::string& json) { video.config = json; }
  void SetInterstitialConfigWithPrettyPrintJson(const std::string& json) { interstitial.config = json; }
  // Where the current models come from: the mediation facades set these when
  // they start.
  void SetVideoConfigSource(std::function<std::optional<OrvoVideoInitializationModel>()> source) {
    videoConfigSource = std::move(source);
  }
  void SetInterstitialConfigSource(std::function<std::optional<OrvoInterstitialConfigModel>()> source) {
    interstitialConfigSource = std::move(source);
  }

  // Empty the type's texts and entries and tell its listeners; the status
  // and network lists stay.
  void ClearVideoLogs();
  void ClearIntersLogs();

  DebugLogListeners& VideoLogUpdateEvents() { return video.listeners; }
  DebugLogListeners& InterstitialLogUpdateEvents() { return interstitial.listeners; }

 private:
  friend class foundation::BasicSingleton<DebugEventLogManager, AdsSingletonFamily>;
  DebugEventLogManager();

  struct TypeLog {
    std::string logs;
    std::string devLogs;
    std::vector<DebugLogModel> list;
    DebugLogListeners listeners;
    std::optional<std::string> config;
  };

  void Record(TypeLog& type, const char* adType, const std::string& platform, const std::string& placementId,
              AdLogStage status, const std::string& error = {}, bool rewarded = false);
  static std::string Filter(const TypeLog& type, const std::string& status, const std::string& platform);
  static void Clear(TypeLog& type);
  void Remember(std::vector<std::string>& list, const std::string& name);

  bool isDebugEnabled = false;
  TypeLog video;
  TypeLog interstitial;
  std::vector<std::string> statusList;
  std::vector<std::string> platformList;
  std::function<std::optional<OrvoVideoInitializationModel>()> videoConfigSource;
  std::function<std::optional<OrvoInterstitialConfigModel>()> interstitialConfigSource;
};

}  // namespace OrvoAdsHelper
