#pragma once

#include "ads/OrvoAdTurk.h"

// The adapter of AppLovin, registered as "applovin". Until its SDK is wired
// in it answers as a network that is not integrated.
class OrvoAdApplovinTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "applovin"; }
};
