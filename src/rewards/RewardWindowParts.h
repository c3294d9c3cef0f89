#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The reward windows' widgets found in their window's name map.
namespace reward_window {

template <typename T>
engine::Ref<T> WidgetOf(engine::GameObject* object) {
  return engine::Ref<T>(object != nullptr ? object->GetComponent<T>() : nullptr);
}

inline void ShowObject(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

}  // namespace reward_window
