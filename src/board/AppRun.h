#pragma once

#include <functional>
#include <string>

// What the game's parts ask of this run of the app: the version it runs as
// and whether its sign-in has finished. The start-up (GameManager) marks the
// sign-in; tests replace the version.
class AppRun {
 public:
  // The running app's version text (the build's version unless replaced).
  static std::string AppVersion();
  // Whether a sign-in of this process has finished (CMD_SIGNUP_FINISH was
  // posted): an item made after it asks for what that post would have told it.
  static bool HasSignUpFinished();
  static void MarkSignUpFinished();
  // Test seam: the version the game runs as. None restores the build's.
  static void SetAppVersionSource(std::function<std::string()> source);
};
