#include <gtest/gtest.h>

#include <string>

#include "MainScreenFixture.h"
#include "engine/prefs/Prefs.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "progression/EntranceHelper.h"
#include "quests/MSTaskManager.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"

namespace {

using main_screen_testing::MainScreenFixture;
using Varkel::WindowID;

// The real game on a new install whose main board has reached plane level
// 10, where the daily tasks open: a task made claimable by its reports and
// claimed as the quest window claims it.
class MSTaskClaimGameTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(10);
    NativeDataManager::Instance().SetMaxPlaneLevelEverShow(10);
    StartGame();
  }
  // The first drawn task of a kind counted by amount, reported to its goal.
  static MSTaskSaveModel ClaimableDaily() {
    MSTaskManager& tasks = MSTaskManager::Instance();
    for (MSTaskSaveModel& task : tasks.OnGoingDailyTaskItems()) {
      if (task.unique_type == MSTaskManager::DAILY_GET_PLANE_UNIQUE_TYPE) continue;
      tasks.dailyTaskController->OnDoingDailyTask(task.unique_type, 1000);
      return task;
    }
    ADD_FAILURE() << "no daily task";
    return {};
  }
};

TEST_F(MSTaskClaimGameTest, AClaimOpensItsRewardWindowAndAKillAfterItKeepsBothClaimAndReward) {
  const MSTaskSaveModel task = ClaimableDaily();
  ASSERT_EQ(MSTaskManager::Instance().DailyTasksOnRewardingCount(), 1);
  const auto row = MSTaskManager::Instance().dailyTaskController->GetTaskConfigByID(task.task_current_id);
  ASSERT_NE(row, nullptr);
  const bool box = row->reward_ID.find(';') != std::string::npos;

  bool removed = false;
  MSTaskManager::Instance().GetDailyReward(task, [&removed](bool claimed) { removed = claimed; });

  EXPECT_TRUE(removed);
  EXPECT_EQ(MSTaskManager::Instance().DailyTasksOnRewardingCount(), 0);
  EXPECT_EQ(EntranceHelper::OpenAirdropEntrance, OpenAirdropEntrance::complete_dailyquests);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(box ? WindowID::WindowID_OpenBoxView : WindowID::WindowID_ObtainTipViw) ||
              !GameUIUtils::WindowsQueue().empty())
      << "several ids open the box window, one the reward window";

  engine::Prefs::SimulateKillAndRestart();

  EXPECT_NE(NativeDataManager::Instance().MSOnGoingDailyTaskItemStr().find(R"("task_status":2)"), std::string::npos)
      << "the claim reached the disk";
  EXPECT_FALSE(PendingRewardLedger::Instance().Records().empty()) << "and so did its reward, paid at the next start";
}

}  // namespace
