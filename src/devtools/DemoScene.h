#pragma once

namespace engine {
class SceneManager;
}

namespace devtools {

// A showcase of the toolkit, registered as the scene "Demo": a window panel
// with sprites and marked-up labels, a button with a click sound, a draggable
// plane, a looping path tween, a progress bar and a darkening overlay with a
// moving hole. Used by the executable until the game's own scenes start it,
// and by the renderer's tests.
class DemoScene {
 public:
  static constexpr const char* kName = "Demo";
  static void Register(engine::SceneManager& scenes);
  static void Build();
};

}  // namespace devtools
