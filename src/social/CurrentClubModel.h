#pragma once

#include <string>

// The club header of a club card ("config/clubInfo").
struct CurrentClubModel {
  std::string club_name;
  int player_count = 0;
};
