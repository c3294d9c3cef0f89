#pragma once

#include "quests/GuideItemCtr.h"

// Step 23: the leaderboard button; the target is the template's.
class ClickRankCtr : public GuideItemCtr {
 public:
  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;
};
