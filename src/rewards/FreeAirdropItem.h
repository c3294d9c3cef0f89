#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdResult.h"
#include "ads/OrvoVideoAdType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "rewards/AirdropId.h"
#include "ui/ItemViewBase.h"

// The free box card of the supplies window's airdrop page: the daily box's
// claim button while it waits, then the video box's button, then a lock
// with the time until both come back, read again every second. Without a
// clock synced with the server it shows the lock without a time, and a tap
// on the lock says the network is not well.
//
// Parts by name below it: the claim button "BuyBtn_Dialy" (the supplies
// lesson points at it), "_VideoButton", "_LockObj" (its collider takes taps
// only while no countdown shows), "_CountDownLabel", "_TitleLabel",
// "_EarningFirstLabel", "_EarningSecondLabel", "_ClaimEffect". Template
// property "_AirDropId" (default "free_box").
class FreeAirdropItem : public ItemViewBase {
 public:
  static constexpr const char* FREE_MAX_EARNING_CARD = "9";
  static constexpr const char* FREE_MAX_EARNING_MEDAL = "25";
  static constexpr double TIME_INTERVAL = 1.0;
  static constexpr const char* CLAIM_BUTTON = "BuyBtn_Dialy";
  static constexpr const char* NETWORK_TOAST = "Network Is Not Well, Please Try Later";

  void ClickClaimBtn();
  void ClickVideoBtn();
  void ClickLockBtn();
  void PlayVideoInfo(const std::string& platform, const std::string& placementId);
  void HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& name, const std::string& placementId);
  void UpdateButton();

  std::int64_t CountDown() const { return countDown; }
  AirdropId Id() const { return _AirDropId; }

 protected:
  void ReadProperties(const engine::Json& props) override;
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  void GetReward(int index);
  void UpdateCountDown();

  AirdropId _AirDropId = AirdropId::free_box;
  engine::Ref<engine::GameObject> _ClaimButton;
  engine::Ref<engine::GameObject> _VideoButton;
  engine::Ref<engine::GameObject> _LockObj;
  engine::Ref<engine::Label> _CountDownLabel;
  engine::Ref<engine::Label> _TitleLabel;
  engine::Ref<engine::Label> _EarningFirstLabel;
  engine::Ref<engine::Label> _EarningSecondLabel;
  engine::Ref<engine::GameObject> _ClaimEffect;
  engine::Ref<engine::Collider> _LockBtnCollider;
  double currentTime = 0.0;
  std::int64_t countDown = 0;
  bool started = false;
};
