#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's log entry points, one per area. Plain messages and errors go
// to the engine's log; the areas' own entries are kept quiet in this build
// (they were chatty tracing). Formats fill "{0}", "{1}", ... literally, never
// through a printf format built from data.
class Debugger {
 public:
  static void Log(std::string_view message);
  // The colour is for consoles that show it; the message is logged plain.
  static void LogColor(std::string_view colour, std::string_view message);
  static void LogError(std::string_view message);
  static void LogFormat(std::string_view format, const std::vector<std::string>& arguments);
  // The format wrapped as "<color={0}>{1}</color>", then filled.
  static void LogFormatColor(std::string_view colour, std::string_view format,
                             const std::vector<std::string>& arguments);
  // Throws std::logic_error when the condition is false ("Assertion failed",
  // with the text after a colon when there is one).
  static void Assert(bool condition, std::string_view text = {});

  static void LogWarning(std::string_view) {}
  static void LogTest(std::string_view) {}
  static void LogGameEvent(std::string_view) {}
  static void LogGameEventError(std::string_view) {}
  static void LogNetwork(std::string_view) {}
  static void LogNetworkError(std::string_view) {}
  static void LogOffline(std::string_view) {}
  static void LogBox(std::string_view) {}
  static void LogMSReward(std::string_view) {}
  static void LogMSTask(std::string_view) {}
  static void LogAF(std::string_view) {}
  static void LogNoti(std::string_view) {}
  static void LogVideoAds(std::string_view) {}
  static void LogVideoAdsError(std::string_view) {}
  static void LogInter(std::string_view) {}
  static void LogInter(std::string_view, std::string_view) {}
  static void LogInterError(std::string_view) {}
};
