#pragma once

#include "engine/core/Component.h"
#include "ui/Notification.h"

namespace devtools {

// The developer scene "rewards": the game's main board (in the developer
// scenes' own save folder) and, once its data is loaded, every reward the
// reward-obtained window knows, one after another, then a box of three
// rewards. Claim pays each into the counters as in the game.
class RewardShowcase : public engine::Component {
 public:
  static constexpr const char* kSceneName = "rewards";

  static void BuildScene();
  // Queues the ten kinds, and the box once they have all been claimed.
  void ShowAll();
  void OnSceneDataLoaded(const Varkel::Notification& notification);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool boxWaiting = false;
};

}  // namespace devtools
