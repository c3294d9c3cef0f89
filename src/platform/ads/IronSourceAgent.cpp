/*
 * Keeps one process-wide list of pause states; PauseStates returns the live list, so a held
 * reference sees later changes.
 */
#include "platform/ads/IronSourceAgent.h"

namespace platform {
namespace {

std::vector<bool>& States() {
  static std::vector<bool> states;
  return states;
}

}  // namespace

void IronSourceAgent::OnApplicationPause(bool paused) { States().push_back(paused); }

const std::vector<bool>& IronSourceAgent::PauseStates() { return States(); }

void IronSourceAgent::Reset() { States().clear(); }

}  // namespace platform
