#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/ItemViewBase.h"

// The quest button of the main window in the medal-system generation: shown
// from main-board plane level 10, it opens the quest window and carries a
// red dot while a daily task or an achievement can be claimed. It pops in
// when the quests' feature tip closes.
//
// Parts by name below it: "_TaskBtnScale" (with a scale tween), "_TaskBtn",
// "_TaskMsg" (the red dot).
class MSTaskButton : public ItemViewBase {
 public:
  static constexpr int SHOW_LEVEL = 10;

  void ClickQuestBtn();
  void UpdateQuestMsg();

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateVisibility();

  engine::Ref<engine::GameObject> _TaskBtnScale;
  engine::Ref<engine::GameObject> _TaskBtn;
  engine::Ref<engine::GameObject> _TaskMsg;
};
