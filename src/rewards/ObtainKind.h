#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/json/Json.h"
#include "progression/PropType.h"

class ObtainModel;

// Which count label of the reward-obtained window shows a reward's count.
enum class ObtainCountLabel { None, Money, Diamond };

// How the reward-obtained window pictures one reward: the icon's atlas,
// sprite and size, and its count.
struct ObtainLook {
  // Empty: the icon keeps the template's picture (only `size` applies).
  std::string atlas;
  // The current scene's version of the atlas, else the common folder's.
  bool sceneAtlas = true;
  std::string sprite;
  // None: the icon keeps its size.
  std::optional<engine::Vec2> size;
  ObtainCountLabel countLabel = ObtainCountLabel::None;
  std::string count;
  // The card kind a card reward grants (cards only).
  std::optional<PropType> cardType;
};

// Everything the game knows about one kind of reward of the reward-obtained
// window, written once: the key openers and saved records use, the record
// type it carries, how the window shows and claims it, its saved form in the
// pending-reward ledger and how the ledger pays it without windows. The rows
// live in ObtainKindTable; a new kind is one new row there.
struct ObtainKind {
  // The kind key (ObtainConst), also the "obtain" field of saved records.
  const char* key;
  // The record type the kind carries, as people read it.
  const char* payloadType;
  // The model carries a record of this kind's type.
  bool (*holds)(const ObtainModel& model);
  // The window's picture of the record; null for equipment, whose bought
  // items the window shows one per claim.
  ObtainLook (*look)(const ObtainModel& model);
  // The reward comes from the achievements (their page's show and click are
  // reported); null: never.
  bool (*fromAchievement)(const ObtainModel& model);
  // What the window's Claim does: grant at once and settle the record, or
  // hand the reward to the window that credits it as it lands. Null for the
  // kinds whose openers granted them.
  void (*claim)(const ObtainModel& model);
  // The saved fields of the record ("reward" of the ledger's record) and
  // back; FromJson throws engine::JsonError for a field missing or of
  // another type. Null for the kinds that grant nothing here.
  engine::Json (*toJson)(const ObtainModel& model);
  std::any (*fromJson)(const engine::Json& reward);
  // Pays the reward without windows (the ledger, for what a window left).
  void (*pay)(const ObtainModel& model);
  // Account-wide goods: paid on whatever board is on screen, not only on the
  // board it was earned on.
  bool paidOnAnyBoard;

  bool GrantsSomething() const { return pay != nullptr; }
};
