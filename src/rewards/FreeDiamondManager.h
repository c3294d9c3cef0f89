#pragma once

// The free-diamond offer of a board. One per board, in the board's container.
// On a new day it refills the day's claims only once the clock has agreed
// with the server while this board's container existed.
class FreeDiamondManager {
 public:
  // Set by the clock after every successful time sync; false until then.
  bool HasSyncTimeSuccess = false;
};
