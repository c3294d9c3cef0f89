#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/BigNumber.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "foundation/tables/MSTaskInfoModel.h"
#include "quests/MSTaskSaveModel.h"
#include "ui/ItemViewBase.h"
#include "ui/UILocalize.h"

// One line of the quest window: a daily task or the current link of an
// achievement chain, with its title, progress bar and label, goal text,
// reward icon and the claim button (shown instead of the goal text while the
// reward waits). A claim goes to the task's controller; a daily line and an
// achievement line whose chain ended are destroyed (at the end of the frame),
// an achievement line with a next link shows that link.
//
// Parts by name below it: "_TaskName", "_TaskDiscrip", "_TaskProgress",
// "_ClaimBtn", "_DiscripObj", "_RrewardSpr", "_TaskProgressSlider" (its
// fill "Foreground"); every sprite of the line follows the board's atlases.
class MSTaskItem : public ItemViewBase {
 public:
  static constexpr const char* PROGRESS_STRING = "/";
  static constexpr int UNLOCK_NEW_PLANE_LEVEL = 17;
  static constexpr const char* GOAL_KEY_ROOT = "SplitStr/MSTask_";

  // Binds the line to a task and draws it.
  void InitTaskItem(const MSTaskSaveModel& taskSaveModel, bool isDailyTask);
  void GetQuestReward();
  void ClaimDailyTask(bool claimDailyTask);
  void CheckAchieveTask(std::optional<MSTaskSaveModel> newTask);

  const MSTaskSaveModel& TaskModel() const { return taskModel; }
  bool IsInDailyTask() const { return isInDailyTask; }

 protected:
  void OnItemStart() override {}
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void BindParts();
  void InitData();
  void InitView();
  void UpdateLabel();
  void UpdateButton();
  void InitRewardSpr();
  // The progress label, the bar (0..1) and the goal text.
  void ShowProgress(const std::string& progress, float bar);

  engine::Ref<engine::Label> _TaskName;
  engine::Ref<engine::Label> _TaskDiscrip;
  engine::Ref<engine::Label> _TaskProgress;
  engine::Ref<engine::GameObject> _ClaimBtn;
  engine::Ref<engine::GameObject> _DiscripObj;
  engine::Ref<engine::Sprite> _RrewardSpr;
  engine::Ref<engine::ProgressBar> _TaskProgressSlider;
  std::vector<engine::Ref<engine::Sprite>> _SprList;
  engine::Ref<UILocalize> _TaskNameLocal;
  engine::Ref<UILocalize> _TaskDiscripLocal;
  bool bound = false;

  MSTaskSaveModel taskModel;
  std::shared_ptr<const MSTaskInfoModel> InfoModel;
  bool isInDailyTask = false;
  std::int32_t completeCondition = 0;
  BigNumber completeConNumber;
};
