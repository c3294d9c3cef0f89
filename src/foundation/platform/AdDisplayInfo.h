#pragma once

#include <string>

#include "engine/json/Json.h"

namespace DataBase::DataModel {

// How the native-ad dialog is to look for one placement; handed to the app's
// native side as JSON.
struct AdDisplayInfo {
  std::string ad_place;
  bool good_user_style = false;
  bool dismiss_get_it_now_button = false;

  // {"ad_place": ..., "good_user_style": ..., "dismiss_get_it_now_button": ...}
  engine::Json ToJson() const;
};

}  // namespace DataBase::DataModel
