#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/routine/Routine.h"
#include "ui/WindowBase.h"

class WeakGuideManager;

// The idle hint (WindowID_WeakGuideView, a fixed-layer window opened by
// WeakGuideManager): a hand that drags a plane onto its equal (merge), drags
// a parked plane towards the track (launch) or taps the buy button (buy), in
// that order of preference, with a highlight circle on the target. With
// nothing to hint it closes itself after 0.1 s; a shake, or a plane added
// once buying has become impossible, closes it the same way.
//
// Template: "_Hand" (a sprite with a TweenPosition, a TweenAlpha and a
// TweenScale; the TweenPosition's "to" is the launch hint's end point) and
// "_Circle" (a sprite with a TweenAlpha and a TweenScale), both children of
// one parent; fields "_HandOffset" and "_CircleOffset" ([x, y], added to a
// target point).
class WeakGuideView : public WindowBase {
 public:
  static constexpr const char* AIRPORT_NAME = "Airport";
  static constexpr const char* BUY_PLANE_BTN_NAME = "BuyPlaneBtn";
  static constexpr float CLOSE_DELAY = 0.1f;

  engine::Vec2 _HandOffset{};
  engine::Vec2 _CircleOffset{};

  // What the hint shows, once chosen.
  enum class Hint { None, Merge, Launch, Buy };
  Hint ShownHint() const { return shownHint; }
  engine::Vec2 BuyPlaneBtnPos() const { return _BuyPlaneBtnPos; }

  void ReadProperties(const engine::Json& props) override;

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void CheckGuideInit();
  // The merge and launch hints: false when the board or a cell is missing.
  bool PlaceMergeHint(int fromCell, int toCell);
  bool PlaceLaunchHint(int cell);
  void PlaceBuyHint();
  void ShowHand(bool drag);
  // An object's point in the local space of the hand's parent.
  engine::Vec2 PointOf(engine::GameObject& object) const;
  // The board cell's object, or null.
  static engine::GameObject* CellObject(int cell);

  engine::Routine GuideDragAnima();
  engine::Routine GuideClickAnima();
  engine::Routine DelayCloseWindow(float seconds);
  void ShowCircleAnima();
  void CloseCircleAnima();

  engine::GameObject* Hand() const { return GetObject("_Hand"); }
  engine::GameObject* Circle() const { return GetObject("_Circle"); }

  engine::Ref<WeakGuideManager> weakGuideManager;
  engine::Vec2 _BuyPlaneBtnPos{};
  Hint shownHint = Hint::None;
  bool closing = false;
};
