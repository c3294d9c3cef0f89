#pragma once

#include "quests/GuideItemCtr.h"

// The step "recall the flying plane": the tap hint points at cell 0, whose
// plane flies. A recall while the step is current ends it and the game
// recalls the plane as usual. A recall earlier in the same group is held
// back (the plane keeps flying): the group's drags are all taken by its
// steps, so a plane recalled too early could never fly again for this step.
class RetrunPlaneItemCtr : public GuideItemCtr {
 public:
  static constexpr int GUIDE_RETURN_PLANE_POS = 0;
  static constexpr const char* AIRPORT_NAME = "Airport";

  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;
};
