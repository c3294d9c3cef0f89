/*
 * Runs an interstitial from the game's request to its single answer. The constructor connects the
 * facade's impression and dismissal reports to this singleton; ShowInterstitalAD then mutes the
 * music, marks the ad screen, stores the place and callback, and asks the facade to show, directly
 * or after a wait. InterstitialDismiss undoes all of that and answers the caller, so each show
 * depends on a dismissal report arriving.
 */
#include "ads/InterstitialAdManager.h"

#include "ads/AdScreenMark.h"
#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "ads/BuilderTypeName.h"
#include "ads/OrvoAdsTypeRegistry.h"
#include "ads/OrvoInterstitialConfigModel.h"
#include "ads/OrvoInterstitialHelper.h"
#include "ads/WzInterstitialAdPlatform.h"
#include "ads/WzInterstitialAdsManager.h"
#include "engine/core/Log.h"
#include "foundation/GameEnvironment.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/QoEventHelper.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"

namespace {

constexpr const char* kPlacementKey = "global";

// The mediation's way of saying that nothing was on screen.
bool NothingShowed(const std::string& platform, const std::string& placementId) {
  // Either sign is enough: a placement id beginning "unknown-error-" counts as nothing shown even
  // when the network has a real name.
  return platform == WzInterstitialAdsManager::kUnknown || placementId.starts_with("unknown-error-");
}

}  // namespace

InterstitialAdManager::InterstitialAdManager() { InitBuilder(); }

void InterstitialAdManager::InitBuilder() {
  OrvoInterstitialHelper& facade = OrvoInterstitialHelper::Instance();
  // Without a registered name the builder step is skipped, but the handlers below are still set.
  if (const auto name = RegisteredBuilderTypeName(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName)) {
    facade.InitializeBuilder(*name);
  }
  facade.SetInterstitialDidImpressionHandler(
      [](const std::string& platform, const std::string& placementKey, const std::string& placementId) {
        // Instance() is looked up when the report arrives, not here, where the singleton is still
        // being constructed.
        InterstitialAdManager::Instance().InterstitialImpression(platform, placementKey, placementId);
      });
  facade.SetInterstitialDidDismissHandler(
      [](const std::string& platform, const std::string& placementKey, const std::string& placementId) {
        InterstitialAdManager::Instance().InterstitialDismiss(platform, placementKey, placementId);
      });
}

void InterstitialAdManager::StartInterstitial(const std::optional<std::string>& interstitialConfig) {
  if (!interstitialConfig) return;
  const auto config = OrvoInterstitialConfigModel::Parse(*interstitialConfig);
  if (!config) {
    engine::Log::Error("the server's interstitial configuration does not read; no interstitials this run");
    return;
  }
  OrvoInterstitialHelper::Instance().StartInterstitial(*config);
}

bool InterstitialAdManager::CanShowInterstitialAd() const {
  const CommonDataManager& saved = CommonDataManager::Instance();
  // Either saved test flag switches interstitials off, however many are ready.
  if (saved.AbTestNewNumericalValue176() || saved.AbTestNewNumericalValue177()) return false;
  return OrvoInterstitialHelper::Instance().IsInterstitialReady(kPlacementKey);
}

void InterstitialAdManager::ShowInterstitalAD(const std::string& places, AdCallback adCallback) {
  if (GameEnvironment::IsEditorRun()) {
    // An editor run answers success at once and leaves the music, the screen mark and the
    // mediation untouched.
    if (adCallback) adCallback(AdResult::AD_SUCCESS, kEditorPlacementId);
    return;
  }
  if (!CanShowInterstitialAd()) return;
  SoundManager::Instance().ChangeTmpMusicState(false);
  showTime = Varkel::TimeUtils::GetCurrentUTSeconds();
  // The desktop stands in for the phone: the ad's screen pauses the app.
  AdScreenMark::ShowAsked();
  // Stored before the show because the impression report carries no place, and the analytics event
  // needs one.
  curShowingInterstitialPlace = places;
  interstitialCallback = std::move(adCallback);
  // Only the interstitial that is first in line decides the route: if it is AdMob's, the show is
  // queued behind the loading window; with another network, or none found, it goes out
  // immediately.
  const auto top = WzInterstitialAdsManager::Instance().GetTopPriorityReadyAds(kPlacementKey);
  if (top && top->platform == WzInterstitialAdPlatform::admob) {
    OrvoAdsMainThreadDispatcher::Enqueue(ShowAfterNetworkWait(places));
    return;
  }
  OrvoInterstitialHelper::Instance().ShowInterstitial(places, kPlacementKey);
}

// The place is taken by value because the routine outlives the call that queued it; a reference
// could dangle after the wait.
engine::Routine InterstitialAdManager::ShowAfterNetworkWait(std::string places) {
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_LoadingView);
  co_await engine::WaitForSeconds{kAdmobWaitSeconds};
  // The loading window is closed before the interstitial is asked for, so it does not stay open
  // behind it.
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_LoadingView);
  OrvoInterstitialHelper::Instance().ShowInterstitial(places, kPlacementKey);
}

void InterstitialAdManager::InterstitialImpression(const std::string& platform, const std::string& /*placementKey*/,
                                                   const std::string& placementId) {
  OnWillPlayLogEvent(platform, placementId);
}

void InterstitialAdManager::OnWillPlayLogEvent(const std::string& platform, const std::string& placementId) {
  QoBehaviorEventHelper::TrackPlayInterstitial(platform, placementId);
  EventLogger::LogEventByScene("watch_interstitial", "platform", platform);
  QoEventHelper::TrackInterstitalEvent(platform, curShowingInterstitialPlace.value_or(""), placementId);
}

void InterstitialAdManager::InterstitialDismiss(const std::string& platform, const std::string& /*placementKey*/,
                                                const std::string& placementId) {
  // Restored on failed shows too, since the music was muted before the mediation was asked.
  SoundManager::Instance().ChangeTmpMusicState(true);
  const bool nothingShowed = NothingShowed(platform, placementId);
  if (nothingShowed) {
    AdScreenMark::NothingShowed();
  } else {
    AdScreenMark::ShowEnded();
  }
  // The callback is moved out and the place cleared before the call, so a callback that starts
  // another interstitial keeps its new state. Clearing afterwards would wipe the new show's
  // callback and leave it unanswered.
  AdCallback callback = std::exchange(interstitialCallback, nullptr);
  curShowingInterstitialPlace.reset();
  if (!callback) return;
  // With the network "unknown" the caller gets AD_FAILED and the placement id holding the reason;
  // with a named network and an ordinary id it gets AD_SUCCESS.
  callback(nothingShowed ? AdResult::AD_FAILED : AdResult::AD_SUCCESS, placementId);
}
