/*
 * Handles the buy button's press during a plane-buying tutorial step. A press counts only while
 * this item's step is the sequencer's current one; it then saves the tutorial cell, attempts the
 * purchase and checks whether the player's plane collection grew. Only growth is tracked and
 * reported to the sequencer.
 */
#include "quests/BuyPlaneItemCtr.h"

#include "board/UserDataManager.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "ui/SoundManager.h"

int BuyPlaneItemCtr::TutorialCell(int guideID) {
  switch (static_cast<_GuideID>(guideID)) {
    case _GuideID::BuyPlane_1:
      return 1;
    case _GuideID::BuyPlane_2:
      return 2;
    case _GuideID::BuyPlane_3:
    case _GuideID::BuyPlane_4:
      return 3;
    default:
      return 0;
  }
}

engine::Routine BuyPlaneItemCtr::GuideStart(engine::GameObject& /*sender*/, int /*guideID*/) {
  co_await engine::NextFrame{};
}

bool BuyPlaneItemCtr::GuideCtrItem(engine::Ref<engine::Object> /*sender*/, const std::vector<std::any>& /*objs*/) {
  GuideManager_S& sequencer = GuideManager_S::Instance();
  const GuideStep* step = item.Get();
  if (step == nullptr || sequencer.CurrentGuide() != step->ID()) return false;
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) return true;
  SoundManager::Instance().PlayBuyPlaneClip();
  // Saved before the purchase is attempted. A step that maps to 0 leaves the saved cell as it was.
  if (const int cell = TutorialCell(step->ID()); cell != 0) CommonDataManager::Instance().SetGuideBoughtPlane(cell);
  const std::size_t before = planes->UserOwnedPlaneDic().Size();
  planes->BuyPlane(1, false, true);
  // Success is read from the collection's size: 1 plane before and 2 after ends the step, 1 and 1
  // leaves it waiting for another press.
  if (planes->UserOwnedPlaneDic().Size() == before) return true;
  QoBehaviorEventHelper::TrackBuyPlaneFromMain(1);
  sequencer.CheckGuideStepsEnd(OwnGroup(), false, false);
  return true;
}
