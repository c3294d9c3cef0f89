#pragma once

#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

// Small lookups and sends the board's views share: parts found by name in
// an object's subtree (direct children first), their components, and posts
// on the notification bus.
struct BoardObjects {
  static engine::GameObject* Child(const engine::GameObject& root, std::string_view name) {
    engine::Transform* found = root.transform().FindDeep(name);
    return found ? &found->gameObject() : nullptr;
  }

  template <typename T>
  static T* ComponentOf(const engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
  }

  static void Send(std::uint32_t id, std::vector<std::any> param = {});
};
