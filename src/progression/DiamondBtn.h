#pragma once

#include <cstdint>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Label.h"
#include "ui/ItemViewBase.h"

// The diamond counter and the way into the diamond shop. It shows the
// account's diamonds as a plain integer. A gain announced by the ledger
// (CMD_PREPARE_ADD_USER_DIAMOND, then CMD_DIAMOND_CHANGED) bumps the icon,
// plays a burst and counts the number up: in about 20 steps of 0.06 s for
// 20 diamonds or more, one by one below that; the icon tween's end writes the
// final count. A diamond purchase (CMD_PURCHASE_DIAMOND_ITEM) starts that
// animation 1.02 s late, with the count read at the notification. Any other
// change is written at once. The copy in the plane shop ("isInPlaneShop")
// writes every change at once before animating.
//
// Children by name: "DiamondIcon" (TweenScale), "DiamondNum" (Label),
// "BoomPar" (ParticleSystem); the tappable button is this object.
class DiamondBtn : public ItemViewBase {
 public:
  static constexpr float BUY_DIAMOND_DELAY = 1.02f;
  static constexpr float COUNT_STEP_SECONDS = 0.06f;
  static constexpr int COUNT_STEPS = 20;
  static constexpr const char* DIAMOND_ICON = "DiamondIcon";
  static constexpr const char* DIAMOND_NUM = "DiamondNum";
  static constexpr const char* BOOM_PAR = "BoomPar";

  bool isInPlaneShop = false;

  void OnClickDiamond();
  void ShowAnim(int num);
  engine::Label* DiamondNum() const { return _DiamondNum.Get(); }

  void ReadProperties(const engine::Json& props) override;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void SetCount(int count);
  void OnDiamondChanged();
  engine::Routine BuyDiamondLater(int num);
  engine::Routine PlayIcon();
  engine::Routine AnimateDiamondText(int num);

  engine::Ref<engine::GameObject> _DiamondBtn;
  engine::Ref<engine::Label> _DiamondNum;
  engine::Ref<engine::TweenScale> _DiamondIconScale;
  engine::Ref<engine::ParticleSystem> _BoomPar;
  bool playDiamondAnim = false;
  bool isBuyDiamond = false;
  engine::RoutineHandle countUp;
};
