#pragma once

#include <cstdint>

// The medals of the board on screen, the material that card level-ups spend
// beside the cards. It holds nothing: every access reads or writes the
// board's saved count, so entering another board switches to that board's
// medals. One belongs to each board's card manager, its only spender.
class MedalManager {
 public:
  std::int32_t MedalCount() const;
  void SetMedalCount(std::int32_t count);

  // Adds a signed number of medals. A sum below 0 leaves the count as it is
  // (spenders check IsLEqual first); any other sum, 0 included, is stored.
  void AddMedals(std::int32_t number);
  // Whether at least `number` medals are held.
  bool IsLEqual(std::int32_t number) const;
};
