#pragma once

// Sends the player to the game's page in the store.
class RateApp {
 public:
  static void RateUs();
};
