#pragma once

#include <cstdint>
#include <string>

// The player's A/B test group, 0 to 3, taken once from the device id.
class UserGroupUtils {
 public:
  static constexpr std::int32_t INVALID_GROUP = -1;

  // While no group is stored and the device id is known: stores the device
  // id's MD5 number (QoEventPercent::EncryptWithMD5) mod 4 and logs
  // "user_group".
  static void GroupingUser();
};
