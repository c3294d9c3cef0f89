/*
 * Shows one task as a line of the quest list and carries out its claim. InitTaskItem copies the
 * task, InitData finds its row and goal, and InitView fills the texts, bar, button and reward icon
 * from them. Plain goals are kept in completeCondition and coin goals in completeConNumber, and
 * UpdateLabel chooses between them by the row's name. A claim goes to MSTaskManager, whose
 * callback either destroys the line or fills it again with the chain's next link.
 */
#include "quests/MSTaskItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "board/CalculateMoneyUtil.h"
#include "board/MoneyManager.h"
#include "engine/core/Runtime.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Localization.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "quests/MSAchieveTaskNameConst.h"
#include "quests/MSTaskManager.h"
#include "quests/MSTaskTables.h"
#include "rewards/MSRewardInfoModel.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

using Names = MSAchieveTaskNameConst;

void CollectSprites(engine::Transform& root, std::vector<engine::Ref<engine::Sprite>>& sprites) {
  if (auto* sprite = root.gameObject().GetComponent<engine::Sprite>()) sprites.emplace_back(sprite);
  for (std::size_t i = 0; i < root.ChildCount(); ++i) CollectSprites(*root.GetChild(i), sprites);
}

bool IsCardTask(const std::string& name) {
  return name == Names::TRACK_CARD || name == Names::DISCOUNT_CARD || name == Names::OFFLINE_CARD;
}

std::int32_t WholeNumber(const std::string& text) {
  return static_cast<std::int32_t>(MSTaskTables::Leading(text).value_or(0));
}

// current / goal of two coin amounts, capped at 1; 0 when nothing is earned.
float CoinShare(const BigNumber& current, const BigNumber& goal) {
  // Tested before the goal, so nothing earned reads 0 even against a zero goal, while earnings
  // above zero against a zero goal fill the bar.
  if (current.number <= 0.0) return 0.0f;
  if (goal.number <= 0.0) return 1.0f;
  // Each unit is a factor of 1000: 500 at units 1 against 2 at units 2 is 500 / 2 * 1000^-1 =
  // 0.25.
  const double share = current.number / goal.number * std::pow(1000.0, current.units - goal.units);
  return static_cast<float>(std::min(1.0, share));
}

// The progress a line shows: a reached task reads its goal whatever it has
// counted since (a chain's next link inherits the last one's count, and a coin
// goal stays reached when the income drops again); a running one at most its
// goal.
std::int64_t ShownProgress(std::int64_t progress, std::int64_t goal, bool reached) {
  if (reached) return goal;
  return std::max<std::int64_t>(0, std::min(progress, goal));
}

std::string Ratio(std::int64_t progress, std::int64_t goal) {
  return std::to_string(progress) + MSTaskItem::PROGRESS_STRING + std::to_string(goal);
}

float Share(std::int64_t progress, std::int64_t goal) {
  return goal > 0 ? static_cast<float>(static_cast<double>(progress) / static_cast<double>(goal)) : 0.0f;
}

// Two coin amounts in one form, "300K/9,660K", never "2,141K/412,000": both in
// the goal's unit, or one unit finer while the current amount is below one of
// the goal's (so 300 coins against 1,380K read "300/1,380,000", not "0K").
// Nothing earned reads "0".
std::string CoinRatio(const BigNumber& current, BigNumber goal) {
  const std::string goalText = goal.ToString();
  if (current.number <= 0.0) return "0" + std::string(MSTaskItem::PROGRESS_STRING) + goalText;
  auto inUnits = [](const BigNumber& amount, std::int32_t units) {
    return BigNumber(amount.number * std::pow(1000.0, amount.units - units), units);
  };
  // For 300 at units 1 against 9.66 at units 2, the current amount is 0.3 in the goal's unit, so
  // both drop to units 1 and read 300 and 9,660. The step is taken once at most and never below
  // units 0.
  std::int32_t units = goal.units;
  if (units > 0 && inUnits(current, units).number < 1.0) --units;
  const BigNumber left = inUnits(current, units), right = inUnits(goal, units);
  return engine::NumberFormat::Grouped(left.number) + left.GetDanWei() + MSTaskItem::PROGRESS_STRING +
         engine::NumberFormat::Grouped(right.number) + right.GetDanWei();
}

}  // namespace

// InitTaskItem runs again whenever the line is refilled, so the parts are bound once; a second
// pass would add every sprite to _SprList again.
void MSTaskItem::BindParts() {
  if (bound) return;
  bound = true;
  engine::Transform& root = transform();
  _TaskName = widgets::Part<engine::Label>(root, "_TaskName");
  _TaskDiscrip = widgets::Part<engine::Label>(root, "_TaskDiscrip");
  _TaskProgress = widgets::Part<engine::Label>(root, "_TaskProgress");
  _ClaimBtn = widgets::Object(root, "_ClaimBtn");
  _DiscripObj = widgets::Object(root, "_DiscripObj");
  _RrewardSpr = widgets::Part<engine::Sprite>(root, "_RrewardSpr");
  _TaskProgressSlider = widgets::Part<engine::ProgressBar>(root, "_TaskProgressSlider");
  _TaskNameLocal = widgets::Part<UILocalize>(root, "_TaskName");
  _TaskDiscripLocal = widgets::Part<UILocalize>(root, "_TaskDiscrip");
  if (engine::ProgressBar* bar = _TaskProgressSlider.Get()) {
    if (engine::GameObject* fill = widgets::Find(bar->transform(), "Foreground")) {
      bar->SetForeground(fill->GetComponent<engine::Widget>());
    }
  }
  CollectSprites(root, _SprList);
  widgets::OnTap(_ClaimBtn, *this, &MSTaskItem::GetQuestReward);
}

void MSTaskItem::InitTaskItem(const MSTaskSaveModel& taskSaveModel, bool isDailyTask) {
  BindParts();
  taskModel = taskSaveModel;
  isInDailyTask = isDailyTask;
  // Clears the coin goal of whatever the line showed before, since InitData sets it for the two
  // coin chains only.
  completeConNumber = BigNumber();
  // Must precede InitView, whose bar and texts are worked out from the goal found here.
  InitData();
  InitView();
}

void MSTaskItem::InitData() {
  MSTaskManager& tasks = MSTaskManager::Instance();
  if (auto row = tasks.GetTaskConfigByID(taskModel.task_current_id)) InfoModel = std::move(row);
  // A line that has not yet found a row stays unfilled; the view methods make the same test.
  if (!InfoModel) return;
  const MSTaskInfoModel& row = *InfoModel;
  if (isInDailyTask) {
    completeCondition = WholeNumber(row.task_complete_condition);
    // The get-plane task's real goal is the count drawn with it and saved
    // beside the list; the line reads against the goal the task counts to.
    if (taskModel.unique_type == MSTaskManager::DAILY_GET_PLANE_UNIQUE_TYPE && tasks.dailyTaskController) {
      if (auto goal = tasks.dailyTaskController->GetPlaneGoal()) completeCondition = static_cast<std::int32_t>(goal->second);
    }
    return;
  }
  if (row.task_name == Names::GET_PLANE) {
    completeCondition = tasks.achieveTaskController ? tasks.achieveTaskController->AchievePlaneTaskNeedNum(row) : 0;
  } else if (row.task_name == Names::TOTAL_EARNINGS || row.task_name == Names::PER_PROFIT_SEC) {
    completeConNumber = tasks.AchieveEarningsTaskNeedCondition(row);
  } else {
    completeCondition = WholeNumber(row.task_complete_condition);
  }
}

void MSTaskItem::InitView() {
  if (!InfoModel) return;
  if (UILocalize* name = _TaskNameLocal.Get()) {
    name->key = InfoModel->task_name;
    name->OnLocalize();
  }
  // Only the key is set here. UpdateLabel passes the label and the numbers but no key, so this has
  // to come first.
  if (UILocalize* goal = _TaskDiscripLocal.Get()) goal->key = GOAL_KEY_ROOT + InfoModel->task_info;
  // The list includes the reward icon, so this must run before InitRewardSpr puts that icon on its
  // own atlas.
  ResourcePool::Instance().SetAtlas(_SprList);
  UpdateLabel();
  UpdateButton();
  InitRewardSpr();
}

void MSTaskItem::ShowProgress(const std::string& progress, float bar) {
  if (engine::Label* label = _TaskProgress.Get()) label->SetText(progress);
  if (engine::ProgressBar* slider = _TaskProgressSlider.Get()) slider->SetValue(bar);
}

void MSTaskItem::UpdateLabel() {
  if (!InfoModel) return;
  const MSTaskInfoModel& row = *InfoModel;
  const bool reached = taskModel.Status() == MSTaskStatus::onRewarding;
  // The coin and rank chains ignore this value: the former read live amounts, the latter only the
  // status.
  const std::int64_t progress = ShownProgress(taskModel.task_current_progress, completeCondition, reached);
  engine::Label* goalText = _TaskDiscrip.Get();
  if (isInDailyTask) {
    ShowProgress(Ratio(progress, completeCondition), Share(progress, completeCondition));
    if (goalText == nullptr) return;
    if (taskModel.unique_type != MSTaskManager::DAILY_GET_PLANE_UNIQUE_TYPE) {
      LanguageStrUtil::SetText(*goalText, row.task_complete_condition);
      return;
    }
    const auto goal = MSTaskManager::Instance().dailyTaskController
                          ? MSTaskManager::Instance().dailyTaskController->GetPlaneGoal()
                          : std::nullopt;
    if (!goal) return;
    // A goal level up to UNLOCK_NEW_PLANE_LEVEL has a fixed text under the bare task_info key.
    // Above it the count goes in before the level, so a goal of level 12 and count 3 passes "3",
    // then "12".
    if (goal->first <= UNLOCK_NEW_PLANE_LEVEL) {
      goalText->SetText(engine::Localization::Get(row.task_info));
    } else {
      LanguageStrUtil::SetText(*goalText, std::to_string(goal->second), std::to_string(goal->first));
    }
    return;
  }
  const std::string& name = row.task_name;
  if (name == Names::GET_PLANE) {
    ShowProgress(Ratio(progress, completeCondition), Share(progress, completeCondition));
    const auto levelAndCount = MSTaskTables::Pair(row.task_complete_condition);
    if (goalText != nullptr && levelAndCount) {
      LanguageStrUtil::SetText(*goalText, std::to_string(completeCondition), std::to_string(levelAndCount->first));
    }
  } else if (name == Names::PER_PROFIT_SEC || name == Names::TOTAL_EARNINGS) {
    // Coin chains compare the board's present income or total with the goal, not
    // task_current_progress. If there is no MoneyManager, `current` keeps its initial value.
    BigNumber current;
    if (name == Names::PER_PROFIT_SEC) {
      current.SetNumber(CalculateMoneyUtil::GetTotalProfitPerSec());
    } else if (MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) {
      current.SetNumber(money->TotalUserMoney());
    }
    BigNumber goal;
    goal.SetNumber(completeConNumber);
    const float share = reached ? 1.0f : CoinShare(current, goal);
    const std::string goalString = goal.ToString();
    // At a full bar the goal stands on both sides, so 5,000K earned against 2,000K reads as 2,000K
    // of 2,000K.
    const BigNumber& shown = share >= 1.0f ? goal : current;
    ShowProgress(CoinRatio(shown, goal), share);
    if (goalText != nullptr) LanguageStrUtil::SetText(*goalText, goalString);
  } else if (IsCardTask(name)) {
    ShowProgress(Ratio(progress, completeCondition), Share(progress, completeCondition));
    if (goalText != nullptr) LanguageStrUtil::SetText(*goalText, std::to_string(completeCondition));
  } else if (name == Names::RANK_GLORY) {
    // A rank is reached or not, so the ratio and bar follow the status; completeCondition goes
    // only into the text.
    ShowProgress(reached ? "1/1" : "0/1", reached ? 1.0f : 0.0f);
    if (goalText != nullptr) LanguageStrUtil::SetText(*goalText, std::to_string(completeCondition));
  }
}

// The two parts are never shown together: a running or finished task has the description in place
// of the button.
void MSTaskItem::UpdateButton() {
  const bool claimable = taskModel.Status() == MSTaskStatus::onRewarding;
  widgets::Show(_ClaimBtn, claimable);
  widgets::Show(_DiscripObj, !claimable);
}

void MSTaskItem::InitRewardSpr() {
  engine::Sprite* icon = _RrewardSpr.Get();
  if (icon == nullptr || !InfoModel) return;
  ResourcePool& pool = ResourcePool::Instance();
  const std::int32_t type = InfoModel->reward_type;
  switch (static_cast<MSTaskRewardType>(type)) {
    case MSTaskRewardType::box_1:
    case MSTaskRewardType::box_2:
    case MSTaskRewardType::box_3:
      if (auto atlas = pool.LoadMainSceneAtlas("SuppliesAtlas")) icon->SetAtlas(atlas);
      // The raw reward_type is the number in the sprite name, so the values of the three box types
      // must match the sprites in the atlas.
      icon->SetSpriteName("Airdrop/Box_" + std::to_string(type));
      icon->SetSize({140, 122});
      break;
    case MSTaskRewardType::coins:
      if (auto atlas = pool.LoadAtlas("OpenBoxDiffAtlas")) icon->SetAtlas(atlas);
      icon->SetSpriteName("Coins_dis");
      icon->SetSize({128, 122});
      break;
    case MSTaskRewardType::medal:
      if (auto atlas = pool.LoadAtlas("ObtainAtlas")) icon->SetAtlas(atlas);
      icon->SetSpriteName("medal");
      icon->SetSize({113, 122});
      break;
    case MSTaskRewardType::card:
      // Loads no atlas of its own and so depends on the one InitView has just given the line's
      // sprites, also when the line is refilled.
      icon->SetSpriteName("card");
      icon->SetSize({120, 102});
      break;
    case MSTaskRewardType::glory: {
      if (auto atlas = pool.LoadAtlas("BadgeAtlas")) icon->SetAtlas(atlas);
      // The badge number is the rewarded amount, so a rewardNum of 3 shows "badge3". A reward id
      // that cannot be read or finds no reward falls back to "badge1".
      const auto rewardId = MSTaskTables::Leading(InfoModel->reward_ID);
      const auto roll = rewardId ? MedalSystemRewardInfoController().GetRewardInfoModel(static_cast<int>(*rewardId))
                                 : std::nullopt;
      icon->SetSpriteName("badge" + std::to_string(roll ? roll->rewardNum : 1));
      icon->SetSize({132, 118});
      break;
    }
    default:
      break;
  }
}

void MSTaskItem::GetQuestReward() {
  SoundManager::Instance().PlayButtonClip();
  EventLogger::LogEventByScene("get_airdrop_from", "action", "quest");
  GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::ClickMedalHighBox_1), true, false);
  MSTaskManager& tasks = MSTaskManager::Instance();
  // The callbacks hold a reference that they test first, so a line destroyed in the meantime is
  // skipped.
  engine::Ref<MSTaskItem> self(this);
  if (isInDailyTask) {
    if (tasks.dailyTaskController) {
      tasks.GetDailyReward(taskModel, [self](bool claimDailyTask) {
        if (MSTaskItem* item = self.Get()) item->ClaimDailyTask(claimDailyTask);
      });
    }
  } else if (tasks.achieveTaskController) {
    tasks.GetAchieveReward(taskModel, [self](std::optional<MSTaskSaveModel> newTask) {
      if (MSTaskItem* item = self.Get()) item->CheckAchieveTask(std::move(newTask));
    });
  }
  // The claim changed the task on its list; the line shows it as it stands
  // now (a destroyed line goes at the end of the frame).
  for (const MSTaskSaveModel& task : isInDailyTask ? tasks.OnGoingDailyTaskItems() : tasks.OnGoingAcieveTaskItems()) {
    // Links of a chain share their unique type, so the row id is compared too. If the callback has
    // already refilled the line, taskModel is the next link and matches that one; with no match
    // the copy stays as it was.
    if (task.unique_type == taskModel.unique_type && task.task_current_id == taskModel.task_current_id) taskModel = task;
  }
  UpdateButton();
  UpdateLabel();
}

// Listeners are told while the line still exists, as Destroy takes effect at the end of the frame.
// A refused claim leaves the line in place.
void MSTaskItem::ClaimDailyTask(bool claimDailyTask) {
  if (!claimDailyTask) return;
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_COMPLETED_DAILY_TASK);
  engine::Destroy(gameObject());
}

// The same line is used for the next link, with no notification. With none, which also covers a
// next link still waiting for its plane level, the line goes.
void MSTaskItem::CheckAchieveTask(std::optional<MSTaskSaveModel> newTask) {
  if (newTask) {
    InitTaskItem(*newTask, false);
    return;
  }
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_COMPLETED_ACHIEVE_TASK);
  engine::Destroy(gameObject());
}

std::vector<std::uint32_t>& MSTaskItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_ADD_PROP_CARD);
  return notifyList;
}

void MSTaskItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_ADD_PROP_CARD) return;
  if (!isInDailyTask || taskModel.unique_type != MSTaskManager::DAILY_GET_CARDS_UNIQUE_TYPE) return;
  // taskModel is a copy and does not follow the list, so the fresh record is looked up and the
  // whole line filled again from it.
  for (const MSTaskSaveModel& task : MSTaskManager::Instance().OnGoingDailyTaskItems()) {
    if (task.unique_type == MSTaskManager::DAILY_GET_CARDS_UNIQUE_TYPE) {
      InitTaskItem(task, true);
      return;
    }
  }
}
