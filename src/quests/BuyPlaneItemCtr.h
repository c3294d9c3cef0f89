#pragma once

#include "quests/GuideItemCtr.h"

// The step "buy a plane with the buy button": while the step is current, a
// press buys a level-1 plane onto the tutorial's cell (saved as
// "guide_bought_plane", 1-based: 1 for the first purchase, 2 for the
// second, 3 in the event boards) and ends the step once a plane was placed.
// Without coins or a free cell the press is taken and the step waits. A
// press while another step is current is the game's own purchase.
class BuyPlaneItemCtr : public GuideItemCtr {
 public:
  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;

  // The 1-based cell a step buys onto; 0 for a step that stores none.
  static int TutorialCell(int guideID);
};
