/*
 * Routes the game's progress reports to two task controllers and answers the quest window's
 * questions from them. A daily report passes the unlock gate in DailyReports and reaches its
 * controller under a "type|subtype" key; an achievement report needs only an existing controller.
 * Claims and list queries skip the gate as well. While a controller is absent, claims do nothing
 * and the queries that need it give a neutral answer: an empty list, 0 or null.
 */
#include "quests/MSTaskManager.h"

#include "board/GameStateManager.h"
#include "foundation/TimeUtils.h"
#include "foundation/save/NativeDataManager.h"

// Replaces both controllers, so a raw controller pointer or a list reference taken earlier must
// not be used after this call. Each controller receives its own set of tables, whose rows are
// shared.
void MSTaskManager::InitTaskManger() {
  dailyTaskController = std::make_shared<MSDailyTaskController>(MSTaskTables::OfBoard());
  achieveTaskController = std::make_shared<MSAchieveTaskController>(MSTaskTables::OfBoard());
}

// The gate is read anew for each report, so daily counting starts as soon as the unlock holds,
// without a rebuild. The pointer is borrowed; dailyTaskController keeps ownership.
MSDailyTaskController* MSTaskManager::DailyReports() const {
  if (!dailyTaskController || !GameStateManager::Instance().IsNewMSTaskUnlocked()) return nullptr;
  return dailyTaskController.get();
}

// Subtype 4 becomes the key "1|4". The subtype numbers passed in below are the second half of a
// saved task's unique_type, so changing one cuts the report off from its rows and from tasks
// already saved.
void MSTaskManager::Daily(std::int32_t subtype, std::int32_t amount) {
  if (MSDailyTaskController* daily = DailyReports()) {
    daily->OnDoingDailyTask(std::to_string(DAILY_TYPE) + UNIQUE_TYPE_SEPARATOR + std::to_string(subtype), amount);
  }
}

// Costs nothing but a check unless recording is on. A comma goes in front of an argument unless
// the text still ends in the opening bracket: 3 and 12 grow "F(" to "F(3", then "F(3,12", then
// "F(3,12)".
void MSTaskManager::Note(const char* call, std::initializer_list<std::int64_t> arguments) {
  if (!recordedReports) return;
  std::string text = std::string(call) + "(";
  for (std::int64_t argument : arguments) text += (text.back() == '(' ? "" : ",") + std::to_string(argument);
  recordedReports->push_back(text + ")");
}

// Note comes before the gate here and in the reports below, so a recording also holds daily
// reports that are dropped because the tasks are still locked.
void MSTaskManager::MSDoDailyMergeTask() {
  Note("MSDoDailyMergeTask");
  Daily(1, 1);
}
void MSTaskManager::MSDoDailyGetCardTask(std::int32_t cardNumber) {
  Note("MSDoDailyGetCardTask", {cardNumber});
  Daily(2, cardNumber);
}
void MSTaskManager::MSDoDailyUpgradeCardTask() {
  Note("MSDoDailyUpgradeCardTask");
  Daily(3, 1);
}
void MSTaskManager::MSDoDailyCostDimaondTask(std::int32_t diamondNumber) {
  Note("MSDoDailyCostDimaondTask", {diamondNumber});
  Daily(4, diamondNumber);
}
void MSTaskManager::MSDoDailyBuyPlaneInShopTask() {
  Note("MSDoDailyBuyPlaneInShopTask");
  Daily(6, 1);
}
void MSTaskManager::MSDoGetSpeedUpTask() {
  Note("MSDoGetSpeedUpTask");
  Daily(11, 1);
}
void MSTaskManager::MSDoGetFreeBonusRewardTask() {
  Note("MSDoGetFreeBonusRewardTask");
  Daily(12, 1);
}
void MSTaskManager::MSDoGetSpinRewardTask() {
  Note("MSDoGetSpinRewardTask");
  Daily(13, 1);
}
void MSTaskManager::MSDoGetVideoPlaneTask() {
  Note("MSDoGetVideoPlaneTask");
  Daily(14, 1);
}
void MSTaskManager::MSDoFreeUpgradePlaneTask() {
  Note("MSDoFreeUpgradePlaneTask");
  Daily(15, 1);
}

// Bypasses Daily because the number is a plane level and not an amount: level 8 is one plane of
// that level, not eight steps.
void MSTaskManager::MSDoDailyGetNewPlaneTask(std::int32_t planeLevel) {
  Note("MSDoDailyGetNewPlaneTask", {planeLevel});
  if (MSDailyTaskController* daily = DailyReports()) daily->OnDoingDailyGetPlaneTask(DAILY_GET_PLANE_UNIQUE_TYPE, planeLevel);
}

void MSTaskManager::MSDoAchieveGetPlaneTask(std::int32_t planelevel) {
  Note("MSDoAchieveGetPlaneTask", {planelevel});
  if (achieveTaskController) achieveTaskController->OnNewPlaneCreated(planelevel);
}

// Three card types lead to an achievement entry point. A level-up of another type is recorded but
// changes no task.
void MSTaskManager::MSDoAchieveCardLevelUpTask(PropType propType, std::int32_t cardLevel) {
  Note("MSDoAchieveCardLevelUpTask", {static_cast<std::int64_t>(propType), cardLevel});
  if (!achieveTaskController) return;
  switch (propType) {
    case PropType::TrackProfitUp:
      achieveTaskController->TrackCardLevelUp(cardLevel);
      break;
    case PropType::PlaneDiscount:
      achieveTaskController->DiscountCardLevelUp(cardLevel);
      break;
    case PropType::OfflineTimeUp:
      achieveTaskController->OfflineCardLevelUp(cardLevel);
      break;
    default:
      break;
  }
}

// Carries no value: the controller is told only that the profit changed.
void MSTaskManager::MSDoAchieveTotalProfitPerSecTask() {
  if (achieveTaskController) achieveTaskController->TotalProfitPerSecChange();
}

void MSTaskManager::MSDoAchieveTotalEarningsTask() {
  if (achieveTaskController) achieveTaskController->TotalEarningsChange();
}

void MSTaskManager::MSDoAchieveRankTask(RankType rankType, std::int64_t rank, std::int64_t totalPlayCount) {
  Note("MSDoAchieveRankTask", {static_cast<std::int64_t>(rankType), rank, totalPlayCount});
  if (achieveTaskController) achieveTaskController->OnRankUpdate(static_cast<std::int32_t>(rankType), rank, totalPlayCount);
}

void MSTaskManager::OnMaxPlaneLevelChange(std::int32_t nowPlanelevel) {
  Note("OnMaxPlaneLevelChange", {nowPlanelevel});
  if (achieveTaskController) achieveTaskController->OnMaxPlaneLevelChanged(nowPlanelevel);
}

// Without a controller the callback is not called, so a caller can't count on it to finish its own
// work.
void MSTaskManager::GetDailyReward(const MSTaskSaveModel& claimedTaskItem,
                                   const MSDailyTaskController::ClaimCallback& callback) {
  if (dailyTaskController) dailyTaskController->GetDailyReward(claimedTaskItem, callback);
}

void MSTaskManager::GetAchieveReward(const MSTaskSaveModel& claimedTaskItem,
                                     const MSAchieveTaskController::NewTaskCallback& onNewTaskCallback) {
  if (achieveTaskController) achieveTaskController->GetAchieveReward(claimedTaskItem, onNewTaskCallback);
}

// Hands out the controller's own list: sorting it, as the quest window does, reorders the list
// itself. The fallback noTasks is shared with the achievement getter and must stay empty, or its
// entries would appear in both.
std::vector<MSTaskSaveModel>& MSTaskManager::OnGoingDailyTaskItems() {
  return dailyTaskController ? dailyTaskController->OnGoingDailyTaskItems() : noTasks;
}

std::vector<MSTaskSaveModel>& MSTaskManager::OnGoingAcieveTaskItems() {
  return achieveTaskController ? achieveTaskController->OnGoingAcieveTaskItems() : noTasks;
}

std::int32_t MSTaskManager::DailyTasksOnRewardingCount() const {
  return dailyTaskController ? dailyTaskController->MsDailyTasksCompleteMessageCount() : 0;
}

std::int32_t MSTaskManager::AchieveTasksOnRewardingCount() const {
  return achieveTaskController ? achieveTaskController->MsAchieveTasksCompleteMessageCount() : 0;
}

std::string MSTaskManager::MSDailyGetPlaneTaskComCondition() const {
  return NativeDataManager::Instance().MSDailyTaskGetPlaneCompleteCondition();
}

// Daily task ids are looked up here too, through the achievement controller. That works because
// both controllers are built from the same board's tables.
std::shared_ptr<const MSTaskInfoModel> MSTaskManager::GetTaskConfigByID(std::int32_t taskID) const {
  return achieveTaskController ? achieveTaskController->GetTaskConfigByID(taskID) : nullptr;
}

// A result of 0 can mean that there is no controller, not a goal of zero.
std::int32_t MSTaskManager::AchievePlaneTaskNeedCondition(const MSTaskInfoModel& infoModel) const {
  return achieveTaskController ? achieveTaskController->AchievePlaneTaskNeedNum(infoModel) : 0;
}

BigNumber MSTaskManager::AchieveEarningsTaskNeedCondition(const MSTaskInfoModel& infoModel) const {
  return achieveTaskController ? achieveTaskController->AchieveEaingsTaskNeedNum(infoModel) : BigNumber();
}

// The day check comes first and can change the daily list, so don't hold references to its
// elements across this call. With both clocks agreeing on 23:59:30 UTC the result is 30.
std::int64_t MSTaskManager::DailyTaskRefreshCountDown() {
  if (dailyTaskController) dailyTaskController->CheckDailyTask();
  return Varkel::TimeUtils::GetTomorrowBeginUTCSconds() - GameStateManager::Instance().CurrentUTCTimeSeconds();
}
