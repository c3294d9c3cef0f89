#pragma once

#include "quests/GuideItemCtr.h"

// Step 18: the close button of the speed-up window; the target is the
// template's. When the step closes, the 3 diamonds of the speed-up lesson
// go to the cut scene on screen (notification CMD_GOT_DIAMOND_FROM_GUIDE),
// which shows them when it ends. With no cut scene on screen to take them
// the controller opens the reward window itself, so that the diamonds are
// paid and their animation resumes the held tutorial.
class ClickCloseSpeedUpCtr : public GuideItemCtr {
 public:
  static constexpr int GUIDE_DIAMOND_COUNT = 3;

  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;
  engine::Routine GuideEnd(engine::GameObject& sender, int guideID) override;
};
