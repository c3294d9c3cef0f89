/*
 * Builds keyframed curves and evaluates them as cubic Hermite pieces. Each way of building one
 * from keys or points leaves them sorted by time, which Evaluate needs for its binary search.
 * Smooth and FromJson mark slopes that were not given, sort, and only then let SmoothUnsetTangents
 * fill the marks from the neighbouring keys. Stepped curves use the same key storage but set a
 * flag that makes Evaluate hold values instead of blending them.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {
using Json = nlohmann::ordered_json;
// NaN marks a slope that was not given, so that 0 stays usable as a real, flat slope.
constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();

void SortByTime(std::vector<AnimationCurve::Key>& keys) {
  // The stable sort keeps keys with equal times in the order given, so two keys at one time make a
  // jump: Evaluate approaches the earlier one and, inside the curve, takes the later one's value
  // at that exact time.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const AnimationCurve::Key& a, const AnimationCurve::Key& b) { return a.time < b.time; });
}

// Fills unset slopes: flat at the ends, the neighbours' line inside.
void SmoothUnsetTangents(std::vector<AnimationCurve::Key>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    float slope = 0.0f;
    // For (0, 0), (0.7, 1.2), (1, 1) the middle key gets (1 - 0) / (1 - 0) = 1; the first and last
    // stay at 0.
    if (i > 0 && i + 1 < keys.size()) {
      const float dt = keys[i + 1].time - keys[i - 1].time;
      slope = dt > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / dt : 0.0f;
    }
    if (std::isnan(keys[i].inTangent)) keys[i].inTangent = slope;
    if (std::isnan(keys[i].outTangent)) keys[i].outTangent = slope;
  }
}

bool ReadNumber(const Json& node, const char* field, float& out, std::string& error) {
  auto it = node.find(field);
  // An absent field leaves `out` as it was, so a missing slope keeps its NaN mark; FromJson checks
  // that time and value exist beforehand.
  if (it == node.end()) return true;
  if (!it->is_number()) {
    error = std::string("curve key field '") + field + "' is not a number";
    return false;
  }
  out = it->get<float>();
  return true;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) { SortByTime(keys_); }

AnimationCurve AnimationCurve::Smooth(const std::vector<std::pair<float, float>>& points) {
  std::vector<Key> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, kUnset, kUnset});
  SortByTime(keys);
  SmoothUnsetTangents(keys);
  AnimationCurve curve;
  curve.keys_ = std::move(keys);
  return curve;
}

AnimationCurve AnimationCurve::Linear() { return AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}); }

AnimationCurve AnimationCurve::Stepped(const std::vector<std::pair<float, float>>& points) {
  std::vector<Key> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, 0.0f, 0.0f});
  AnimationCurve curve(std::move(keys));
  curve.stepped_ = true;
  return curve;
}

std::optional<AnimationCurve> AnimationCurve::FromJson(const Json& node, std::string* error) {
  std::string reason;
  const Json* list = &node;
  if (node.is_object()) {
    auto it = node.find("keys");
    if (it == node.end()) reason = "curve object has no 'keys'";
    list = it == node.end() ? nullptr : &*it;
  }
  std::vector<Key> keys;
  // Testing `reason` first keeps the earliest failure from being overwritten by a later, vaguer
  // one.
  if (reason.empty() && (!list || !list->is_array())) reason = "curve keys are not a list";
  if (reason.empty()) {
    for (const Json& k : *list) {
      Key key{0.0f, 0.0f, kUnset, kUnset};
      if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
        key.time = k[0].get<float>();
        key.value = k[1].get<float>();
      } else if (k.is_object() && k.contains("time") && k.contains("value")) {
        if (!ReadNumber(k, "time", key.time, reason) || !ReadNumber(k, "value", key.value, reason) ||
            !ReadNumber(k, "inTangent", key.inTangent, reason) || !ReadNumber(k, "outTangent", key.outTangent, reason)) {
          break;
        }
      } else {
        reason = "curve key is neither [time, value] nor {time, value}";
        break;
      }
      keys.push_back(key);
    }
  }
  if (reason.empty() && keys.empty()) reason = "curve has no keys";
  if (!reason.empty()) {
    if (error) *error = reason;
    return std::nullopt;
  }
  // Sorting must come first: slopes are taken from neighbours in time, not in list order.
  SortByTime(keys);
  SmoothUnsetTangents(keys);
  AnimationCurve curve;
  curve.keys_ = std::move(keys);
  return curve;
}

float AnimationCurve::EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // A time strictly between the first and last key gets past these returns, so the search below
  // finds a key that has another before it.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  if (stepped_) return a.value;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  // `s` is the position inside the piece, 0 to 1. Slopes are per unit of time, so they are
  // multiplied by dt to fit it. Linear() at 0.5 gives 0 + 0.125 + 0.5 - 0.125 = 0.5.
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
