#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Collider.h"
#include "ui/ItemViewBase.h"

// The experience star of a plane item's "Plane" group: when the unlock
// window closes, the board asks the last merge target to send its star to
// the main window's "LevelIcon". The sparkle of the merge (MERGE_PLANE_STAR)
// and the star's trail (EXP_PAR) play while the star (EXP_STAR, a world-space
// TweenPosition) flies; 0.2 s after it lands the experience change is
// announced (CMD_EXP_CHANGED) and, when a level-up arrived meanwhile, the
// level-up window is asked for (CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM).
//
// The flag of a pending level-up is set by CMD_LEVEL_UP and cleared by the
// landing of any star (CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM), so of several
// stars in flight only the first to land asks for the window.
//
// HideAnimator is an event of the plane's merge clip: it gives the flying
// plane (FLY_PLANE) its collider and full size back.
class ExpAnimaBehaviour : public ItemViewBase, public engine::AnimationEventReceiver {
 public:
  static constexpr float kSettleSeconds = 0.2f;
  static constexpr const char* MERGE_PLANE_STAR = "MergePlaneStar";
  static constexpr const char* EXP_STAR = "ExpStar";
  static constexpr const char* EXP_PAR = "ExpPar";
  static constexpr const char* FLY_PLANE = "PlaneItemFly";
  static constexpr const char* LEVEL_ICON = "LevelIcon";

  void StartExpAnim();
  void HideAnimator();
  bool LevelUpPending() const { return levelUp; }
  bool Flying() const { return flying; }

  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void Bind();
  engine::Routine Fly();
  engine::Routine RestoreCollider();

  engine::Ref<engine::ParticleSystem> _MergePlaneStar;
  engine::Ref<engine::TweenPosition> _ExpTweenPos;
  engine::Ref<engine::ParticleSystem> _ExpPar;
  engine::Ref<engine::Collider> _FlyPlaneBoxColider;
  bool bound = false;
  bool levelUp = false;
  bool flying = false;
};
