#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "quests/TaskItem.h"

namespace UI::View::Task {

// One line of the legacy quest list: the quest's name, its description with
// the goal put in, progress label and bar, its reward and the status bar
// whose button claims it. A claim pays through the reward-obtained window;
// the line then shows the chain's next quest, or tells the list that the
// chain ended (OnTaskTypeFinished).
//
// Parts by name below it: "_taskNameLabel", "_taskDescLabel",
// "_taskProgressLabel", "_taskProgressSlider" (its fill "Progress_Forground"),
// "TaskStatus" (a TaskStatusBar), "Reward_Type_Foreground" (a TaskRewardBar).
class TaskItemView : public engine::Component {
 public:
  static constexpr const char* TASK_DES_ROOT = "SplitStr/TaskItemView/LeftVerticalLayout/TaskDesc_";
  static constexpr std::int32_t DAILY_QUEST_DIAMOND_ID = 103;
  static constexpr const char* MAIN_QUEST_NAME = "Raravov Uzezor";
  static constexpr const char* SPACE_QUEST_NAME = "Space Tycoon";
  static constexpr const char* WAR_QUEST_NAME = "War Tycoon";
  static constexpr const char* REVOLUTION_QUEST_NAME = "Technology Tycoon";
  static constexpr const char* GLORY_QUEST_NAME = "King of Glory";
  static constexpr const char* LOCKED_TROPHY_TOAST = "Require The Rank List Reached 10,000";

  DataBase::SaveModel::TaskItem TaskItem;
  std::function<void(TaskItemView&)> OnTaskTypeFinished;

  void InitView();
  void OnClaim();
  static std::int32_t GetRewardLevel(const std::string& task_name);

 protected:
  void Start() override { InitView(); }

 private:
  void OnClaimed(const DataBase::SaveModel::TaskItem& claimed, std::optional<DataBase::SaveModel::TaskItem> next);
  bool buttonBound = false;
};

}  // namespace UI::View::Task
