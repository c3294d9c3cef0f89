#pragma once

#include "engine/core/Component.h"

// The free-bonus flyer's clock on the main window's root object. Until the
// free bonus is built it spawns nothing; the tutorial's request to spawn the
// flyer at once is counted for tests.
class FreeBonusCounter : public engine::Component {
 public:
  // The first time only, the tutorial's free-bonus flyer comes at once.
  void GuideFreeBonus() { ++guideFreeBonusCalls; }
  int GuideFreeBonusCalls() const { return guideFreeBonusCalls; }

 private:
  int guideFreeBonusCalls = 0;
};
