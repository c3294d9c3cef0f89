#pragma once

#include <string>

// One club of the club list ("config/club").
struct ClubModel {
  std::string club_name;
  std::string club_id;
  int player_count = 0;
  int img_id = 0;
};
