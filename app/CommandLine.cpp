/*
 * Turns the program's arguments into checked options, and prints the help from the same table.
 * ParseCommandLine looks each argument up in the table with Find and lets that row's function
 * check and store the value in the options. The rules between options run only after the last
 * argument. A problem travels as text, empty meaning success, so the first non-empty text ends the
 * parse. CheckPaths is a separate, later step because it touches the disk, which parsing does not.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

#ifdef GAME_DEV_TOOLS
#include "devtools/DevScenes.h"
#endif
#include "engine/host/Application.h"
#include "engine/net/LoopbackUrl.h"

namespace app {
namespace {

// A bad value always says which option it was given to and what it was.
std::string BadValue(std::string_view option, std::string_view expected, const std::string& value) {
  return std::string(option) + ": expected " + std::string(expected) + ", got '" + value + "'";
}

// Seconds of game time: a finite decimal number, 0 or more.
std::string ReadSeconds(std::string_view option, const std::string& text, std::optional<double>& out) {
  constexpr std::string_view kExpected = "a number of seconds (0 or more)";
  // Refused before strtod, which would leave end on the closing zero of an empty text and so pass
  // it off as a fully read 0.
  if (text.empty()) return BadValue(option, kExpected, text);
  // strtod sets errno on a range error but does not clear it on success, so an older ERANGE would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // "10s" stops at the 's', "abc" stops at its first letter, "1e999" overflows and "inf" or "nan"
  // is not finite; all are refused. out is written only after this test, so a bad value leaves it
  // unset.
  if (end == nullptr || *end != '\0' || errno == ERANGE || !std::isfinite(value) || value < 0)
    return BadValue(option, kExpected, text);
  out = value;
  return {};
}

// Only refuses an empty text, because an empty string in AppOptions means the option was not
// given. Whether the path exists is not looked at here.
std::string ReadPath(std::string_view option, std::string_view expected, const std::string& text,
                     std::string& out) {
  if (text.empty()) return BadValue(option, expected, text);
  out = text;
  return {};
}

// One row of the table, driving both the parser and the help. A non-empty valueName is what makes
// the parser take the next argument as the value. The views point at string literals, so they stay
// valid for the whole run.
struct OptionSpec {
  std::string_view name;
  // Shown in the help; empty for an option without a value.
  std::string_view valueName;
  std::string_view help;
  // Stores the value (empty for a flag); returns what is wrong with it.
  std::function<std::string(AppOptions&, const std::string&)> apply;
  // Only builds with developer tools accept it, so only their help lists it.
  bool developerOnly = false;
};

// Every option the executable knows, in the order the help lists them. A new
// option is one more row.
const std::vector<OptionSpec>& Specs() {
  // Built once, on the first call, and never changed afterwards, so the pointers Find hands out
  // stay valid.
  static const std::vector<OptionSpec> specs = {
      {"--headless", "", "run without a window (needs --seconds or --screenshot)",
       [](AppOptions& o, const std::string&) {
         o.headless = true;
         return std::string();
       }},
      {"--seconds", "N", "stop after N seconds of game time",
       [](AppOptions& o, const std::string& v) { return ReadSeconds("--seconds", v, o.seconds); }},
      {"--screenshot", "FILE", "save a frame as PNG (headless: the run stops there)",
       [](AppOptions& o, const std::string& v) { return ReadPath("--screenshot", "a file name", v, o.screenshot); }},
      {"--at", "SECONDS", "when to take the screenshot (default: the end of the run, or 1 s)",
       [](AppOptions& o, const std::string& v) { return ReadSeconds("--at", v, o.screenshotAt); }},
      {"--data-dir", "DIR", "where saves live (default: ~/.local/share/skyport-merge)",
       [](AppOptions& o, const std::string& v) { return ReadPath("--data-dir", "a folder", v, o.dataDir); }},
      {"--backend", "URL", "play against a backend on this machine (loopback only: 127.0.0.0/8, ::1, localhost)",
       [](AppOptions& o, const std::string& v) {
         const auto address = engine::LoopbackUrl::Normalised(v);
         if (!address)
           return BadValue("--backend", "an http(s) address on this machine such as http://127.0.0.1:8010", v);
         // Keeps the normalised address rather than the text as typed.
         o.backend = *address;
         return std::string();
       }},
      {"--offline", "", "play without the network: no backend, analytics or picture request leaves the machine",
       [](AppOptions& o, const std::string&) {
         o.offline = true;
         return std::string();
       }},
      {"--report-first-picture", "", "print \"first picture\" on stdout once the window first shows the game",
       [](AppOptions& o, const std::string&) {
         o.reportFirstPicture = true;
         return std::string();
       }},
      {"--demo", "", "the UI toolkit's demo scene instead of the game (builds with developer tools)",
       [](AppOptions& o, const std::string&) {
         o.demo = true;
         return std::string();
       },
       true},
      {"--dev-scene", "NAME", "a developer scene instead of the game (builds with developer tools; listed below)",
       [](AppOptions& o, const std::string& v) {
#ifdef GAME_DEV_TOOLS
         if (devtools::DevScenes::Find(v) == nullptr) {
           std::string names;
           // Joins the known names with ", " so that the message lists what would have been
           // accepted.
           for (const auto& entry : devtools::DevScenes::All()) names += (names.empty() ? "" : ", ") + std::string(entry.name);
           return BadValue("--dev-scene", "a developer scene (" + names + ")", v);
         }
#endif
         // A build without developer tools has no scenes to check against:
         // the run refuses the option itself, whatever the name.
         o.devScene = v;
         return std::string();
       },
       true},
      {"--editor-run", "", "play as in the development editor: every video is there and succeeds at once, and "
                           "closing the plane shop shows no interstitial (builds with developer tools)",
       [](AppOptions& o, const std::string&) {
         o.editorRun = true;
         return std::string();
       },
       true},
      {"--help", "", "show this text",
       [](AppOptions& o, const std::string&) {
         o.help = true;
         return std::string();
       }},
  };
  return specs;
}

// Matches the whole argument, so "--seconds=5" is not found; the value has to be an argument of
// its own. Returns null for an unknown name.
const OptionSpec* Find(std::string_view name) {
  if (name == "-h") name = "--help";
  for (const OptionSpec& spec : Specs())
    if (spec.name == name) return &spec;
  return nullptr;
}

// %g drops trailing zeros, so 10.0 reads "10" and 2.5 reads "2.5" in a message.
std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", seconds);
  return text;
}

// Rules between options, once every argument has been read.
std::string CheckCombination(const AppOptions& o) {
  if (o.demo && !o.devScene.empty())
    return "--dev-scene: a run shows one scene; leave out --demo or --dev-scene '" + o.devScene + "'";
  if (o.offline && !o.backend.empty())
    return "--offline: a run without the network has no backend; leave out --backend '" + o.backend + "'";
  // The headless run relies on this: without a screenshot it reads seconds without testing that it
  // is set.
  if (o.headless && !o.seconds && o.screenshot.empty())
    return "--headless needs --seconds N or --screenshot FILE (which stops the run at --at) to know when to stop";
  // Equal times pass: with --seconds 10, --at 10 is accepted and --at 12 is refused. --seconds 0
  // sets no end to compare with.
  if (o.screenshotAt && o.seconds && *o.seconds > 0 && *o.screenshotAt > *o.seconds)
    return "--at: the screenshot at '" + SecondsText(*o.screenshotAt) + "' comes after the end of the run (--seconds " +
           SecondsText(*o.seconds) + ")";
  return {};
}

}  // namespace

// --at wins even when it is 0, since the optional tells "given" from "not given". With --seconds
// 10 alone the answer is 10; with --seconds 0 or neither option it is 1.
double AppOptions::ScreenshotTime() const {
  if (screenshotAt) return *screenshotAt;
  if (seconds && *seconds > 0) return *seconds;
  return 1.0;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const OptionSpec* spec = Find(arg);
    if (spec == nullptr) {
      // Both texts refuse the argument; the dash only decides whether it is described as a
      // mistyped option or a stray word.
      result.error = arg.starts_with("-") ? "unknown option '" + arg + "'" : "unexpected argument '" + arg + "'";
      return result;
    }
    std::string value;
    if (!spec->valueName.empty()) {
      if (i + 1 >= args.size()) {
        result.error = std::string(spec->name) + " needs a value (" + std::string(spec->valueName) + ")";
        return result;
      }
      // Moves i past the value so the loop does not read it as an option. The value is taken
      // whatever it looks like, even with a leading dash. An option given twice keeps the later
      // value: "--seconds 5 --seconds 9" leaves 9.
      value = args[++i];
    }
    result.error = spec->apply(result.options, value);
    if (!result.Ok()) return result;
    // Help skips the remaining arguments and the combination rules, so "--headless --help" shows
    // the text. A problem found before --help still wins.
    if (result.options.help) return result;
  }
  result.error = CheckCombination(result.options);
  return result;
}

// Without a screenshot there is nothing to check. The calls with an error_code do not throw; a
// path that can't be examined counts as not being a folder.
std::string CheckPaths(const AppOptions& options) {
  if (options.screenshot.empty()) return {};
  namespace fs = std::filesystem;
  const fs::path file(options.screenshot);
  std::error_code ec;
  if (fs::is_directory(file, ec))
    return "--screenshot: '" + options.screenshot + "' is a folder, not a file name";
  const fs::path folder = file.parent_path();
  // A bare "shot.png" has an empty parent and goes to the current folder, so it needs no check;
  // "out/shot.png" needs "out" to exist.
  if (!folder.empty() && !fs::is_directory(folder, ec))
    return "--screenshot: the folder '" + folder.string() + "' of '" + options.screenshot + "' does not exist";
  return {};
}

std::string UsageText() { return UsageText(engine::Application::DevToolsEnabled()); }

std::string UsageText(bool withDeveloperTools) {
  std::string text = "Usage: skyport [options]\n";
  for (const OptionSpec& spec : Specs()) {
    if (spec.developerOnly && !withDeveloperTools) continue;
    std::string head = "  " + std::string(spec.name);
    if (!spec.valueName.empty()) head += " " + std::string(spec.valueName);
    // Pads to column 22, or one space past a longer head. "  --headless" grows from 12 to 22
    // characters; "  --report-first-picture" has 24 and becomes 25, so name and help never touch.
    head.resize(std::max<std::size_t>(head.size() + 1, 22), ' ');
    text += head + std::string(spec.help) + "\n";
  }
#ifdef GAME_DEV_TOOLS
  // The scene list needs both the compiled-in tools and the flag, so asking for the plain help in
  // a developer build leaves it out.
  if (withDeveloperTools) {
    text += "Developer scenes (--dev-scene NAME; their saves live in dev-scenes/NAME of the data folder):\n";
    for (const auto& entry : devtools::DevScenes::All()) {
      std::string head = "  " + std::string(entry.name);
      head.resize(std::max<std::size_t>(head.size() + 1, 22), ' ');
      text += head + entry.summary + "\n";
    }
  }
#endif
  text +=
      "Backend: scripts/play starts the stub backend (tools/stub-backend) and passes --backend with its address;\n"
      "scripts/play --offline starts none. Without either option the configured production address is used: when\n"
      "sign-in fails there, play goes on offline. The stub by hand:\n"
      "  skyport-stub-backend --port 8010 --fixtures tools/stub-backend/fixtures --app-config assets/Config/app_config.ini\n";
  text += "Exit status: 0 done, 1 the run failed (no display, the board or a frame), 2 a wrong command line.\n";
  return text;
}

}  // namespace app
