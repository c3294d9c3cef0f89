#pragma once

#include "quests/GuideItemCtr.h"

// The step "launch the parked plane": the drag hint runs from the tutorial's
// cell (0, or 2 in an event board) to the track. Only that plane dropped
// inside the track rectangle launches and ends the step; any other drop
// during the step's group snaps the plane back onto its cell. The end of
// the opening tutorial's last launch marks the opening tutorial over.
//
// Template fields: "delayPlayTime" (seconds of full-screen mask first),
// "source".
class PutPlaneItemCtr : public GuideItemCtr {
 public:
  static constexpr const char* AIRPORT_NAME = "Airport";

  float delayPlayTime = 0.0f;

  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;
  engine::Routine GuideEnd(engine::GameObject& sender, int guideID) override;

  void ReadProperties(const engine::Json& props) override;

  // The cell whose plane the step launches.
  int LaunchCell() const;
};
