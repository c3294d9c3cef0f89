#pragma once

#include "ads/OrvoAdTurk.h"

// The adapter of IronSource, registered as "ironsource". Until its SDK is wired
// in it answers as a network that is not integrated.
class OrvoAdIronSourceTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "ironsource"; }
};
