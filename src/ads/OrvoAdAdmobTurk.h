#pragma once

#include "ads/OrvoAdTurk.h"

// The adapter of AdMob, registered as "admob". Until its SDK is wired
// in it answers as a network that is not integrated.
class OrvoAdAdmobTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "admob"; }
};
