#pragma once

#include "foundation/scene/LevelManager.h"

namespace engine {
class SceneManager;
}

// The game's four scenes: "MainScene", where the game starts, and the three
// event scenes. Each holds "UI Root" (with its camera) and the window
// manager over it, the sound manager with its settings and the board's
// offline earnings; the main scene also holds the start-up controller,
// which starts the game's services once per process.
class GameScenes {
 public:
  // The game's component types, for its templates; called by Register.
  static void RegisterComponentTypes();
  // Puts the game together (GameAssembly) and registers the four scene
  // builders (and the component types).
  static void Register(engine::SceneManager& scenes);

  static void BuildMainScene();
  static void BuildEventScene();

  // The manager's volume, the same in every scene.
  static constexpr float SOUND_VOLUME = 0.8f;
  static constexpr const char* MASK_ATLAS = "Atlas/Common/CommonAtlas";
  static constexpr const char* CAMERA = "Camera";
};
