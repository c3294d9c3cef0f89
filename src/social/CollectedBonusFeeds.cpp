/*
 * Keeps the collected timestamps as one JSON array text in the save store and parses it afresh for
 * each question. A text that is empty or holds no array counts as an empty list, so the next Add
 * writes a new list over it.
 */
#include "social/CollectedBonusFeeds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"

namespace {

engine::Json Load() {
  const std::string text = CommonDataManager::Instance().CollectedBonusFeeds();
  if (text.empty()) return engine::Json::array();
  auto list = engine::JsonText::TryParse(text);
  if (!list || !list->is_array()) {
    engine::Log::Error("The list of collected mails does not read; it starts over");
    return engine::Json::array();
  }
  return *list;
}

}  // namespace

bool CollectedBonusFeeds::Contains(std::int64_t timestamp) {
  const engine::Json list = Load();
  return std::any_of(list.begin(), list.end(), [&](const engine::Json& stamp) {
    return stamp.is_number_integer() && stamp.get<std::int64_t>() == timestamp;
  });
}

void CollectedBonusFeeds::Add(std::int64_t timestamp) {
  if (Contains(timestamp)) return;
  engine::Json list = Load();
  // New stamps go to the end, so the front is the oldest: the 101st pushes out the first.
  list.push_back(timestamp);
  while (list.size() > KEPT) list.erase(list.begin());
  CommonDataManager::Instance().SetCollectedBonusFeeds(engine::JsonText::Write(list));
}
