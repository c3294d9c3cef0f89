/*
 * Records pause, resume and play calls as text in one process-wide list, and passes availability
 * checks and plays on to Vungle. Availability checks leave no entry, and the list grows until
 * Reset empties it.
 */
#include "platform/ads/VungleAgent.h"

#include "platform/ads/Vungle.h"

namespace platform {
namespace {

std::vector<std::string>& CallList() {
  static std::vector<std::string> calls;
  return calls;
}

}  // namespace

void VungleAgent::OnPause() { CallList().push_back("onPause"); }

void VungleAgent::OnResume() { CallList().push_back("onResume"); }

bool VungleAgent::IsVideoAvailable(const std::string& placementId) { return Vungle::isAdvertAvailable(placementId); }

void VungleAgent::PlayAd(const std::string& optionsJson, const std::string& placementId) {
  CallList().push_back("playAd " + optionsJson + " " + placementId);
  Vungle::Play(placementId);
}

const std::vector<std::string>& VungleAgent::Calls() { return CallList(); }

void VungleAgent::Reset() { CallList().clear(); }

}  // namespace platform
