#include "quests/FreeBonusItemCtr.h"

#include "rewards/FreeBonusItem.h"

engine::Routine FreeBonusItemCtr::GuideStart(engine::GameObject& sender, int guideID) {
  co_await WindowButtonCtr::GuideStart(sender, guideID);
  GuideStep* step = item.Get();
  engine::Ref<engine::GameObject> target = step != nullptr ? step->_TargetCenter : engine::Ref<engine::GameObject>();
  // Until the bonus stops (or is gone: the step then shows where it was).
  while (target.Get() != nullptr) {
    const auto* bonus = target.Get()->GetComponent<FreeBonusItem>();
    if (bonus == nullptr || bonus->Tappable() || bonus->IsInDestroy()) break;
    co_await engine::NextFrame{};
  }
}
