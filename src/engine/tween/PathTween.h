#pragma once

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace engine {

struct PathOptions {
  PathType type = PathType::CatmullRom;
  // Pieces per curved segment used to measure the path.
  int resolution = 10;
  // Adds a segment from the last point back to the first.
  bool closed = false;
  // Moves the local position instead of the world position.
  bool localSpace = false;
  // Turns the object (rotation about z) to face along the path.
  bool orientToPath = false;
};

// A library tween that moves an object along a path at even speed; progress
// 0 is the first point, 1 the end. Stops silently with its object.
class PathTween final : public Tween {
 public:
  PathTween(GameObject& object, TweenPath path, float duration, const PathOptions& options);

  const TweenPath& Path() const { return path_; }

 protected:
  void Render(float progress, int loopIndex, bool loopRestarted) override;
  void Apply(float progress) override;

 private:
  int renderedLoop_ = 0;
  float renderedProgress_ = 0.0f;
  bool startingOver_ = false;
  bool newLoop_ = false;
  Ref<GameObject> object_;
  TweenPath path_;
  bool localSpace_;
  bool orient_;
};

}  // namespace engine
