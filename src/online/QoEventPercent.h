#pragma once

#include <cstdint>
#include <string>

// The device's analytics sampling bucket: behaviour events are sent only for
// buckets below the remote weight.
class QoEventPercent {
 public:
  // Once per device: while no bucket is stored and the device id is known,
  // stores the device id's MD5 number mod 100.
  static void InitQoNum();
  // The first three bytes of the text's MD5, each in lowercase hexadecimal
  // without leading zero, joined and read as one hexadecimal number (the
  // user grouping draws from the same number).
  static std::int64_t EncryptWithMD5(const std::string& text);
};
