#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "quests/CutScenesModel.h"
#include "ui/WindowBase.h"

// The cut scene (WindowID_CutScenesView, a queued pop-up): a short scene that
// announces a bonus, a speed boost (the speed picture and the speed sound)
// or coins or a box (that picture and the bonus sound), and closes itself
// 2.2 s after it opened. Diamonds that the speed-up lesson granted while it
// was on screen (CMD_GOT_DIAMOND_FROM_GUIDE) are handed to the
// reward-obtained window as it closes; diamonds sent after it closed are
// not its business.
//
// Template objects: "_SpeedSprite", "_BoxProfitSprite" (sprites) and
// "_CutSceneLabel" (a label with a UILocalize).
class CutScenesView : public WindowBase {
 public:
  static constexpr const char* CUTSCENE_LABEL_KEY = "CutScenesView/CutScenesAnima/panel/captain/CutSecenLabel_";
  static constexpr float SHOW_TIME = 2.2f;

  bool IsPlayRewardDiamond() const { return isPlayRewardDiamond; }
  int RewardDiamondCount() const { return rewardDiamondCount; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  engine::Routine CloseLater();

  std::shared_ptr<CutScenesModel> cutScenesModel;
  bool isPlayRewardDiamond = false;
  int rewardDiamondCount = 0;
};
