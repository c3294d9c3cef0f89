/*
 * Draws one quest line and carries out its claim. InitView fills the labels, bar, status and
 * reward from the quest's config row, and binds the claim button once. A tap runs OnClaim, which
 * hands the quest to TaskManager; its callback leads to OnClaimed, which logs the claim, opens the
 * reward window, takes over the next quest or reports that there is none, and draws the line
 * again.
 */
#include "quests/TaskItemView.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "board/AddDiamondReason.h"
#include "foundation/BigNumber.h"
#include "board/GameStateManager.h"
#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "foundation/SplitText.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/TaskManager.h"
#include "quests/TaskRewardBar.h"
#include "quests/TaskStatusBar.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "rewards/RewardDiamondConst.h"
#include "rewards/RewardDiamondModel.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastModel.h"
#include "ui/UILocalize.h"
#include "ui/WidgetParts.h"

namespace UI::View::Task {

namespace {

using DataBase::SaveModel::TaskItem;

// "type|count" of a row's award; (0, 0) for other text.
std::pair<std::int32_t, std::int32_t> Award(const std::string& text) {
  // "2|50" gives (2, 50); a text with one part or three gives (0, 0).
  const auto parts = foundation::SplitText(text, '|');
  if (parts.size() != 2) return {0, 0};
  // std::stoi throws when a part has no leading number or is out of range.
  try {
    return {std::stoi(std::string(parts[0])), std::stoi(std::string(parts[1]))};
  } catch (const std::exception&) {
    return {0, 0};
  }
}

// Null when the object or its component is missing, so callers check each part and a template may
// leave some out.
template <typename T>
T* PartOf(engine::Transform& root, const char* name) {
  engine::GameObject* object = widgets::Find(root, name);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Names other than these three count as level 1.
std::int32_t TaskItemView::GetRewardLevel(const std::string& task_name) {
  if (task_name == SPACE_QUEST_NAME) return 2;
  if (task_name == WAR_QUEST_NAME) return 3;
  if (task_name == REVOLUTION_QUEST_NAME) return 4;
  return 1;
}

void TaskItemView::InitView() {
  TaskManager& quests = TaskManager::Instance();
  // TaskItem is both a field of this class and a type. Before a dot it is the field; before :: the
  // compiler looks only for the type, so TaskItem::TASK_STATUS_FINISHED still works.
  const auto row = quests.GetTaskConfigByID(TaskItem.current_task_id);
  // Without a config row the line keeps what it showed before.
  if (!row) return;
  engine::Transform& root = transform();
  auto* name = PartOf<engine::Label>(root, "_taskNameLabel");
  auto* desc = PartOf<engine::Label>(root, "_taskDescLabel");
  auto* progress = PartOf<engine::Label>(root, "_taskProgressLabel");
  auto* slider = PartOf<engine::ProgressBar>(root, "_taskProgressSlider");
  // The fill widget is looked up by name only when the bar has none set, so later redraws skip the
  // search.
  if (slider != nullptr && slider->Foreground() == nullptr) {
    if (engine::GameObject* fill = widgets::Find(slider->transform(), "Progress_Forground")) {
      slider->SetForeground(fill->GetComponent<engine::Widget>());
    }
  }
  const std::string key = TASK_DES_ROOT + row->task_name;
  if (auto* localize = PartOf<UILocalize>(root, "_taskDescLabel")) localize->key = key;
  const std::string text = engine::Localization::Get(key);
  if (name != nullptr) name->SetText(row->task_name);
  if (desc != nullptr && LevelManager::Instance().IsWarEvent()) desc->SetColor(engine::Color::White());

  std::string description = text;
  std::string progressText;
  float bar = 0.0f;
  // The rank trophy's stored progress is a best rank and not a count, so the line shows just 0/1
  // or 1/1 and puts the rank to reach in the description.
  if (TaskItem.unique_type == TaskManager::ARCHIVE_RANK_TASK_ID) {
    const bool running = TaskItem.task_status == TaskItem::TASK_STATUS_UNFINISHED;
    progressText = running ? "0/1" : "1/1";
    bar = running ? 0.0f : 1.0f;
    description = LanguageStrUtil::GetText(text, std::to_string(TaskManager::WholeGoal(*row)));
  } else {
    // Other task types keep a goal of 1 and the description without inserted numbers.
    std::int32_t goal = 1;
    if (row->task_type == TaskManager::DAILY_QUESTS_TASK_TYPE) {
      goal = TaskManager::WholeGoal(*row);
      description = LanguageStrUtil::GetText(text, std::to_string(goal));
    } else if (row->task_type == TaskManager::ACHIEVEMENTS_TASK_TYPE) {
      // The pair is (level, count). The count is the goal and goes into the text first, the level
      // second. A row that yields no pair gives a goal of 0.
      const auto levelAndCount = TaskManager::LevelAndCount(*row).value_or(std::make_pair(0, 0));
      goal = levelAndCount.second;
      description = LanguageStrUtil::GetText(text, std::to_string(levelAndCount.second),
                                             std::to_string(levelAndCount.first),
                                             GameStateManager::Instance().IsUseJapaneseLanguage());
    }
    // Progress beyond the goal is capped: 12 of 10 shows "(10/10)" and a full bar, 3 of 10 shows
    // "(3/10)" and a bar at 0.3.
    const std::int32_t shown = std::min(TaskItem.task_current_progress, goal);
    progressText = "(" + std::to_string(shown) + "/" + std::to_string(goal) + ")";
    // The check avoids dividing by a goal of 0.
    bar = goal > 0 ? static_cast<float>(shown) / static_cast<float>(goal) : 0.0f;
  }
  if (desc != nullptr) desc->SetText(description);
  if (progress != nullptr) progress->SetText(progressText);
  if (slider != nullptr) slider->SetValue(bar);

  const auto [rewardType, rewardCount] = Award(row->comm_award);
  auto* status = PartOf<TaskStatusBar>(root, "TaskStatus");
  if (status != nullptr) {
    status->SetTaskStatus(TaskItem.task_status, quests.IsTaskItemLocked(TaskItem));
    // InitView runs again after each claim, so the flag keeps a second handler off the button; one
    // tap would otherwise claim twice. The handler goes through a Ref and does nothing once the
    // line is gone.
    if (!buttonBound) {
      buttonBound = true;
      engine::Ref<TaskItemView> self(this);
      widgets::OnTap(status->Button(), [self] {
        if (TaskItemView* line = self.Get()) line->OnClaim();
      });
    }
  }
  if (auto* reward = PartOf<TaskRewardBar>(root, "Reward_Type_Foreground")) reward->SetRewardInfo(rewardType, rewardCount);
}

void TaskItemView::OnClaim() {
  TaskManager& quests = TaskManager::Instance();
  // This comes before the status check, so a tap on a locked trophy is answered with a toast
  // whatever its status. While a toast is already open, no second one is requested.
  if (TaskItem.unique_type == TaskManager::ARCHIVE_RANK_TASK_ID && quests.IsTaskItemLocked(TaskItem)) {
    if (!GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_ToastView)) {
      GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>(LOCKED_TROPHY_TOAST));
    }
    return;
  }
  // Only a claimable quest goes on; taps on a running or already claimed one do nothing.
  if (TaskItem.task_status != TaskItem::TASK_STATUS_FINISHED) return;
  // The claim and the record of the reward window it opens reach the disk
  // together: a kill in between loses neither.
  SaveFlushHold hold;
  // A copy, because OnClaimed replaces the field with the next quest while it still needs the
  // claimed quest's id and completion time. The full type name is needed since plain TaskItem
  // means the field here.
  const DataBase::SaveModel::TaskItem claimed = TaskItem;
  engine::Ref<TaskItemView> self(this);
  quests.OnThisTaskFinished(claimed, [self, claimed](std::optional<DataBase::SaveModel::TaskItem> next) {
    if (TaskItemView* line = self.Get()) line->OnClaimed(claimed, std::move(next));
  });
}

void TaskItemView::OnClaimed(const DataBase::SaveModel::TaskItem& claimed,
                             std::optional<DataBase::SaveModel::TaskItem> next) {
  // The row is that of the claimed quest. If it is gone, logging and reward window are skipped,
  // but the line still moves on below.
  const auto row = TaskManager::Instance().GetTaskConfigByID(claimed.current_task_id);
  if (row) {
    // Seconds between becoming claimable and being claimed, for tracking only: claimable at 1000
    // and claimed at 1090 gives 90. A completion time of 0 means none was recorded and gives 0.
    const double useTime = claimed.task_complete_time == 0
                               ? 0.0
                               : static_cast<std::int32_t>(Varkel::TimeUtils::GetCurrentUTSeconds() -
                                                           claimed.task_complete_time);
    const auto [rewardType, rewardCount] = Award(row->comm_award);
    const std::int32_t id = claimed.current_task_id;
    if (row->task_type == TaskManager::DAILY_QUESTS_TASK_TYPE) {
      EventLogger::LogEventByScene("reward_everyday_prop", "action", std::to_string(id));
      // The reward label sent to tracking depends on the quest id, not on the award type read from
      // the row.
      QoBehaviorEventHelper::TrackGetQuestReward("daily_quest", 0, id, id == DAILY_QUEST_DIAMOND_ID ? "gems" : "money",
                                                 rewardCount, useTime);
    } else {
      EventLogger::LogEventByScene("achievement_reward", "action", std::to_string(id));
      // The rank trophy is tracked under its own kind with level 1; the other achievements take
      // their level from GetRewardLevel.
      if (row->task_name == GLORY_QUEST_NAME) {
        QoBehaviorEventHelper::TrackGetQuestReward("rank_trophy", 1, id, "rank_trophy", rewardCount, useTime);
      } else {
        QoBehaviorEventHelper::TrackGetQuestReward("achievement", GetRewardLevel(row->task_name), id, "gems",
                                                   rewardCount, useTime);
      }
    }
    using Varkel::WindowID;
    // The award type picks what the obtain window receives, each with its own source constant. A
    // type other than these three opens no window, yet the notification below is still sent with
    // it.
    if (rewardType == TaskRewardBar::BADGE) {
      GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw,
                                std::make_shared<ObtainModel>(ObtainConst::OBTAIN_BADGE,
                                                              RewardBadgeModel(RewardBadgeConst::REWARD_SOURCE_ACHIEVEMENT,
                                                                               rewardCount)));
    } else if (rewardType == TaskRewardBar::DIAMONDS) {
      GameUIUtils::OnShowWindow(
          WindowID::WindowID_ObtainTipViw,
          std::make_shared<ObtainModel>(ObtainConst::OBTAIN_DIAMOND,
                                        std::make_shared<RewardDiamondModel>(RewardDiamondConst::REWARD_SOURCE_ACHIEVEMENT,
                                                                             rewardCount,
                                                                             AddDiamondReason::complete_achievement)));
    } else if (rewardType == TaskRewardBar::COINS) {
      // Coin rewards travel as a BigNumber, so the plain count from the row is converted first.
      BigNumber coins;
      coins.SetNumber(static_cast<double>(rewardCount));
      GameUIUtils::OnShowWindow(
          WindowID::WindowID_ObtainTipViw,
          std::make_shared<ObtainModel>(ObtainConst::OBTAIN_MONEY,
                                        std::make_shared<RewardMoneyModel>(RewardMoneyConst::REWARD_SOURCE_TASK, coins)));
    }
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_GOT_REWARD_FROM_ACTIVITY,
                                                                 {static_cast<int>(rewardType)});
  }
  // With a following quest the line takes it over in place. Without one the field keeps the
  // claimed quest, and the owner is told through OnTaskTypeFinished if it has set that callback.
  if (next) {
    TaskItem = *next;
  } else if (OnTaskTypeFinished) {
    OnTaskTypeFinished(*this);
  }
  InitView();
}

}  // namespace UI::View::Task
