/*
 * Turns the vendor SDK's placement events and show callbacks into reports to the video delegate.
 * mGameId doubles as the started flag: the first InitVideo with an app id sets it, and later calls
 * only add placement ids. Queued actions look the delegate up when they run, so one that was
 * replaced in the meantime is not called.
 */
#include "ads/OrvoAdVendorAdsTurk.h"

#include <algorithm>

#include "ads/OrvoAdConsent.h"
#include "ads/OrvoAdsMainThreadDispatcher.h"
#include "platform/ads/VendorAds.h"

namespace {
constexpr auto kNetwork = OrvoVideoAdType::vendorads;
using platform::VendorAds;
}  // namespace

OrvoAdVendorAdsTurk::~OrvoAdVendorAdsTurk() {
  // The registered callbacks capture this, so they have to come off the SDK's events before the
  // object goes.
  for (const auto& unsubscribe : subscriptions) unsubscribe();
}

bool OrvoAdVendorAdsTurk::IsOurs(const std::string& id) const {
  return std::find(mAllVideoPlacementIds.begin(), mAllVideoPlacementIds.end(), id) != mAllVideoPlacementIds.end();
}

void OrvoAdVendorAdsTurk::DeclareConsent(bool given) {
  // Without a game id nothing is sent; InitVideo reads the stored consent itself when it starts
  // the SDK.
  if (!mGameId.empty()) VendorAds::SetMetaData("gdpr", "consent", given ? "true" : "false");
}

void OrvoAdVendorAdsTurk::InitVideo(const OrvoVideoInitializationSDK& videoConfig,
                                    const std::vector<std::string>& videoPlacementIds) {
  // The ids are added before the early return, so a later configuration still widens what IsOurs
  // accepts although the SDK is not started again.
  mAllVideoPlacementIds.insert(mAllVideoPlacementIds.end(), videoPlacementIds.begin(), videoPlacementIds.end());
  if (videoConfig.app_id.empty() || !mGameId.empty()) return;
  // Set before the support test, so an unsupported platform gets this far once and later calls
  // stop at the check above.
  mGameId = videoConfig.app_id;
  if (!VendorAds::IsSupported()) return;
  // Consent goes out ahead of Initialize, so the SDK starts with the choice known. Anything but a
  // refusal is sent as given.
  VendorAds::SetMetaData("gdpr", "consent", OrvoAdConsent::IsRefused() ? "false" : "true");
  VendorAds::Initialize(mGameId, false);
  // The ids are read on the main thread, in the queued action: the SDK's
  // thread only captures the event.
  auto& ready = VendorAds::OnPlacementContentReady();
  const auto readyToken = ready.Add([this](const std::string& id, VendorAds::PlacementContentState state) {
    if (state != VendorAds::PlacementContentState::READY || id.empty()) return;
    OrvoAdsMainThreadDispatcher::Enqueue([this, id] {
      if (!IsOurs(id)) return;
      if (auto* delegate = VideoDelegate()) delegate->videoLoaded(kNetwork, id);
    });
  });
  // The capture refers to the event itself, not to the local name, so it stays usable after
  // InitVideo returns as long as the event exists.
  subscriptions.push_back([&ready, readyToken] { ready.Remove(readyToken); });
  auto& changed = VendorAds::OnPlacementContentStateChange();
  const auto changedToken = changed.Add(
      [this](const std::string& id, VendorAds::PlacementContentState, VendorAds::PlacementContentState state) {
        // Of the state changes only NO_FILL is a failed load; the others pass without a report.
        if (state != VendorAds::PlacementContentState::NO_FILL) return;
        OrvoAdsMainThreadDispatcher::Enqueue([this, id, state] {
          if (!IsOurs(id)) return;
          if (auto* delegate = VideoDelegate()) delegate->videoDidLoadFailed(kNetwork, id, VendorAds::StateName(state));
        });
      });
  subscriptions.push_back([&changed, changedToken] { changed.Remove(changedToken); });
}

bool OrvoAdVendorAdsTurk::CanPlayVideo(const std::string& placement) {
  return !mGameId.empty() && VendorAds::IsReady(placement);
}

void OrvoAdVendorAdsTurk::PlayVideo(const std::string& placement) {
  auto* delegate = VideoDelegate();
  if (!CanPlayVideo(placement)) {
    // A refused show is answered as a start with an error text, so the caller gets a result on
    // this path too.
    if (delegate) delegate->videoWillStart(kNetwork, placement, std::string("not playable"));
    return;
  }
  // Being ready is not enough: the placement's content may be of another kind than an ad, and Show
  // is called for ad content only.
  if (VendorAds::GetPlacementContentKind(placement) != VendorAds::ContentKind::ShowAd) {
    if (delegate) delegate->videoWillStart(kNetwork, placement, std::string(kContentNotFound));
    return;
  }
  VendorAds::Show(
      placement,
      [this, placement] {
        OrvoAdsMainThreadDispatcher::Enqueue([this, placement] {
          if (auto* d = VideoDelegate()) {
            d->videoWillStart(kNetwork, placement, std::nullopt);
            d->videoDidImpression(kNetwork, placement);
          }
        });
      },
      [this, placement](VendorAds::ShowResult result) {
        OrvoAdsMainThreadDispatcher::Enqueue([this, placement, result] {
          auto* d = VideoDelegate();
          if (!d) return;
          switch (result) {
            // A failed show ends with this start error and gets no close report; the other two
            // results are closes.
            case VendorAds::ShowResult::Failed: d->videoWillStart(kNetwork, placement, std::string("show fail")); break;
            case VendorAds::ShowResult::Skipped: d->videoClosedWithReward(kNetwork, placement, false); break;
            case VendorAds::ShowResult::Finished: d->videoClosedWithReward(kNetwork, placement, true); break;
          }
        });
      });
}
