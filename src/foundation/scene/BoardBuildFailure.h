#pragma once

class ConfigTableError;

// A board that cannot be built because one of the shipped tables failed to
// load (at the start or at a scene switch): the game cannot go on. The
// player is told through the host, with the table and, where known, the line
// and the column; once the message is closed (headless: at once) the game
// stops by the orderly path and the process ends with EXIT_STATUS.
class BoardBuildFailure {
 public:
  static constexpr int EXIT_STATUS = 1;

  static void Tell(const ConfigTableError& error);
};
