#pragma once

#include "ads/OrvoAdTurk.h"

// The adapter of the engine vendor's ad network, registered as "vendorads". Until its SDK is wired
// in it answers as a network that is not integrated.
class OrvoAdVendorAdsTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "vendorads"; }
};
