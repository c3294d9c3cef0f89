#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// The glints around a badge that was just earned: after 0.4 s the left and
// right stars flash outwards in three steps of 0.05 s, then the two stars of
// the plane stay lit.
// Parts by name below it: "_PlaneStarOne", "_PlaneStarTwo", "_LeftStarOne",
// "_LeftStarTwo", "_LeftStarThree", "_RightStarOne", "_RightStarTwo",
// "_RightStarThree".
class HonorStarAnima : public engine::Component {
 protected:
  void Start() override { StartRoutine(Play()); }

 private:
  engine::Routine Play();
  void Show(const char* first, const char* second, bool shown);
};
