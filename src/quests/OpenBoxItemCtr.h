#pragma once

#include "quests/GuideItemCtr.h"

// The step "open the box": once per account it lays a level-2 plane in a
// normal box on cell 3 (or, when cell 3 is taken, on a free cell) and points
// the tap hint at it; the step ends 0.3 s after a normal box was opened. On
// an account that already received its box, or with no free cell on the
// board, the step ends at once and gives nothing.
class OpenBoxItemCtr : public GuideItemCtr {
 public:
  static constexpr int GUIDE_REWARD_BOX_LEVEL = 2;
  static constexpr int GUIDE_REWARD_BOX_POS = 3;
  static constexpr const char* AIRPORT_NAME = "Airport";

  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;
};
