#pragma once

// The executable's command line: what each option means, how its value is
// read, and the checks that span several options. Parsing only reads the
// arguments (no file system, no exit), so every rule here is testable.
#include <optional>
#include <string>
#include <vector>

namespace app {

// Exit statuses of the executable.
inline constexpr int kExitOk = 0;
// The run itself failed: no display, a board that could not be built, a
// frame that could not be saved.
inline constexpr int kExitFailure = 1;
// The command line is wrong; nothing ran.
inline constexpr int kExitUsage = 2;

struct AppOptions {
  bool headless = false;
  // Game time after which the run stops; unset runs a window until it closes.
  std::optional<double> seconds;
  std::string screenshot;
  std::optional<double> screenshotAt;
  std::string dataDir;
  bool demo = false;
  // Ads answer as in the development editor (developer tools only).
  bool editorRun = false;
  // A developer scene to start instead of the game (checked to be one in
  // builds with developer tools).
  std::string devScene;
  bool help = false;
  // A backend on this machine for the run (already checked to be
  // loopback, without a trailing '/'); empty uses the configured addresses.
  std::string backend;
  // No network request at all: every one fails as a transport error.
  bool offline = false;
  // Print a line on stdout once the window first shows the game (launch timings).
  bool reportFirstPicture = false;

  // When the screenshot is taken: --at, else the end of a timed run, else 1 s.
  double ScreenshotTime() const;
};

struct CommandLine {
  AppOptions options;
  // What is wrong, naming the option and the value; empty when all is well.
  std::string error;
  bool Ok() const { return error.empty(); }
};

// Reads the arguments after the program name. Stops at the first problem.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Checks what the file system must allow before a run starts (the folder a
// screenshot goes into exists). Empty when all is well; it applies alike to
// the window and to headless runs.
std::string CheckPaths(const AppOptions& options);

// The --help text, one line per option, for this build.
std::string UsageText();
// The same for a build with or without developer tools: without them the
// developer options and scenes are not listed.
std::string UsageText(bool withDeveloperTools);

}  // namespace app
