#pragma once

#include <memory>
#include <string>

#include "ads/AdResult.h"
#include "ads/OrvoVideoAdType.h"
#include "rewards/FreeBonusController.h"
#include "ui/BaseWindowContextData.h"
#include "ui/WindowBase.h"

// The free bonus window (WindowID_FreeBonusView), opened by a tap on the
// flying bonus: the offer of a new FreeBonusController, a profit multiplier
// or a gold box of four planes, taken for a video or 3 diamonds. Taking it
// plays the cut scene, closes the window, grants the bonus and counts the
// daily task, all in the frame of the spend or the video's success. In the
// tutorial's window the video button takes a gold box for free.
//
// Parts by name: "_Profit", "_Box", "_Rate", "_DiamondCost",
// "_Button_Video_Get", "_Button_Diamond_Get", "_Button_Quit", "_Mask",
// "_CoinSprite", "_UFOSprite", "_BoxSprite", "_BoxTopSprite", "_Legalobj",
// "_Normalobj".
class FreeBonusView : public WindowBase {
 public:
  // Its presence as the opening record marks the tutorial's window.
  class FreeBonusGuideContext : public BaseWindowContextData {};

  static constexpr int FREE_BONUS_COST_COUNT = 3;

  void OnClickGetIt();
  void OnClickDiamondGetIt();
  void OnClickQuit();

  const FreeBonusController* Controller() const { return freeBonusController.get(); }
  const std::string& RewardType() const { return rewardType; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  void SetGuideFreeBonus();
  void InitView();
  void PlayVideoInfo(const std::string& platform, const std::string& placementId);
  void HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& name, const std::string& placementId);
  void EarnReward();
  void EarnDiamondReward();
  void Grant(bool isRewardFromAd);
  void OnCostDiamondFail();
  void ShowCutScene(bool profit);
  void ShowTakeButtons(bool shown);
  void SetLabel(const char* name, const std::string& text);
  bool IsProfitOffer() const;

  std::shared_ptr<FreeBonusController> freeBonusController;
  std::string rewardType = "money_multiple";
};
