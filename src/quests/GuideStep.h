#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "quests/GuideAnimType.h"
#include "quests/GuideID.h"

#include "quests/CustomNav.h"

// One step of the tutorial overlay: the component on a step object of the
// "GuideView" template (a tap hint, a drag hint or a story panel). It lets
// its controller prepare (GuideStart: find the target, place the hint's end
// points, hand out a plane), points the overlay's mask at the target and
// plays its hint; on close it opens the mask and lets the controller finish
// (GuideEnd) before it reports back. The three hint objects of the overlay
// ("GuideAnim/ClickAnim", "GuideAnim/DragAnim", "GuideAnim/IntroAnim") are
// shared by every step of their kind.
//
// Template fields: "iD" (step id, number or _GuideID name), "_MaskCircleSize",
// "_GuidePanelDepth", "_GuideSortOrder", "_TargetCenter" (path of an object
// below the step object, or empty: the step object itself).
class GuideStep : public engine::Component {
 public:
  static constexpr float MAX_CENTER_CIRCLE_MASK_RADIUS = 2000.0f;
  static constexpr const char* FULL_TARGET_CENTER = "GuideMask/FullTargetCenter";

  // What a controller runs before the step shows and after it closed; the
  // step waits until the returned routine ends.
  using GuideItemStartHandler = std::function<engine::Routine(engine::GameObject& sender, int guideID)>;
  using GuideItemEndHandler = std::function<engine::Routine(engine::GameObject& sender, int guideID)>;

  std::vector<GuideItemStartHandler> _GuideItemStart;
  std::vector<GuideItemEndHandler> _GuideItemEnd;

  float _MaskCircleSize = 170.0f;
  int _GuidePanelDepth = 100;
  int _GuideSortOrder = 30;
  engine::Ref<engine::GameObject> _TargetCenter;

  int ID() const { return iD; }
  void SetID(int id) { iD = id; }
  GuideAnimType _AnimType() const { return animType; }
  void Set_AnimType(GuideAnimType type) { animType = type; }
  engine::GameObject* AnimObj() const { return animObj.Get(); }
  engine::GameObject* ViewObj() const { return viewObj.Get(); }
  CustomNav* Mask() const { return _GuideMask.Get(); }

  // Shows the step: the controller's GuideStart runs at once up to its
  // first wait, then the funnel event is sent. Nothing happens without the
  // overlay, the hint object or the mask; `onStartEnded` is then never
  // called.
  void PlayAnim(std::function<void()> onStartEnded);
  // The same show with the given objects, without the funnel event.
  void PlayAnim(engine::GameObject& anim, CustomNav& mask, std::function<void()> onStartEnded);
  // Closes the step. Immediately: `closeEnded` is called at once and every
  // routine of the step stops (its preparation included, even the one on
  // the call stack); the hint's stop and the controller's GuideEnd do not
  // run. Otherwise, without a hint object, nothing more happens.
  void CloseAnim(std::function<void()> closeEnded, bool isImmediately);
  // Stops whatever the step still plays and resets its hint, calling
  // nobody back (the sequencer moved to another group).
  void Abandon();
  // The step shows its hole on a target that is no longer on screen: it was
  // destroyed (its window closed) or hidden.
  bool TargetGone() const;
  // Points the mask at the overlay's full-screen target, radius unchanged.
  void FullScreenMask();
  void EventLog() const;

  void ReadProperties(const engine::Json& props) override;

 protected:
  void Start() override;
  virtual void InitStep();
  // The kind's hint; calls `onStartEnded` once the hint object is visible.
  virtual engine::Routine PlayAnim(engine::GameObject& anim, std::function<void()> onStartEnded) = 0;
  // Stops the kind's hint.
  virtual void CloseAnim(engine::GameObject& /*anim*/) {}

  engine::Routine GuideItemStart(engine::GameObject& sender, int guideID);
  engine::Routine GuideItemEnd(engine::GameObject& sender, int guideID);

  int iD = -1;
  GuideAnimType animType = GuideAnimType::None;
  engine::Ref<CustomNav> _GuideMask;
  engine::Ref<engine::GameObject> viewObj;
  engine::Ref<engine::GameObject> animObj;

 private:
  engine::Routine DelayPlayGuideAnim(std::function<void()> onStartEnded);
  engine::Routine DelayCloseGuideAnim(std::function<void()> closeEnded);
  // The overlay above every window on screen while the step shows.
  void RaiseOverlay() const;
  void FindObjects();
  void StopControllers();

  std::string targetPath;
};
