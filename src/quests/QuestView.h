#pragma once

#include <memory>

#include "ui/WindowBase.h"

namespace UI::View::Task {
class TaskView;
}

// The legacy quest window: the quests of TaskManager in one scrolling list
// (UI::View::Task::TaskView), over the board's background with the quest
// band at the top and bottom. Opened with any context data (the settings'
// badge row) and no tutorial running, the list scrolls towards the rank
// trophy. It offers the quests' lesson (tutorial group 25) when it opens.
//
// Parts by name: "_CloseBtn", "_Bg", "_Bg_Top", "_Bg_Bottom", "_TaskView".
class QuestView : public WindowBase {
 public:
  static constexpr const char* BAND_TEXTURE = "quest_bg_top";

  void ClickClose();
  UI::View::Task::TaskView* List() const;

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
};
