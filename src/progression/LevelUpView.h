#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "progression/LevelUpController.h"
#include "ui/WindowBase.h"

namespace engine {
class Label;
}

// The level-up window (template "LevelUpView"): what the level just reached
// brought (coins, an apron cell, a track slot, diamonds; granted already
// when the level was reached) and, in the main scene, a bar of the next
// diamond milestones. The rewards pop in one after the other once the third
// step of the opening animation ends; the close button follows. Closing it
// plays the coin and diamond showers of what was granted, posts
// CMD_CLOSE_LEVEL_UP_VIEW and closes the window.
class LevelUpView : public WindowBase {
 public:
  static constexpr const char* LEVEL = "lv.";
  static constexpr float ScaleAnimaDelay = 0.2f;
  static constexpr int kOpenTweenIndexOfRewards = 2;

  static constexpr const char* REWARD_MONEY = "RewardMoney";
  static constexpr const char* REWARD_PARKING = "RewardParking";
  static constexpr const char* REWARD_TRACK = "RewardTrack";
  static constexpr const char* REWARD_DIAMOND = "RewardDiamond";
  static constexpr const char* CLOSE_BUTTON = "CloseButton";
  static constexpr const char* CLOSE_LABEL = "TAP TO CLAIM";

  // The x of each reward and the close button's delay, by reward count
  // (0 to 4).
  static std::vector<float> RewardPositions(std::size_t count);
  static float CloseButtonDelay(std::size_t count);

  // Milestone levels: 1, then every level with diamonds, in table order.
  static std::vector<int> RewardDiamondLevels(CSVModelManager& tables);

  // The milestone bar for level L of a table of `rows` levels, milestones m.
  struct MilestoneBar {
    // false: the bar is hidden (the list ends before L).
    bool shown = true;
    // false: the bar keeps its template layout (fewer than four milestones,
    // or the top level, where only the value is set, to 0).
    bool laidOut = false;
    std::vector<std::string> labels;
    float point2X = 0.0f;
    float point3X = 0.0f;
    bool claimed2 = false;
    bool claimed3 = false;
    bool current2 = false;
    bool current3 = false;
    bool current4 = false;
    float value = 0.0f;
    bool setsValue = false;
  };
  static MilestoneBar LayOutMilestones(const std::vector<int>& m, int level, int rows);

  // The user level the last opened level-up window showed (0 before any).
  static int LastShownLevel();

  const LevelUpRewardModel& RewardModel() const { return levelUpController.RewardModel(); }
  const std::vector<engine::Ref<engine::GameObject>>& RewardList() const { return rewardListGo; }
  void OnClickClose();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void ShowOpenWindowAnima() override;

 private:
  void InitToShowList();
  void InitRewardDiamondList();
  void InitView();
  void InitPointLabel();
  void RewardAnima();
  engine::Routine PopIn(engine::Ref<engine::GameObject> reward, float delay);
  void SetLabel(const char* name, const std::string& text);
  void Show(const char* name, bool shown);

  LevelUpController levelUpController;
  std::vector<engine::Ref<engine::GameObject>> rewardListGo;
  std::vector<int> rewardDiamondLevel;
  int level = 1;
  bool rewardsShown = false;
  bool closed = false;
};
