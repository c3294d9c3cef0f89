#pragma once

#include "engine/json/Json.h"

// The saved state of one tutorial step. The sequencer writes only three
// combinations: never shown (NoShow), being shown (InShow), done (HadShow).
struct GuideStateModel {
  bool NoShow = true;
  bool InShow = false;
  bool HadShow = false;

  static GuideStateModel Shown() { return {false, true, false}; }
  static GuideStateModel Done() { return {false, false, true}; }

  // {"NoShow": .., "InShow": .., "HadShow": ..} in that order.
  engine::Json ToJson() const;
  // Throws the JSON reader's error for anything but such an object.
  static GuideStateModel FromJson(const engine::Json& json);
};
