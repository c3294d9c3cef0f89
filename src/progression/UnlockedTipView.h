#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/routine/Routine.h"
#include "progression/UnlockedTipContentData.h"
#include "ui/WindowBase.h"

// The tip that a feature has become available (WindowID_UnlockedTipView, a
// queued pop-up): the feature's picture with its glow and a caption. On
// close (its button or the mask) the picture shrinks and flies in 0.4 s to
// where the feature's button sits on the main screen, a burst plays there,
// the main screen is told which feature it was (CMD_CLOSE_UNLOCKED_TIP_VIEW
// with the type text) and the window closes 1.2 s later. The leaderboard tip
// also marks the rank tip as shown and lets the tutorial start its rank
// step, the quests tip (with the medal quests) the medal step. The event tip
// shows the picture of the running timed event; with none running, or for a
// type it does not know, the tip is empty and its close ends it at once.
// Its end always posts CMD_CLOSE_EVENT_TIP_VIEW.
//
// Objects by name: "Mask", "LabelScale" (caption), "CloseBtn",
// "EndParticle", and per feature its content, glow and end marker
// ("ContentRank", "RankEffect", "RankEndPos", ...; the event has one content
// and glow per event scene and one end marker). End markers are siblings of
// the contents, so their local positions are where the pictures fly.
class UnlockedTipView : public WindowBase {
 public:
  static constexpr const char* UNLOCK_EVENT = "unlock_event";
  static constexpr const char* UNLOCK_RANK = "unlock_rank";
  static constexpr const char* UNLOCK_QUESTS = "unlock_quests";
  static constexpr const char* UNLOCK_BOOSTS = "unlock_boosts";
  static constexpr const char* UNLOCK_SPIN = "unlock_spin";
  static constexpr const char* UNLOCK_BOOSTER = "unlock_booster";
  static constexpr const char* UNLOCK_CLUB = "unlock_club";

  static constexpr float FLY_SECONDS = 0.4f;
  static constexpr float CLOSE_DELAY = 1.2f;

  void OnCloseView();

  engine::GameObject* AnimaObject() const { return _AnimaObject.Get(); }
  engine::Vec2 EndPos() const { return _EndPos; }

 protected:
  // Without an UnlockedTipContentData: std::invalid_argument.
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  void ShowContent(const char* content, const char* effect);
  void Hide(const char* name);
  // The end marker's local position for the type; false for an unknown type.
  bool EndPosOfType();
  void OnFlightFinished();
  engine::Routine CloseLater();

  std::shared_ptr<UI::View::Event::UnlockedTipContentData> unlockedTipContentData;
  engine::Ref<engine::GameObject> _AnimaObject;
  engine::Ref<engine::GameObject> _Effect;
  engine::Vec2 _EndPos{};
  bool closing = false;
};
