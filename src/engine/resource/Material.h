#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Delegate.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Color.h"

namespace engine {

// The effects the renderer knows how to draw a material with.
enum class MaterialEffect {
  Tint,          // the widget's texture times its colour (the default)
  Additive,      // added to what is below
  FlowLight,     // a light band sweeping across the texture
  DarkenOverlay  // darkens everything but a round or rectangular hole
};

std::optional<MaterialEffect> MaterialEffectFromName(std::string_view name);
std::string_view MaterialEffectName(MaterialEffect effect);

// A named set of draw parameters with an effect, loaded from a JSON asset
//   { "effect": "FlowLight", "texture": "Atlas/Texture/Common/flow",
//     "params": { "speed": 1.5, "tint": "#ffcc00ff", "hole": [0, 120] } }
// Widgets and renderers share a loaded material; code that needs its own
// parameters takes a Copy. OnDraw lets code set parameters right before every
// draw of a widget using it (the renderer calls PrepareDraw).
class Material {
 public:
  using Value = std::variant<float, Vec2, Color, std::string>;

  Material() = default;
  Material(std::string name, MaterialEffect effect) : name_(std::move(name)), effect_(effect) {}

  // Null for a missing asset; a broken one is logged and null too. Cached.
  static std::shared_ptr<Material> Load(std::string_view path);
  // Parses the JSON text of a material; null (logged) when it is not one.
  static std::shared_ptr<Material> Parse(std::string name, std::string_view json);

  const std::string& Name() const { return name_; }
  MaterialEffect Effect() const { return effect_; }
  void SetEffect(MaterialEffect effect) { effect_ = effect; }
  // The asset path of the texture the effect draws with; empty for the widget's own.
  const std::string& TexturePath() const { return texture_; }
  void SetTexturePath(std::string path) { texture_ = std::move(path); }

  void Set(const std::string& key, Value value) { params_[key] = std::move(value); }
  bool Has(const std::string& key) const { return params_.count(key) != 0; }
  float GetFloat(const std::string& key, float fallback = 0.0f) const;
  Vec2 GetVec2(const std::string& key, Vec2 fallback = {}) const;
  Color GetColor(const std::string& key, Color fallback = Color::White()) const;
  std::string GetText(const std::string& key) const;
  const std::map<std::string, Value>& Params() const { return params_; }

  // A copy with the same parameters and no draw handlers.
  std::shared_ptr<Material> Copy() const;

  Delegate<void(Material&)>& OnDraw() { return onDraw_; }
  void PrepareDraw() { onDraw_.Invoke(*this); }

 private:
  template <typename T>
  T GetAs(const std::string& key, T fallback) const;

  std::string name_;
  MaterialEffect effect_ = MaterialEffect::Tint;
  std::string texture_;
  std::map<std::string, Value> params_;
  Delegate<void(Material&)> onDraw_;
};

}  // namespace engine
