#pragma once

#include "ads/OrvoAdTurk.h"

// The adapter of Bytedance, registered as "bytedance_union". The game ships no
// Bytedance SDK: set up, it logs that the network is not integrated and
// stays inert (every check says no).
class OrvoAdBytedanceUnionTurk : public OrvoAdTurk {
 public:
  std::string Platform() const override { return "bytedance_union"; }
};
