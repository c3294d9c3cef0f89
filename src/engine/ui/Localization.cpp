/*
 * Keeps one table of texts by key and language for the whole program, together with the current
 * language. Lookups go through EnsureReady, which loads the table on first use and then settles
 * the language. SetLanguage also loads the table but does not ask the store, since its argument
 * replaces whatever was remembered. A change is saved first, then passed to the Localizable
 * components and last to the delegate.
 */
#include "engine/ui/Localization.h"

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Resources.h"
#include "engine/ui/CsvReader.h"

namespace engine {
namespace {
struct State {
  std::vector<std::string> languages;
  // The text at index i belongs to languages[i]; a row may hold fewer texts than there are
  // languages. std::less<> allows lookups by string_view without building a string.
  std::map<std::string, std::vector<std::string>, std::less<>> rows;
  bool loaded = false;
  std::string language;
  bool languageSet = false;
  Localization::LoadLanguage load;
  Localization::SaveLanguage save;
  Delegate<void()> changed;
};

State& S() {
  static State state;
  return state;
}

std::string UnescapeLineBreaks(std::string text) {
  // The search resumes one past the match because the two characters have become one.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

void EnsureReady() {
  State& s = S();
  if (!s.loaded) {
    // Set even if loading fails, so a missing table is tried and logged once rather than at every
    // lookup. An explicit Reload tries again.
    s.loaded = true;
    Localization::Reload();
  }
  if (!s.languageSet) {
    s.languageSet = true;
    std::optional<std::string> remembered = s.load ? s.load() : std::nullopt;
    s.language = remembered && !remembered->empty() ? *remembered : "English";
  }
}

void NotifyLocalizables() {
  if (!Runtime::HasCurrent()) return;
  // Collected before any call, because OnLocalize may destroy or disable other components; each is
  // checked again just before its turn.
  std::vector<Ref<Component>> targets;
  Runtime::Current().ForEachComponent([&](Component& c) {
    if (c.IsActiveAndEnabled() && dynamic_cast<Localizable*>(&c)) targets.emplace_back(&c);
  });
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (c && c->IsActiveAndEnabled()) dynamic_cast<Localizable*>(c)->OnLocalize();
  }
}
}  // namespace

bool Localization::Reload() {
  S().loaded = true;
  auto text = Resources::LoadText(kTablePath);
  if (!text) {
    Log::Error("The localisation table is missing");
    return false;
  }
  return LoadCsv(*text);
}

bool Localization::LoadCsv(std::string_view csv) {
  auto table = CsvReader::Parse(csv);
  if (table.empty() || table.front().size() < 2) {
    Log::Error("The localisation table has no language column");
    return false;
  }
  State& s = S();
  s.loaded = true;
  // The first header cell heads the key column: "key,English,French" gives the languages English
  // and French.
  s.languages.assign(table.front().begin() + 1, table.front().end());
  s.rows.clear();
  for (std::size_t r = 1; r < table.size(); ++r) {
    auto& row = table[r];
    if (row.empty() || row.front().empty()) continue;
    std::vector<std::string> texts;
    // Cells beyond the header's columns are dropped, and a short row simply gives fewer texts.
    for (std::size_t c = 1; c < row.size() && c <= s.languages.size(); ++c) texts.push_back(UnescapeLineBreaks(row[c]));
    s.rows[row.front()] = std::move(texts);
  }
  return true;
}

const std::string& Localization::Language() {
  EnsureReady();
  return S().language;
}

void Localization::SetLanguage(const std::string& language) {
  State& s = S();
  if (!s.loaded) {
    s.loaded = true;
    Reload();
  }
  // The first choice counts as a change whatever its name. Setting the same language again is
  // still saved but notifies nobody.
  const bool changed = !s.languageSet || s.language != language;
  s.languageSet = true;
  s.language = language;
  if (s.save) s.save(language);
  if (!changed) return;
  NotifyLocalizables();
  s.changed.Invoke();
}

const std::vector<std::string>& Localization::Languages() {
  EnsureReady();
  return S().languages;
}

bool Localization::Exists(std::string_view key) {
  EnsureReady();
  return S().rows.find(key) != S().rows.end();
}

std::string Localization::Get(std::string_view key) {
  if (key.empty()) return {};
  EnsureReady();
  const State& s = S();
  auto it = s.rows.find(key);
  if (it == s.rows.end()) return std::string(key);
  const auto& texts = it->second;
  // Stays 0 for a language without a column. With texts "Hello" and "", the second language also
  // gets "Hello", through the fallback below.
  std::size_t column = 0;
  for (std::size_t i = 0; i < s.languages.size(); ++i) {
    if (s.languages[i] == s.language) {
      column = i;
      break;
    }
  }
  if (column < texts.size() && !texts[column].empty()) return texts[column];
  return texts.empty() ? std::string() : texts.front();
}

void Localization::SetLanguageStore(LoadLanguage load, SaveLanguage save) {
  S().load = std::move(load);
  S().save = std::move(save);
}

Delegate<void()>& Localization::OnLanguageChanged() { return S().changed; }

}  // namespace engine
