/*
 * Turns the JSON of an animation clip into typed curves and time-sorted events. Load goes through
 * a shared cache and passes the root to Parse, which reads curves, then events, then works out the
 * length. The readers return false with a reason in error, and the first failure rejects the clip
 * as a whole instead of leaving it half read.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/tween/JsonAsset.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

struct PropertyName {
  std::string_view name;
  ClipProperty property;
};
// The pair forms "position" and "scale" are not listed, since ReadCurve splits them into axes
// before it searches here.
constexpr PropertyName kSingleProperties[] = {
    {"position.x", ClipProperty::PositionX}, {"position.y", ClipProperty::PositionY},
    {"scale.x", ClipProperty::ScaleX},       {"scale.y", ClipProperty::ScaleY},
    {"rotation", ClipProperty::Rotation},    {"alpha", ClipProperty::Alpha},
    {"active", ClipProperty::Active},        {"sprite", ClipProperty::Sprite},
};

// Built on the first call, so it does not depend on the order in which globals are set up.
ResourceCache<const AnimationClip>& Cache() {
  static ResourceCache<const AnimationClip> cache;
  return cache;
}

// "anim/plane" gives "plane"; a path without a slash comes back whole. An extension would stay in
// the name.
std::string BareName(std::string_view path) {
  const auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Splits keys of [t, [x, y]] into the keys of x and of y.
bool SplitPairKeys(const Json& keys, Json& xs, Json& ys, std::string& error) {
  // Made arrays explicitly, because a default Json is null and an empty key list would otherwise
  // not stay a list.
  xs = Json::array();
  ys = Json::array();
  for (const Json& k : keys) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_array() || k[1].size() < 2 ||
        !k[1][0].is_number() || !k[1][1].is_number()) {
      error = "a key is not [time, [x, y]]";
      return false;
    }
    // [0.5, [0, 40]] becomes [0.5, 0] for x and [0.5, 40] for y. Numbers after the second are
    // ignored.
    xs.push_back(Json::array({k[0], k[1][0]}));
    ys.push_back(Json::array({k[0], k[1][1]}));
  }
  return true;
}

bool ReadSpriteKeys(const Json& keys, ClipCurve& curve, std::string& error) {
  for (const Json& k : keys) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_string()) {
      error = "a sprite key is not [time, \"name\"]";
      return false;
    }
    curve.spriteKeys.emplace_back(k[0].get<float>(), k[1].get<std::string>());
  }
  // LastTime takes the last key as the latest, so the keys must be in time order. The stable sort
  // keeps keys of equal time in file order.
  std::stable_sort(curve.spriteKeys.begin(), curve.spriteKeys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // The comma expression stores the message and yields false, so an empty list fails here.
  return !curve.spriteKeys.empty() || (error = "sprite curve has no keys", false);
}

// The caller sets curve.property beforehand, as it decides how the keys are turned into a curve.
bool ReadNumberCurve(const Json& keys, ClipCurve& curve, std::string& error) {
  auto parsed = AnimationCurve::FromJson(keys, &error);
  if (!parsed) return false;
  // The parsed keys are reduced to time and value and rebuilt as steps, so an object does not fade
  // between states. With [[0, 1], [0.6, 0]] the value stays 1 until 0.6 instead of sloping down
  // past 0.5 at 0.3.
  if (curve.property == ClipProperty::Active) {
    std::vector<std::pair<float, float>> points;
    for (const auto& key : parsed->Keys()) points.emplace_back(key.time, key.value);
    curve.curve = AnimationCurve::Stepped(points);
  } else {
    curve.curve = std::move(*parsed);
  }
  return true;
}

// Appends one curve, or two for a pair property, and only once the whole node has been read.
bool ReadCurve(const Json& node, std::vector<ClipCurve>& out, std::string& error) {
  if (!node.is_object() || !node.contains("property") || !node["property"].is_string() || !node.contains("keys")) {
    error = "a curve needs \"property\" and \"keys\"";
    return false;
  }
  const std::string property = node["property"].get<std::string>();
  const std::string path = node.value("path", std::string());
  const Json& keys = node["keys"];
  if (!keys.is_array()) {
    error = "curve '" + property + "': keys are not a list";
    return false;
  }
  if (property == "position" || property == "scale") {
    Json xs, ys;
    if (!SplitPairKeys(keys, xs, ys, error)) {
      error = "curve '" + property + "': " + error;
      return false;
    }
    const bool position = property == "position";
    ClipCurve x{path, position ? ClipProperty::PositionX : ClipProperty::ScaleX, {}, {}};
    ClipCurve y{path, position ? ClipProperty::PositionY : ClipProperty::ScaleY, {}, {}};
    // Both axes are read before either is stored, so out does not receive x without its y.
    if (!ReadNumberCurve(xs, x, error) || !ReadNumberCurve(ys, y, error)) return false;
    out.push_back(std::move(x));
    out.push_back(std::move(y));
    return true;
  }
  for (const auto& [name, kind] : kSingleProperties) {
    if (name != property) continue;
    ClipCurve curve{path, kind, {}, {}};
    const bool ok = kind == ClipProperty::Sprite ? ReadSpriteKeys(keys, curve, error) : ReadNumberCurve(keys, curve, error);
    if (!ok) {
      error = "curve '" + property + "': " + error;
      return false;
    }
    out.push_back(std::move(curve));
    return true;
  }
  // An unknown property name fails the clip rather than being skipped, so a misspelling shows up
  // at load.
  error = "unknown property '" + property + "'";
  return false;
}

// Only the time and function are required; absent parameters become "", 0 and 0.
bool ReadEvent(const Json& node, std::vector<AnimationEvent>& out, std::string& error) {
  if (!node.is_object() || !node.contains("time") || !node["time"].is_number() || !node.contains("function") ||
      !node["function"].is_string()) {
    error = "an event needs a \"time\" and a \"function\"";
    return false;
  }
  AnimationEvent e;
  e.time = node["time"].get<float>();
  e.function = node["function"].get<std::string>();
  e.stringParameter = node.value("string", std::string());
  e.floatParameter = node.value("float", 0.0f);
  e.intParameter = node.value("int", 0);
  out.push_back(std::move(e));
  return true;
}

// Sprite curves keep their times in spriteKeys and leave the number curve empty, so the two kinds
// are asked differently.
float LastTime(const ClipCurve& c) {
  if (c.property == ClipProperty::Sprite) return c.spriteKeys.empty() ? 0.0f : c.spriteKeys.back().first;
  return c.curve.EndTime();
}
}  // namespace

std::optional<AnimationClip> AnimationClip::Parse(const Json& root, std::string name, std::string* error) {
  // Empty while nothing has failed. Each stage below checks it, so the first message is the one
  // reported.
  std::string reason;
  AnimationClip clip;
  clip.name_ = std::move(name);
  if (!root.is_object()) reason = "a clip is a JSON object";
  if (reason.empty()) {
    clip.loop_ = root.value("loop", false);
    if (auto curves = root.find("curves"); curves != root.end()) {
      for (const Json& c : *curves) {
        if (!ReadCurve(c, clip.curves_, reason)) break;
      }
    }
  }
  if (reason.empty()) {
    if (auto events = root.find("events"); events != root.end()) {
      for (const Json& e : *events) {
        if (!ReadEvent(e, clip.events_, reason)) break;
      }
    }
  }
  if (!reason.empty()) {
    if (error) *error = reason;
    return std::nullopt;
  }
  // Events() promises time order. Events at the same time keep their order in the file.
  std::stable_sort(clip.events_.begin(), clip.events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // With the last key at 0.5 and an event at 0.6 the length is 0.6. A "length" in the file wins,
  // even when it is shorter. A clip with no curves or events and no stated length gets 0.
  float length = 0.0f;
  for (const auto& c : clip.curves_) length = std::max(length, LastTime(c));
  for (const auto& e : clip.events_) length = std::max(length, e.time);
  clip.length_ = root.value("length", length);
  return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
  return LoadJsonAsset(Cache(), path, "Animation clip", [](const Json& root, std::string_view p, std::string* error) {
    // The name comes from the path, not from the JSON.
    return Parse(root, BareName(p), error);
  });
}

}  // namespace engine
