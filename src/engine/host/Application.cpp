/*
 * Holds process-wide application settings and answers questions about the device and the build.
 * The setters and getters share one state object, which lives apart from any Runtime, so values
 * outlast the runtime that was current when they were set. The language comes from environment
 * variables through a locale table. The device id comes from a pinned value, then a cached one,
 * then the data folder, and is generated when none of these has it.
 */
#include "engine/host/Application.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resource/DataFolder.h"

namespace engine {
namespace {
struct AppState {
  std::function<void(const std::string&)> opener;
  bool keepAwake = false;
  int targetFrameRate = -1;
  int exitStatus = 0;
  std::string pinnedDeviceId;
};

AppState& State() {
  static AppState s;
  return s;
}

// Gives 32 random hex digits in groups of 8-4-4-4-12, 36 characters with the dashes, which passes
// the length check in DeviceId.
std::string MakeDeviceId() {
  std::random_device rd;
  std::uniform_int_distribution<int> hex(0, 15);
  const char* digits = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += digits[hex(rd)];
  }
  return id;
}
}  // namespace

void Application::OpenUrl(const std::string& url) {
  if (State().opener) {
    State().opener(url);
  } else {
    Log::Info("Open URL: " + url);
  }
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) { State().opener = std::move(opener); }

void Application::Quit() {
  if (Runtime::HasCurrent()) Runtime::Current().RequestQuit();
}

void Application::SetExitStatus(int status) {
  // Asking for 2 and then 1 leaves 2; a later 0 resets it, and a negative status never lowers it
  // below the current one.
  State().exitStatus = status == 0 ? 0 : std::max(State().exitStatus, status);
}
int Application::ExitStatus() { return State().exitStatus; }

void Application::SetKeepScreenAwake(bool keepAwake) { State().keepAwake = keepAwake; }
bool Application::KeepScreenAwake() { return State().keepAwake; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::TargetFrameRate() { return State().targetFrameRate; }

std::string Application::LanguageForLocale(std::string_view locale) {
  // Drops the encoding and modifier and accepts either separator: "pt-BR.UTF-8" becomes "pt_BR",
  // whose language part "pt" gives "Portuguese".
  std::string l(locale.substr(0, locale.find_first_of(".@")));
  std::replace(l.begin(), l.end(), '-', '_');
  if (l.empty() || l == "C" || l == "POSIX") return "English";
  const std::string lang = l.substr(0, l.find('_'));
  if (lang == "zh") {
    // The region or script decides the writing system, so "zh_TW" is traditional while "zh_CN" or
    // a bare "zh" is simplified.
    const bool traditional = l.find("TW") != std::string::npos || l.find("HK") != std::string::npos ||
                             l.find("MO") != std::string::npos || l.find("Hant") != std::string::npos;
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  static const std::pair<const char*, const char*> kNames[] = {
      {"af", "Afrikaans"}, {"ar", "Arabic"},     {"eu", "Basque"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},   {"cs", "Czech"},      {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},
      {"et", "Estonian"},  {"fo", "Faroese"},    {"fi", "Finnish"},    {"fr", "French"},     {"de", "German"},
      {"el", "Greek"},     {"he", "Hebrew"},     {"hu", "Hungarian"},  {"is", "Icelandic"},  {"id", "Indonesian"},
      {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lv", "Latvian"},    {"lt", "Lithuanian"},
      {"nb", "Norwegian"}, {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
      {"ru", "Russian"},   {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"}, {"sl", "Slovenian"},
      {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
      {"vi", "Vietnamese"}, {"hi", "Hindi"}};
  for (const auto& [code, name] : kNames) {
    if (lang == code) return name;
  }
  return "Unknown";
}

std::string Application::SystemLanguage() {
  // The first variable that is set and not empty decides, in the POSIX order of precedence, even
  // when its language turns out to be "Unknown".
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(var); v && *v) return LanguageForLocale(v);
  }
  return "English";
}

void Application::UseDeviceId(std::string id) { State().pinnedDeviceId = std::move(id); }

std::string Application::DeviceId() {
  // Checked before the cache, so a pin takes effect even after an id was handed out, and clearing
  // it brings the cached id back.
  if (!State().pinnedDeviceId.empty()) return State().pinnedDeviceId;
  static std::string cached;
  if (!cached.empty()) return cached;
  // A stored id shorter than 16 characters counts as absent and is replaced.
  if (auto stored = DataFolder::Read("device_id"); stored && stored->size() >= 16) {
    cached = *stored;
    return cached;
  }
  cached = MakeDeviceId();
  // The cache is filled first, so this process keeps one id whatever the write does.
  DataFolder::WriteAtomic("device_id", cached);
  return cached;
}

std::string Application::Version() {
#ifdef GAME_VERSION
  return GAME_VERSION;
#else
  return "0.0.0";
#endif
}

bool Application::DevToolsEnabled() {
#ifdef GAME_DEV_TOOLS
  return true;
#else
  return false;
#endif
}

}  // namespace engine
