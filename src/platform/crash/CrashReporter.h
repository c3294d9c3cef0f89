#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// The desktop stand-in of the crash reporter: while started it keeps every
// exception the engine logs (message and stack text) as a report, the oldest
// dropped beyond kMaxReports, and it knows whether the last session ended in
// an orderly quit. Nothing is sent anywhere. Main thread only.
class CrashReporter {
 public:
  static constexpr std::size_t kMaxReports = 50;

  struct Report {
    std::string message;
    std::string stack;
  };

  // Begins listening to the engine's log; a second call changes nothing.
  static void Start();
  static bool IsStarted();

  static void BeginSession();
  static void EndSessionCleanly();
  static bool InSession();
  static int SessionsBegun();

  static const std::vector<Report>& Reports();
  // Forgets everything and stops listening (tests).
  static void Reset();
};

}  // namespace platform
