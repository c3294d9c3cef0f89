#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A keyframed curve: cubic Hermite pieces between (time, value) keys, each key
// with an incoming and an outgoing slope. Before the first key and after the
// last the curve holds the end values. Used as an easing shape (normalised
// time to normalised progress, overshoot allowed) and for animated properties.
class AnimationCurve {
 public:
  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
  };

  AnimationCurve() = default;
  // Keys with the slopes given; sorted by time.
  explicit AnimationCurve(std::vector<Key> keys);

  // A curve through the points with smooth inner slopes (the slope of the
  // line between each point's neighbours) and flat ends.
  static AnimationCurve Smooth(const std::vector<std::pair<float, float>>& points);
  // Straight from (0, 0) to (1, 1).
  static AnimationCurve Linear();
  // Holds each key's value until the next key (active flags, sprite swaps).
  static AnimationCurve Stepped(const std::vector<std::pair<float, float>>& points);

  // Reads [[t, v], ...], or [{"time", "value", "inTangent", "outTangent"}, ...]
  // (missing slopes are made smooth as above), or {"keys": either form}. On a
  // malformed curve returns nothing and puts the reason in `error`.
  static std::optional<AnimationCurve> FromJson(const nlohmann::ordered_json& node, std::string* error = nullptr);

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  // Time of the last key (0 when empty).
  float EndTime() const;

 private:
  std::vector<Key> keys_;
  bool stepped_ = false;
};

}  // namespace engine
