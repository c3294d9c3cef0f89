#pragma once

#include <string>

namespace OrvoPurchase {

// The store wrapper's log lines, "【OrvoPurchase】: " and the message.
class OrvoPurchaseLog {
 public:
  static void Log(const std::string& message);
  static void LogError(const std::string& message);
};

}  // namespace OrvoPurchase
