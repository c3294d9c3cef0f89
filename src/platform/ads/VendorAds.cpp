/*
 * Presents the simulated network core as an SDK that fetches its own content. Initialize requests
 * a load for each listed placement, and the answer is announced through the two delegates. Show
 * translates the core's closing and failure events into one finish result and then fetches the
 * placement again, which keeps the cycle going. Handlers should be attached before Initialize so
 * that no announcement is missed.
 */
#include "platform/ads/VendorAds.h"

#include <map>

#include "platform/ads/SimulatedAdNetworks.h"

namespace platform {
namespace {

std::map<std::string, VendorAds::ContentKind>& Kinds() {
  static std::map<std::string, VendorAds::ContentKind> kinds;
  return kinds;
}

// Requests one ad and announces the answer. A fill raises the state change before the ready event;
// a no-fill raises the change alone and is not retried here. If the load never answers, neither
// event comes. The id is captured by copy because the answer arrives after the latency.
void Fetch(const std::string& id) {
  SimulatedAdNetworks::RequestLoad(VendorAds::kNetwork, SimulatedAdKind::Video, id, [id](bool filled, const std::string&) {
    using State = VendorAds::PlacementContentState;
    if (filled) {
      VendorAds::OnPlacementContentStateChange().Invoke(id, State::WAITING, State::READY);
      VendorAds::OnPlacementContentReady().Invoke(id, State::READY);
    } else {
      VendorAds::OnPlacementContentStateChange().Invoke(id, State::WAITING, State::NO_FILL);
    }
  });
}

}  // namespace

bool VendorAds::IsSupported() { return true; }

void VendorAds::SetMetaData(const std::string& category, const std::string& key, const std::string& value) {
  SimulatedAdNetworks::Note(kNetwork, "metadata " + category + " " + key + "=" + value);
}

// Loads only the ids listed in the settings file, so when that file failed to read there are none
// and nothing becomes ready by itself.
void VendorAds::Initialize(const std::string& gameId, bool testMode) {
  SimulatedAdNetworks::Note(kNetwork, "initialize " + gameId + (testMode ? " test mode" : ""));
  for (const std::string& id : SimulatedAdNetworks::Settings().KnownPlacements(kNetwork)) Fetch(id);
}

bool VendorAds::IsReady(const std::string& placementId) {
  return SimulatedAdNetworks::IsLoaded(kNetwork, SimulatedAdKind::Video, placementId);
}

// Looking up with find leaves the map untouched for placements whose kind was never set.
VendorAds::ContentKind VendorAds::GetPlacementContentKind(const std::string& placementId) {
  const auto found = Kinds().find(placementId);
  return found != Kinds().end() ? found->second : ContentKind::ShowAd;
}

void VendorAds::SetContentKind(const std::string& placementId, ContentKind kind) { Kinds()[placementId] = kind; }

void VendorAds::Show(const std::string& placementId, std::function<void()> onStart,
                     std::function<void(ShowResult result)> onFinish) {
  SimulatedShowEvents events;
  events.opened = onStart;
  // The finish callback runs before the next fetch is requested. Closing after the creative's end
  // gives Finished, closing sooner gives Skipped. If the network loses the close, neither the
  // callback nor the fetch happens.
  events.closed = [placementId, onFinish](bool completed) {
    if (onFinish) onFinish(completed ? ShowResult::Finished : ShowResult::Skipped);
    Fetch(placementId);
  };
  // A failed show also fetches, so asking to show a placement that holds no ad reports Failed and
  // starts a load for it.
  events.failed = [placementId, onFinish](const std::string&) {
    if (onFinish) onFinish(ShowResult::Failed);
    Fetch(placementId);
  };
  SimulatedAdNetworks::Show(kNetwork, SimulatedAdKind::Video, placementId, std::move(events));
}

// NOT_AVAILABLE leaves the switch to share the final return, which also answers for a value
// outside the enum.
const char* VendorAds::StateName(PlacementContentState state) {
  switch (state) {
    case PlacementContentState::READY: return "READY";
    case PlacementContentState::NO_FILL: return "NO_FILL";
    case PlacementContentState::WAITING: return "WAITING";
    case PlacementContentState::NOT_AVAILABLE: break;
  }
  return "NOT_AVAILABLE";
}

engine::Delegate<void(const std::string&, VendorAds::PlacementContentState)>& VendorAds::OnPlacementContentReady() {
  static engine::Delegate<void(const std::string&, PlacementContentState)> event;
  return event;
}

engine::Delegate<void(const std::string&, VendorAds::PlacementContentState, VendorAds::PlacementContentState)>&
VendorAds::OnPlacementContentStateChange() {
  static engine::Delegate<void(const std::string&, PlacementContentState, PlacementContentState)> event;
  return event;
}

}  // namespace platform
