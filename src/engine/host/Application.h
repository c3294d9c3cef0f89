#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Services of the application as a whole. The window host replaces the URL
// opener with the desktop's browser; headless runs log the URL.
class Application {
 public:
  static void OpenUrl(const std::string& url);
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  // Asks for the orderly stop at the end of the current frame.
  static void Quit();
  // The status the process ends with, whichever host runs it: 0 unless the
  // game asked for another (a game that cannot go on). The highest asked for
  // stays; 0 clears it.
  static void SetExitStatus(int status);
  static int ExitStatus();

  static void SetKeepScreenAwake(bool keepAwake);
  static bool KeepScreenAwake();
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  // The device's language as a name ("English", "ChineseSimplified",
  // "Japanese", ...), read from the system locale.
  static std::string SystemLanguage();
  // The language name for a POSIX locale name ("de_DE.UTF-8" -> "German").
  static std::string LanguageForLocale(std::string_view locale);

  // A stable id of this installation, created once and kept in the data folder.
  static std::string DeviceId();
  // Pins the id this process reports (an empty id lets the data folder's
  // count again): tests pin one, so that what the game derives from it, such
  // as the player's user group, is the same on every machine.
  static void UseDeviceId(std::string id);

  static std::string Version();
  // True in builds with developer tools (cheats, server switches).
  static bool DevToolsEnabled();
};

}  // namespace engine
