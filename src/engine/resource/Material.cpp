/*
 * Loads materials from JSON and gives typed access to their parameters. Load fetches the text
 * through a cache and passes it to Parse, which checks the effect and turns each parameter into
 * one of the four variant types with ValueFromJson. The getters then look a key up by the type
 * they expect. A loaded material is shared, so changing it shows up for everyone who holds it;
 * Copy gives a separate one.
 */
#include "engine/resource/Material.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resource/ResourceCache.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {
// Both lookups below scan this table. An effect without a row here can't be named in a JSON file,
// and MaterialEffectName would report it as "Tint".
constexpr std::pair<MaterialEffect, std::string_view> kEffectNames[] = {
    {MaterialEffect::Tint, "Tint"},
    {MaterialEffect::Additive, "Additive"},
    {MaterialEffect::FlowLight, "FlowLight"},
    {MaterialEffect::DarkenOverlay, "DarkenOverlay"},
};

// The shape of the JSON picks the type: 1.5 is a float, [0, 120] a Vec2, [1, 0.5, 0] a Color with
// alpha 1. A string starting with '#' becomes a Color if it reads as one and otherwise stays text.
// Booleans, null, objects and arrays of other lengths give nullopt.
std::optional<Material::Value> ValueFromJson(const nlohmann::ordered_json& v) {
  if (v.is_number()) return Material::Value{v.get<float>()};
  if (v.is_string()) {
    const auto text = v.get<std::string>();
    if (!text.empty() && text.front() == '#') {
      if (auto c = Color::FromHex(text)) return Material::Value{*c};
    }
    return Material::Value{text};
  }
  if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
    return Material::Value{Vec2{v[0].get<float>(), v[1].get<float>()}};
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    for (const auto& channel : v) {
      if (!channel.is_number()) return std::nullopt;
    }
    return Material::Value{Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                                 v.size() == 4 ? v[3].get<float>() : 1.0f}};
  }
  return std::nullopt;
}
}  // namespace

std::optional<MaterialEffect> MaterialEffectFromName(std::string_view name) {
  for (const auto& [effect, effectName] : kEffectNames) {
    if (effectName == name) return effect;
  }
  return std::nullopt;
}

std::string_view MaterialEffectName(MaterialEffect effect) {
  for (const auto& [e, name] : kEffectNames) {
    if (e == effect) return name;
  }
  return "Tint";
}

std::shared_ptr<Material> Material::Load(std::string_view path) {
  static ResourceCache<Material> cache;
  return cache.Get(path, [](std::string_view p) -> std::shared_ptr<Material> {
    auto text = Resources::LoadText(p);
    if (!text) return nullptr;
    // The material is named after the last path segment: "Effects/flow" gives "flow", and a path
    // without a slash is used whole.
    const auto slash = p.rfind('/');
    return Parse(std::string(slash == std::string_view::npos ? p : p.substr(slash + 1)), *text);
  });
}

std::shared_ptr<Material> Material::Parse(std::string name, std::string_view json) {
  nlohmann::ordered_json root;
  try {
    root = nlohmann::ordered_json::parse(json);
  } catch (const std::exception& e) {
    Log::Error("Material '" + name + "' is not valid JSON: " + e.what());
    return nullptr;
  }
  if (!root.is_object()) {
    Log::Error("Material '" + name + "' is not a JSON object");
    return nullptr;
  }
  auto material = std::make_shared<Material>(name, MaterialEffect::Tint);
  if (auto it = root.find("effect"); it != root.end()) {
    // Leaving the effect out means Tint, but an effect that is present and not a known name
    // rejects the material instead of quietly drawing it as Tint.
    const auto effect = it->is_string() ? MaterialEffectFromName(it->get<std::string>()) : std::nullopt;
    if (!effect) {
      Log::Error("Material '" + name + "' names an unknown effect " + it->dump());
      return nullptr;
    }
    material->effect_ = *effect;
  }
  // Unlike a bad effect or parameter value, a texture that isn't a string is skipped without a
  // message.
  if (auto it = root.find("texture"); it != root.end() && it->is_string()) material->texture_ = it->get<std::string>();
  if (auto it = root.find("params"); it != root.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) {
      auto parsed = ValueFromJson(value);
      if (!parsed) {
        Log::Error("Material '" + name + "': parameter '" + key + "' has an unusable value " + value.dump());
        return nullptr;
      }
      material->params_[key] = std::move(*parsed);
    }
  }
  return material;
}

template <typename T>
T Material::GetAs(const std::string& key, T fallback) const {
  auto it = params_.find(key);
  if (it == params_.end()) return fallback;
  // No conversion between types: asking GetFloat for a key that holds a Color gives the fallback,
  // just like a missing key.
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  return fallback;
}

float Material::GetFloat(const std::string& key, float fallback) const { return GetAs(key, fallback); }
Vec2 Material::GetVec2(const std::string& key, Vec2 fallback) const { return GetAs(key, fallback); }
Color Material::GetColor(const std::string& key, Color fallback) const { return GetAs(key, fallback); }
// The empty std::string fixes T; a plain "" would deduce const char*, which the variant doesn't
// hold.
std::string Material::GetText(const std::string& key) const { return GetAs(key, std::string()); }

std::shared_ptr<Material> Material::Copy() const {
  // Fields are carried over one by one, so a field added to the class has to be added here too.
  auto copy = std::make_shared<Material>(name_, effect_);
  copy->texture_ = texture_;
  copy->params_ = params_;
  return copy;
}

}  // namespace engine
