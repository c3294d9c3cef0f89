#pragma once

#include <string>

// One member of a club card, in rank order.
struct ClubUserModel {
  std::string user_id;
  std::string user_name;
  int level = 0;
};
