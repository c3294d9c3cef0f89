#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/ItemViewBase.h"

// What the main window's two quest buttons share (one per quest generation):
// the button shown by its generation's rule, a red dot refreshed on
// CMD_UNREAD_DAILY_QUESTS_MSG, the pop-in when the quests' feature tip
// closes, and the tap that opens the quest window of the generation in use.
// Parts by the names the subclass gives: the object with the scale tween,
// the button and the red dot.
class QuestHudButton : public ItemViewBase {
 public:
  void ClickQuestBtn();
  void UpdateQuestMsg();

 protected:
  QuestHudButton(const char* scale, const char* button, const char* dot)
      : scaleName(scale), buttonName(button), dotName(dot) {}

  virtual bool ButtonShown() const = 0;
  virtual bool DotShown() const = 0;
  // Before the window opens (after the button sound).
  virtual void OnClicked() {}

  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateVisibility();

  const char* scaleName;
  const char* buttonName;
  const char* dotName;
  engine::Ref<engine::GameObject> scale;
  engine::Ref<engine::GameObject> buttonObject;
  engine::Ref<engine::GameObject> dot;
};
