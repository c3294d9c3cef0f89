#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class PresentBoxManager;

// Decides when a present box drops and which plane it holds. Boxes of high
// levels that other features queued (GameStateManager::WaitToPresentBox)
// drop first, one per check, whenever a cell is free; a normal box drops
// once the counted play time exceeds an interval drawn anew after each
// normal box (15 to 29 s), with a plane drawn by weight from the
// random-plane table of the player's highest plane level. Time away drops
// normal boxes too, one per interval it spans.
//
// Made once per process by the present-box manager, which owns it. The board
// it drops onto is the one on screen (the per-scene container); without one
// nothing drops.
class BoxController {
 public:
  static constexpr int MIN_BOX_INTERVAL = 15;
  // Never drawn itself.
  static constexpr int MAX_BOX_INTERVAL = 30;

  // Draws the first interval and loads the board's waiting list.
  explicit BoxController(PresentBoxManager& owner);
  BoxController(const BoxController&) = delete;
  BoxController& operator=(const BoxController&) = delete;

  // One check after `boxCoolInterval` seconds of play since the last normal
  // box.
  void CheckBox(float boxCoolInterval);
  // Drops the normal boxes of `interval` seconds away.
  void CheckOfflineBox(std::int64_t interval);
  int NextShowBoxInterval() const { return nextShowBoxInterval; }

  // Reads the board's saved waiting list into the game state. A saved text
  // that is not a list of levels is reported and left as it is; the game
  // state then holds no list.
  void LoadWaitToPresentBox();

  // Test seam: where the intervals come from (the seeded generator by
  // default, when none is given); the current interval is drawn again from
  // it at once.
  void SetIntervalDraw(std::function<int()> draw);

 private:
  void UpdateShowBoxInterval();
  int DrawInterval() const;
  // True when the queue decided this check (a queued box dropped, or one
  // waits for a free cell).
  bool CheckWaitPresentPlane();
  // A plane level drawn for a normal box; none when the table has no
  // candidates for the highest plane level.
  std::optional<int> DrawBoxPlaneLevel() const;

  PresentBoxManager& owner;
  int nextShowBoxInterval = 0;
  std::function<int()> intervalDraw;
};
