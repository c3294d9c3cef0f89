#pragma once

#include <span>
#include <string_view>

#include "rewards/ObtainKind.h"

// The kinds of reward the reward-obtained window knows, one row each: the
// window, the saved form of its records and the pending-reward ledger's
// payment all read these rows and nothing else, so a kind is either fully
// known or not at all. Keys compare exactly and case-sensitively (the badge
// kind is "ontain_badge"; "obtain_badge" is no kind).
class ObtainKindTable {
 public:
  static std::span<const ObtainKind> All();
  // The row of that key; null for a key that is no kind.
  static const ObtainKind* Find(std::string_view key);
};
