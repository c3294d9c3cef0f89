#pragma once

#include <cstdint>
#include <string>

#include "ui/BaseWindowContextData.h"

namespace UI::View::Ads {

// What the native-ad window (window 58) shows: a reward plane of a level,
// and how the native side is to lay its ad over it.
class RewardPlaneContextData : public BaseWindowContextData {
 public:
  std::int32_t plane_level = 1;
  std::string ad_place;
  // The look for valued players: no reward content and no effect.
  bool good_user_style = false;
  // Passed on to the native side.
  bool dismiss_get_it_now_button = false;
};

}  // namespace UI::View::Ads
