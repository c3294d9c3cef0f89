/*
 * Joins two sources under the same three kinds: fixed rows from the card table, and the level and
 * count from the saves. The constructor fills both dictionaries, and the lookups then work on them
 * in memory. States are keyed by the kind's name, as in the save text, whereas rows are keyed by
 * kind and level. AddCards writes the states out itself; after LevelUpCard the caller has to call
 * SaveCards.
 */
#include "progression/PropModelManager.h"

#include <stdexcept>

#include "engine/json/JsonRead.h"
#include "engine/json/JsonText.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveDamage.h"

namespace {

constexpr PropType kKinds[] = {PropType::TrackProfitUp, PropType::PlaneDiscount, PropType::OfflineTimeUp};
constexpr const char* kCardsKey = "prop_card_dic";

}  // namespace

PropModelManager::PropModelManager(CSVModelManager& tables) : tables(tables) {
  ReadPropCardDic();
  BuildPropsDic();
}

// These names are the keys of the saved object, so changing one would cut a kind off from its
// stored level and count.
std::string PropModelManager::TypeName(PropType type) {
  switch (type) {
    case PropType::TrackProfitUp:
      return "TrackProfitUp";
    case PropType::PlaneDiscount:
      return "PlaneDiscount";
    case PropType::OfflineTimeUp:
      return "OfflineTimeUp";
  }
  return std::to_string(static_cast<int>(type));
}

const PropModelManager::PropsDic& PropModelManager::PropModelsDic() {
  if (!propModelsDic) {
    ReadPropCardDic();
    BuildPropsDic();
  }
  return *propModelsDic;
}

PropModelManager::StateDic& PropModelManager::PropCardStateDic() {
  if (!propCardStateDic) {
    ReadPropCardDic();
    BuildPropsDic();
  }
  return *propCardStateDic;
}

void PropModelManager::ReadPropCardDic() {
  auto states = std::make_unique<StateDic>();
  // Builds a complete set or throws: one negative number in one kind means that no part of the
  // saved set is returned.
  const auto read = [](const engine::Json& json) {
    if (!json.is_object()) throw engine::JsonError("not an object but " + engine::JsonRead::TypeName(json));
    StateDic cards;
    for (const auto& [name, state] : json.items()) {
      const int level = engine::JsonRead::Field<int>(state, "PropLevel");
      const int count = engine::JsonRead::Field<int>(state, "PropCount");
      if (level < 0 || count < 0) throw engine::JsonError("\"" + name + "\": a negative level or count");
      cards[name] = std::make_shared<PropCardState>(level, count);
    }
    return cards;
  };
  auto saved = SaveDamage::ReadJson(kCardsKey, NativeDataManager::Instance().PropCardDic(), read);
  if (saved) *states = std::move(*saved);
  // Fills the gaps, both when nothing could be read and when the save lacks a kind; kinds that
  // were read keep their values.
  for (PropType kind : kKinds) {
    if (!states->count(TypeName(kind))) (*states)[TypeName(kind)] = std::make_shared<PropCardState>();
  }
  propCardStateDic = std::move(states);
}

void PropModelManager::BuildPropsDic() {
  auto dic = std::make_unique<PropsDic>();
  // Level 0 goes in before the table rows, giving a kind without any level a current row and level
  // 1 a row below it.
  for (PropType kind : kKinds) {
    (*dic)[kind][0] = std::make_shared<const PropModel>(0, "", static_cast<std::int32_t>(kind), 0.0f, 0, 0, 0);
  }
  for (const auto& [id, row] : tables.PropCardModels()) {
    // The range matches the values of PropType, which makes the cast below valid. A row of type 2
    // and level 3 becomes level 3 of PlaneDiscount; one of type 4 is skipped.
    if (row->PropType < 1 || row->PropType > 3) continue;
    (*dic)[static_cast<PropType>(row->PropType)][row->PropLevel] = row;
  }
  propModelsDic = std::move(dic);
}

PropCardState& PropModelManager::State(PropType type) {
  StateDic& states = PropCardStateDic();
  // Indexing inserts a null pointer for an unknown name, which the next line replaces with a state
  // of level 0 and no cards.
  std::shared_ptr<PropCardState>& state = states[TypeName(type)];
  if (!state) state = std::make_shared<PropCardState>();
  return *state;
}

std::shared_ptr<const PropModel> PropModelManager::Row(PropType type, std::int32_t level) {
  const PropsDic& dic = PropModelsDic();
  const auto kind = dic.find(type);
  // Searching with find leaves the dictionary unchanged, so asking for a missing level doesn't
  // create an empty row that would later pass for a real one.
  if (kind == dic.end()) return nullptr;
  const auto row = kind->second.find(level);
  return row == kind->second.end() ? nullptr : row->second;
}

const PropModel& PropModelManager::ExistingRow(PropType type, std::int32_t level) {
  const auto row = Row(type, level);
  if (!row) {
    throw std::out_of_range("No " + TypeName(type) + " card of level " + std::to_string(level));
  }
  // The reference outlives the local pointer because the dictionary holds the row too; it stays
  // valid until BuildPropsDic replaces the dictionary.
  return *row;
}

void PropModelManager::AddCards(PropType type, std::int32_t number) {
  PropCardState& state = State(type);
  // The sum isn't limited, so a caller that takes cards away must check the count first:
  // ReadPropCardDic rejects a negative one.
  state.SetPropCount(state.PropCount() + number);
  SaveCards();
}

std::int32_t PropModelManager::GetCardCount(PropType type) { return State(type).PropCount(); }

std::int32_t PropModelManager::GetCardPrice(PropType type, std::int32_t level) {
  return ExistingRow(type, level).PropCardPrice;
}

std::int32_t PropModelManager::GetMedalPrice(PropType type, std::int32_t level) {
  return ExistingRow(type, level).PropMedalPrice;
}

void PropModelManager::LevelUpCard(PropType type, std::int32_t level) { State(type).SetPropLevel(level); }

void PropModelManager::SaveCards() {
  engine::Json json = engine::Json::object();
  // Goes through the fixed list and not the dictionary, so other names found in the save are not
  // written back.
  for (PropType kind : kKinds) {
    const PropCardState& state = State(kind);
    engine::Json entry = engine::Json::object();
    entry["PropLevel"] = state.PropLevel();
    entry["PropCount"] = state.PropCount();
    json[TypeName(kind)] = std::move(entry);
  }
  NativeDataManager::Instance().SetPropCardDic(engine::JsonText::Write(json));
}
