/*
 * Points the recall step's hint at its cell and decides whether a recall may go through.
 */
#include "quests/RetrunPlaneItemCtr.h"

#include "quests/GuideBoard.h"
#include "quests/GuideConst.h"
#include "quests/GuideManager_S.h"

engine::Routine RetrunPlaneItemCtr::GuideStart(engine::GameObject& /*sender*/, int /*guideID*/) {
  if (GuideStep* step = item.Get()) step->_TargetCenter = engine::Ref(guide_board::Cell(GUIDE_RETURN_PLANE_POS));
  co_await engine::NextFrame{};
}

bool RetrunPlaneItemCtr::GuideCtrItem(engine::Ref<engine::Object> /*sender*/, const std::vector<std::any>& /*objs*/) {
  GuideManager_S& sequencer = GuideManager_S::Instance();
  const GuideStep* step = item.Get();
  if (step != nullptr && sequencer.CurrentGuide() == step->ID()) {
    // False lets the recall proceed after the step has ended.
    sequencer.CheckGuideStepsEnd(GuideConst::ENTER_GAME, false, false);
    return false;
  }
  // True holds the recall back while another step of this group is current; outside the group the
  // recall goes through.
  return GuideManager_S::GetGuideIDConstById(sequencer.CurrentGuide()) == OwnGroup();
}
