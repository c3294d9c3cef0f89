#pragma once

#include "ads/OrvoAdTurk.h"

// The adapter of Chartboost, registered as "chartboost". The game ships no
// Chartboost SDK: set up, it logs that the network is not integrated and
// stays inert (every check says no).
class OrvoAdChartBoostTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "chartboost"; }
};
