#pragma once

#include <string>

#include "engine/host/SystemScreen.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace platform {

// The full-screen ad of the simulated networks, a system screen over the
// paused game: the creative's picture, a countdown, a close button that
// may be pressed once the ad may be skipped (an interstitial's at once)
// and a call to action (a click; no browser opens). A video's reward is
// the creative run to its end. Headless, the show's outcome is the screen's
// script. Its events go to the network's thread as they happen; what the
// handlers queue waits until the game runs again, as on a phone.
class SimulatedAdScreen {
 public:
  static constexpr const char* kClose = "close";
  static constexpr const char* kCallToAction = "cta";

  static void Open(const std::string& network, SimulatedAdKind kind, const std::string& placement,
                   const SimulatedAdBehaviour& behaviour, const SimulatedShowOutcome& outcome,
                   SimulatedShowEvents events);
  // The screen as it would open (for tests and the screenshot of it).
  static engine::SystemScreen Build(const std::string& network, SimulatedAdKind kind, const std::string& placement,
                                    const SimulatedAdBehaviour& behaviour, const SimulatedShowOutcome& outcome,
                                    SimulatedShowEvents events);
  // The creative's texture path for the network.
  static std::string CreativeFor(const std::string& network, SimulatedAdKind kind);
  // The network's name as the screen's title shows it; a network it has no
  // name for is shown by its registry name.
  static std::string DisplayName(const std::string& network);
};

}  // namespace platform
