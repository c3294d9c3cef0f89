#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationEvent.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

// What one curve of a clip drives on its object.
enum class ClipProperty { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, Active, Sprite };

// One animated property of one object of the animated tree.
struct ClipCurve {
  // The object: "" for the animated object itself, else a child path "A/B".
  std::string path;
  ClipProperty property = ClipProperty::PositionX;
  // Values over time (active: above 0.5 is active; held between keys).
  AnimationCurve curve;
  // Sprite names over time, each held until the next (Sprite only).
  std::vector<std::pair<float, std::string>> spriteKeys;
};

// A keyframed animation of an object tree with named events, loaded from a
// JSON asset:
//   { "length": 1.0, "loop": false,
//     "curves": [ { "path": "Plane", "property": "position", "keys": [[0, [0, 0]], [0.5, [0, 40]]] },
//                 { "path": "", "property": "alpha", "keys": [[0, 0], [0.2, 1]] },
//                 { "path": "Box", "property": "active", "keys": [[0, 1], [0.6, 0]] },
//                 { "path": "Plane", "property": "sprite", "keys": [[0, "plane1"], [0.3, "plane2"]] } ],
//     "events": [ { "time": 0.6, "function": "SetPlaneActive", "string": "", "float": 0, "int": 0 } ] }
// Properties: "position", "scale" (keys of [x, y]) or one axis ("position.x",
// "scale.y"), "rotation" (degrees), "alpha" (widget, else panel), "active",
// "sprite". Number keys take any form AnimationCurve reads. The length
// defaults to the last key or event.
class AnimationClip {
 public:
  // The clip at an asset path, shared; null (logged) when missing or malformed.
  static std::shared_ptr<const AnimationClip> Load(std::string_view path);
  static std::optional<AnimationClip> Parse(const nlohmann::ordered_json& root, std::string name,
                                            std::string* error = nullptr);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loops() const { return loop_; }
  const std::vector<ClipCurve>& Curves() const { return curves_; }
  // Sorted by time.
  const std::vector<AnimationEvent>& Events() const { return events_; }

 private:
  std::string name_;
  float length_ = 0.0f;
  bool loop_ = false;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
