#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdResult.h"
#include "ads/OrvoVideoAdType.h"
#include "engine/routine/Routine.h"
#include "foundation/tables/SpinDataModel.h"
#include "ui/WindowBase.h"

class SpinDataManager;

// The spin wheel (WindowID_SpinView): six sectors, a free spin for a video
// (three a UTC day) and a spin for 5 diamonds at any time. A spin draws its
// sector at once (kept in the reward ledger with the spend or the used free
// spin), turns the wheel six turns backwards onto it in 5 s and shows the win
// in the reward window: time warps and diamonds are paid there, speed-ups,
// profit bonuses and gold boxes are queued and paid after the wheel closes.
// While the wheel turns a collider over the window swallows taps.
//
// Parts by name: "_FreeSpinButton", "_DiamondSpinButton", "_CloseBtn",
// "_Spin" (the turning wheel), "_Mask", "_CountDownLable",
// "_FreeSpinTimesLable", "_DiamondLabel", "_SpinItemPanel" (the sectors'
// labels "RewardLabel1".."RewardLabel6" and pictures "RewardSpr1"..
// "RewardSpr6"), "_SpinBoxColider", "_Legalobj", "_Normalobj", "_BoxSpr".
class SpinView : public WindowBase {
 public:
  static constexpr int DIAMOND_PRICE = 5;
  static constexpr const char* PROFIT_MULTIPLIER = "5";
  static constexpr float DIAMOND_BUTTON_X = 242.5f;
  static constexpr float TURN_DELAY = 0.2f;
  static constexpr float TURN_SECONDS = 5.0f;
  // Six full turns backwards.
  static constexpr float TURNS_DEGREES = 2160.0f;
  static constexpr int SPIN_INTRO_GUIDE = 26;

  void OnClickWatchAd();
  void OnClickDiamondBtn();
  void OnClickCloseBtn();

  // The angle of a sector at the pointer: (id - 1) x 60 degrees.
  static float SectorRotation(int sectorId);
  bool IsTurning() const;
  const SpinDataModel& CurrentSpin() const { return currentSpindataModel; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void UpdateCountLabel();
  void UpdateFreeSpinState();
  void InitView();
  void InitRewardLabelList();
  // Every frame, as the wheel turns: no sector's label reads upside down.
  void KeepRewardLabelsUpright();
  void OnVideoStart(const std::string& platform, const std::string& placementId);
  void HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& name,
                      const std::string& placementId);
  void MinusDiamondFail();
  void SpinWithDiamond();
  void SpinSlots();
  float GetRotation();
  void EarnReward();
  engine::Routine StartTurntableRotation(float rotation);
  void SetLabelText(const char* name, const std::string& text, bool spliced);
  static void LogShow(const std::string& action);
  static SpinDataManager* Spin();

  SpinDataModel currentSpindataModel;
  bool isVideoSpin = false;
  bool clickDimaondButton = false;
  // The drawn sector's ledger record until its result (0: no spin running).
  std::int64_t pendingSpinRecord = 0;
};
