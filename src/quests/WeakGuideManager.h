#pragma once

#include "engine/core/Component.h"

class Airport;

// The idle hint: after 15 s on the main screen without a touch or a key it
// opens the hint window, which points at a merge, a launch or the buy button;
// any touch or key closes it again. Attached once at start-up to the
// persistent object "WeakGuideManager", so its counter runs for the whole
// process. It also answers what can be hinted on the board on screen.
class WeakGuideManager : public engine::Component {
 public:
  static constexpr const char* AIRPORT_NAME = "Airport";
  static constexpr float STAND_BY_TIME = 15.0f;
  // The highest plane levels a merge hint points at, per kind of board.
  static constexpr int MAIN_SCENE_MERGE_TOP = 29;
  static constexpr int EVENT_SCENE_MERGE_TOP = 14;

  bool IsShowWeakGuide() const { return isShowWeakGuide; }
  void SetIsShowWeakGuide(bool value) { isShowWeakGuide = value; }
  float TotalTime() const { return totalTime; }

  // Two parked plain planes of one level to merge, the highest level first
  // and the first pair met on a tie: pos_1 the smaller cell, pos_2 the
  // larger (both -1 when none). A board view that lags the data finds none.
  bool CheckCanMerge(int& pos_1, int& pos_2) const;
  // The highest parked plain plane to launch (-1 when none); none while the
  // track is full.
  bool CheckCanPut(int& pos) const;
  // A free cell and the coins for the quick-buy plane.
  bool CheckCanBuy() const;

  // The board view of the main window, or null.
  static Airport* MainAirport();

 protected:
  void Update() override;

 private:
  float totalTime = 0.0f;
  bool isShowWeakGuide = false;
};
