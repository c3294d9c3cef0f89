/*
 * Reads a card layout from JSON and keeps it in a cache that all callers share. Load turns the
 * reward count into an asset path and passes a parser that forwards to FromJson, which reports a
 * bad shape through its error text.
 */
#include "rewards/OpenBoxCardPosListModel.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "engine/resource/ResourceCache.h"
#include "engine/tween/JsonAsset.h"

std::optional<OpenBoxCardPosListModel> OpenBoxCardPosListModel::FromJson(const engine::Json& root,
                                                                          std::string* error) {
  using engine::JsonRead;
  try {
    OpenBoxCardPosListModel model;
    const engine::Json cards = JsonRead::Field<engine::Json>(root, "OpenBoxCardPosInfoList");
    if (!cards.is_array()) throw engine::JsonError("\"OpenBoxCardPosInfoList\": not an array");
    for (const engine::Json& card : cards) {
      model.OpenBoxCardPosInfoList.push_back({JsonRead::Field<std::string>(card, "CardId"),
                                              JsonRead::Field<int>(card, "PositonX"),
                                              JsonRead::Field<int>(card, "PositonY")});
    }
    return model;
  } catch (const engine::JsonError& e) {
    // One bad card rejects the whole layout, since the partly filled model is lost with the
    // exception. The caller may pass a null error.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::shared_ptr<const OpenBoxCardPosListModel> OpenBoxCardPosListModel::Load(int count) {
  // Static, so a layout outlives the window that asked for it; a count of 5 reads
  // Config/OpenBoxCard/5.
  static engine::ResourceCache<const OpenBoxCardPosListModel> cache;
  return engine::LoadJsonAsset(cache, PATH + std::to_string(count), "Reward card layout",
                               [](const engine::Json& root, std::string_view, std::string* error) {
                                 return FromJson(root, error);
                               });
}
