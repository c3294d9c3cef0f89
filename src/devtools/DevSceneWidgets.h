#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace devtools {

// The few widgets the developer scenes are built from.
class DevSceneWidgets {
 public:
  static constexpr const char* kPlaneAtlas = "Atlas/Common/PlaneAtlas";
  static constexpr const char* kCommonAtlas = "Atlas/Common/CommonAtlas";
  static constexpr const char* kSlicedAtlas = "Atlas/Common/CommonSlicedAtlas";

  // A full-screen panel on the game's background under the UI root.
  static engine::GameObject& AddBoard(const std::string& name);
  static engine::Sprite* AddSprite(engine::GameObject& parent, const std::string& name, const char* atlas,
                                   const std::string& sprite, engine::Vec2 position, int depth);
  // A centred, outlined label that grows with its text.
  static engine::Label* AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                                 int size, engine::Vec2 position, int depth);
  // A green button of that size with its caption; `onClick` runs on each tap.
  static engine::GameObject& AddButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                       engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick);
};

}  // namespace devtools
