#pragma once

#include <string>

namespace OrvoNetwork {

class NetworkExtensions {
 public:
  // MD5 of the UTF-8 bytes as 32 lowercase hexadecimal characters.
  static std::string CalculateMD5Hash(const std::string& text);
};

}  // namespace OrvoNetwork
