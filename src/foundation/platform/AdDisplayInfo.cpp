/*
 * Turns the look of a native-ad dialog into a JSON object, with flags that are false written out
 * too.
 */
#include "foundation/platform/AdDisplayInfo.h"

namespace DataBase::DataModel {

engine::Json AdDisplayInfo::ToJson() const {
  engine::Json json = engine::Json::object();
  json["ad_place"] = ad_place;
  json["good_user_style"] = good_user_style;
  json["dismiss_get_it_now_button"] = dismiss_get_it_now_button;
  return json;
}

}  // namespace DataBase::DataModel
