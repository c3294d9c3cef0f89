#pragma once

// What a board cannot play without, loaded as the game starts and as a scene
// switch builds the board: every required table of the board on screen
// (InstanceManager::LoadPlayableAssets) and the track's path. A damaged one
// stops the game as the board is built, told as such (BoardBuildFailure),
// instead of failing each later use. Rethrows the ConfigTableError.
class BoardAssets {
 public:
  static void LoadPlayable();
};
