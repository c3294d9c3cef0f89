#pragma once

#include "quests/WindowButtonCtr.h"

// Step 23: the leaderboard button of the main window. The button stands in
// the HUD's right-hand column, whose place depends on which of the column's
// buttons are shown and which pop in as the step starts (the leaderboard
// button itself comes in as the "Leaderboard unlocked!" tip closes), so the
// step points at the button, not at a fixed point; the template's target is
// kept only while the main window is not there.
class ClickRankCtr : public WindowButtonCtr {
 public:
  static constexpr const char* RANK_BTN_NAME = "_RankObj";

  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;

  Varkel::WindowID TargetWindow() const override { return Varkel::WindowID::WindowID_MainView; }
  const char* TargetName() const override { return RANK_BTN_NAME; }
};
