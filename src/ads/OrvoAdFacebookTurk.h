#pragma once

#include "ads/OrvoAdTurk.h"

// The adapter of Facebook Audience Network, registered as "fb_an". Until its SDK is wired
// in it answers as a network that is not integrated.
class OrvoAdFacebookTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "fb_an"; }
};
