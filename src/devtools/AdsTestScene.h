#pragma once

namespace devtools {

// The ads test scene, a developer scene of its own ("ads-test"): the
// mediation on the local demo configurations, with one switch per ad type
// and per network (kept for the next start), the simulated networks' fill
// mode for this run, and the buttons of TestAds.
class AdsTestScene {
 public:
  static constexpr const char* kSceneName = "ads-test";
  static void BuildScene();
};

}  // namespace devtools
