#pragma once

// The achievement names (a row's `task_name`) that choose how a chain's
// links advance.
struct MSAchieveTaskNameConst {
  static constexpr const char* GET_PLANE = "Road to success";
  static constexpr const char* PER_PROFIT_SEC = "Make a killing";
  static constexpr const char* TOTAL_EARNINGS = "Rolling in money";
  static constexpr const char* TRACK_CARD = "Cash Cow";
  static constexpr const char* DISCOUNT_CARD = "Bargain expert";
  static constexpr const char* OFFLINE_CARD = "Intelligent Plane";
  static constexpr const char* RANK_GLORY = "One more step";
};
