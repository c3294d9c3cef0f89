#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Vec2.h"
#include "quests/GuideItemCtr.h"

class IntroStep;

// The controller of a story line: shows the story panel with the line
// "Guide_Descrip_<step id>" and ends the step when the panel is tapped
// (not in its first 0.5 s). Consecutive lines share the panel: a line
// with isNeedEndAnim false leaves it on screen, and the next one, with
// isNeedStartAnim false, swaps the text after 0.2 s and plays the skip
// clip instead of the entrance. A line about something on the board sets
// "panelOffset" to tell it beside that, not over it.
//
// Template fields: "isNeedStartAnim", "isNeedEndAnim", "delayPlayTime",
// "panelOffset", "source".
class IntroCtr : public GuideItemCtr {
 public:
  static constexpr const char* INTRO_IN_ANIM_NAME = "Guide_IntroInAnim";
  static constexpr const char* INTRO_OUT_ANIM_NAME = "Guide_IntroOutAnim";
  static constexpr const char* INTRO_SKIP_ANIM_NAME = "Guide_IntroSkipAnim";
  static constexpr const char* SPACE_NPC_NAME = "EventNpc";
  static constexpr const char* DESCRIPTION_KEY = "Guide_Descrip_";
  static constexpr float TAP_ARMING_TIME = 0.5f;
  static constexpr float SKIP_LOCALIZE_DELAY = 0.2f;
  static constexpr float OUT_ANIM_TIME = 0.7f;

  bool isNeedStartAnim = true;
  bool isNeedEndAnim = true;
  float delayPlayTime = 0.0f;
  // Where the character and the text box stand, from their usual place.
  engine::Vec2 panelOffset;

  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;
  engine::Routine GuideEnd(engine::GameObject& sender, int guideID) override;
  // Whether a tap on the panel ends the step now.
  bool IsTapArmed() const { return tapArmed; }

  void ReadProperties(const engine::Json& props) override;
  // The step ended (or was left behind): the arming and the delayed text
  // stop, the tap listener goes.
  void StepStopped() override { StopLine(); }

 private:
  IntroStep* Step() const;
  engine::GameObject* Panel() const;
  engine::Routine ArmTap(int guideID);
  engine::Routine LocalizeLater();
  void Localize();
  void PlacePanel(engine::GameObject& panel) const;
  void RemoveTap();
  void StopLine();
  // What the panel's tap listener listens on: the panel's colliders.
  std::vector<engine::GameObject*> TapTargets() const;

  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::DelegateToken>> tapTokens;
  bool tapArmed = false;
  engine::RoutineHandle armRoutine;
  engine::RoutineHandle localizeRoutine;
};
