#pragma once

#include "ads/OrvoAdTurk.h"

// The adapter of Vungle, registered as "vungle". Until its SDK is wired
// in it answers as a network that is not integrated.
class OrvoAdVungleTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "vungle"; }
};
