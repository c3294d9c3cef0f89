#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/tween/PathTween.h"
#include "ui/ItemViewBase.h"

class FreeBonusCounter;

// The flying free bonus (template "Item/FreeBonusItem", made under the main
// window's counter; the tutorial finds it by its name "FreeBonusItem(Clone)").
// It flies in from the top right, sways from side to side near the top of
// the screen and leaves after 30 s, or when tapped, which opens the free
// bonus window. The tutorial's bonus first crosses once on its own, is not
// tappable until it stops, and never times out.
//
// Parts by name: "_FlyItem" (the body, with the tilting TweenRotation
// "_UFORota"), "_UFOSpr", "_UFOFlameSpr", "_Boom" (the explosion particles).
class FreeBonusItem : public ItemViewBase {
 public:
  static constexpr float FREE_BONUS_DIAPEAR_TIME = 30.0f;
  static constexpr float PATH_TIME = 4.0f;
  static constexpr float PATH_TIME_DESTORY = 3.0f;
  static constexpr float ENTER_TIME = 2.0f;
  static constexpr float BOOM_TIME = 0.6f;
  static constexpr int ENTER_POINTS = 8;
  static constexpr int SWAY_POINTS = 6;
  // Where it comes from (local to the counter) and where it sways (world).
  static constexpr engine::Vec2 START_LOCAL{1040.0f, 440.0f};
  // The height of its flight keeps the bonus, sway included, below the
  // HUD's top rows (level star, coins, name plate, diamonds) over the top of
  // the runway.
  static constexpr engine::Vec2 RIGHT_END{0.35f, 0.46f};
  static constexpr engine::Vec2 LEFT_END{-0.35f, 0.46f};
  static constexpr engine::Vec2 GUIDE_START{0.45f, 0.46f};
  static constexpr engine::Vec2 LEAVE_END{-1.0f, 0.84f};

  void OnClickFreeBonus();
  // Leaves the screen once; later requests are ignored.
  void DestroyItem();

  bool IsInDestroy() const { return isInDestroy; }
  bool IsClicked() const { return isClicked; }
  bool IsGuideFreeBonus() const { return isGuideFreeBonus; }
  bool Tappable() const { return tappable; }
  // The path it is moving along now (none when standing still).
  const engine::PathTween* CurrentPath() const { return lastPath.get(); }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  void InitPathAnima();
  void StartMove(bool leftD);
  void GuideAnim();
  std::shared_ptr<engine::PathTween> MoveAlong(const std::vector<engine::Vec2>& points, float duration);
  void PlayTilt(bool forward);
  static FreeBonusCounter* Counter();
  engine::Routine PlayAnimation();
  engine::Routine DestroyFreeBonusItem();

  double startTime = 0.0;
  bool isInDestroy = false;
  bool isClicked = false;
  bool isLeft = false;
  bool isGuideFreeBonus = false;
  bool tappable = false;
  std::shared_ptr<engine::PathTween> doPath;
  std::shared_ptr<engine::PathTween> lastPath;
};
