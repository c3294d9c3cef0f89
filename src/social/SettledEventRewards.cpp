/*
 * Keeps a bounded list of event ids as JSON text in the common save data. Both calls read it
 * through Stored, so no copy is held between calls, and Add writes the whole list back.
 */
#include "social/SettledEventRewards.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"

namespace {

std::vector<std::string> Stored() {
  const std::string text = CommonDataManager::Instance().SettledEventRewards();
  std::vector<std::string> ids;
  if (text.empty()) return ids;
  const auto json = engine::JsonText::TryParse(text);
  if (!json || !json->is_array()) {
    // Only this game writes the list; a damaged one cannot say which events
    // were paid, so it starts again from the next settled event.
    engine::Log::Error("The list of settled event rewards does not read: " + text);
    return ids;
  }
  // Entries that are not strings are skipped, and the next Add saves the list without them.
  for (const engine::Json& id : *json) {
    if (id.is_string()) ids.push_back(id.get<std::string>());
  }
  return ids;
}

}  // namespace

bool SettledEventRewards::Contains(const std::string& eventId) {
  const std::vector<std::string> ids = Stored();
  return std::find(ids.begin(), ids.end(), eventId) != ids.end();
}

void SettledEventRewards::Add(const std::string& eventId) {
  std::vector<std::string> ids = Stored();
  // A known id keeps its place and nothing is written.
  if (std::find(ids.begin(), ids.end(), eventId) != ids.end()) return;
  ids.push_back(eventId);
  // With 51 ids, end minus 50 is the second one, so just the oldest is erased.
  if (ids.size() > KEEP) ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(KEEP));
  CommonDataManager::Instance().SetSettledEventRewards(engine::JsonText::Write(engine::Json(ids)));
}
