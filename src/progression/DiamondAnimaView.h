#pragma once

#include <memory>

#include "engine/anim/AnimationEvent.h"
#include "engine/routine/Routine.h"
#include "progression/DiamondAnimModel.h"
#include "ui/WindowBase.h"

// A shower of diamonds (WindowID_DiamondAnimaView, a queued effect window)
// that grants the diamonds of its DiamondAnimModel when they land and closes
// itself 2 s after it opened. The landing moment is the "AddUserDiamond"
// event of the clip on the window's root. A window that ends before that
// moment (closed early, or cleared with every window) grants at its end, and
// a request dropped from the queue by a close-all grants there
// (GrantDiamonds); each model grants once. Opened without a model it plays
// and grants nothing: the opener has granted already.
//
// Over a pop-up window, unless one of the shop-like windows (diamond shop,
// quests, lady-user offer, spin, plane shop, stars, event shop, club) is on
// screen, it sorts one above the highest pop-up so the shower is seen.
class DiamondAnimaView : public WindowBase, public engine::AnimationEventReceiver {
 public:
  static constexpr float SHOW_SECONDS = 2.0f;
  static constexpr const char* ADD_USER_DIAMOND = "AddUserDiamond";
  static constexpr const char* GUIDE_SPEED_UP = "GuideSpeedUp";

  // The grant, once per model; the diamond counter then counts up.
  static void GrantDiamonds(DiamondAnimModel& model);

  // The landing moment (from the clip).
  void AddUserDiamond();
  bool OnAnimationEvent(const engine::AnimationEvent& event) override;

  const std::shared_ptr<DiamondAnimModel>& AnimaModel() const { return animaModel; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  void SortAbovePopUps();
  engine::Routine CloseLater();

  std::shared_ptr<DiamondAnimModel> animaModel;
};
