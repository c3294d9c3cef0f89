/*
 * Sets the UI language once per process and keeps the label font in step with it. Awake does the
 * wiring first and the choice second; a process-wide flag guards the choice, so a further
 * component repeats only the wiring.
 */
#include "ui/shell/LanguageManager.h"

#include <optional>
#include <string>

#include "board/GameStateManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Props.h"
#include "ui/LanguageStrUtil.h"

namespace {

bool& LanguageChosen() {
  static bool chosen = false;
  return chosen;
}

constexpr std::pair<LanguageList, const char*> kLanguageNames[] = {
    {LanguageList::English, "English"}, {LanguageList::Chinese, "Chinese"},   {LanguageList::French, "French"},
    {LanguageList::German, "German"},   {LanguageList::Japanese, "Japanese"},
};

void RememberLanguageInPreferences() {
  using engine::Localization;
  // The reader gives nullopt when the key is absent, which keeps "nothing saved yet" apart from a
  // saved text.
  Localization::SetLanguageStore(
      []() -> std::optional<std::string> {
        auto& prefs = engine::Prefs::Instance();
        if (!prefs.HasKey(Localization::kStoreKey)) return std::nullopt;
        return prefs.GetString(Localization::kStoreKey);
      },
      [](const std::string& language) { engine::Prefs::Instance().SetString(Localization::kStoreKey, language); });
}

}  // namespace

void LanguageManager::WireLanguageQueries() {
  GameStateManager::SetUiLanguageSource([] { return engine::Localization::Language(); });
  // The flag keeps repeated calls from adding a second listener.
  static bool fontFollows = false;
  if (!fontFollows) {
    fontFollows = true;
    // Wired for the life of the process, as the language is.
    (void)engine::Localization::OnLanguageChanged().Add([] { LanguageStrUtil::FollowLanguageFont(); });
  }
  // The listener hears only later changes, so the font for the present language is set here.
  LanguageStrUtil::FollowLanguageFont();
}

void LanguageManager::ReadProperties(const engine::Json& props) {
  Component::ReadProperties(props);
  engine::props::ReadEnum(props, "_Language", kLanguageNames, _Language);
}

void LanguageManager::Awake() {
  WireLanguageQueries();
  if (LanguageChosen()) return;
  LanguageChosen() = true;
  // The store goes in before SetLanguage, so that this first choice can already reach the
  // preferences.
  RememberLanguageInPreferences();
  engine::Localization::SetLanguage(GameStateManager::CurrentLanguage());
}
