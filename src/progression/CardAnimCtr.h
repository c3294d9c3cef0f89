#pragma once

#include "engine/core/Component.h"

// The flip of a card in the box-opening window: front and back trade their
// drawing depths, and the card count ("_NumLabel") goes just above the new
// front. The parts are the children "_CardForward", "_CardBack" and "_NumLabel".
class CardAnimCtr : public engine::Component {
 public:
  void SetCardDepth();
};
