#pragma once

#include <cstdint>
#include <string>

// A board player whose picture is wanted: the picture loader fills the id
// and the address.
struct LeadboardInfo {
  std::string AvartorUrl;
  std::string UserID;
  std::string UserName;
  std::int32_t Rank = 0;
  std::string Score;
  std::string CountryCode;
};
