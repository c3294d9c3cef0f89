#pragma once

#include <cstdint>
#include <string>

namespace QoEventSystem {
struct QoBehaviorEventModel;
}

// What the behaviour records read of the game: the board on screen, its
// apron, coins, timers and cards, and the player's account-wide facts. Every
// reader copes with a board whose managers are not built (yet): a missing
// manager reads as zero or empty.
class QoBehaviorGameState {
 public:
  // The map name of the board on screen.
  static std::string MapSceneName();
  // The map name of a scene id: 0 "arbitrary", 1 "main", 2 "event_space",
  // 3 "event_war", 4 "event_revolution", any other id "main".
  static std::string GetMapStr(std::int32_t sceneId);

  // The apron as text: one {level:flying} pair per cell of the player's user
  // level (VIP cells not counted), highest level first, an empty cell as
  // {0:false}; for example [{7:false},{5:true},{0:false}]. Equal levels keep
  // their cell order.
  static std::string ArponStatus();

  // "money_user", "lady_user" or "good_user".
  static std::string UserTypeName();

  // The medals held on the board on screen.
  static std::int32_t MedalCount();
  // The free airdrop's state name: "free_to_claim", "ad_to_claim" or
  // "countdown".
  static std::string FreeAirdropStatusName();
  // The card summary of the board on screen as JSON text.
  static std::string CardsStatus();
  // Free spins left today on the board on screen.
  static std::int32_t SpinRemainTimes();

  // The fields every record starts with.
  static void FillCommon(QoEventSystem::QoBehaviorEventModel& record);
  // The whole game-state picture the state reports carry: coins, speed-up
  // time, spins, quests, airdrop, cards, tasks and the apron.
  static void FillSnapshot(QoEventSystem::QoBehaviorEventModel& record);
};
