/*
 * Finds or builds the object that carries the UI scale, then sets that scale and the origin
 * position again on waking and in each late update.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

GameObject& UIRoot::Ensure() {
  GameObject* root = GameObject::Find(kObjectName);
  if (!root) root = GameObject::Create(kObjectName);
  if (!root->GetComponent<UIRoot>()) root->AddComponent<UIRoot>();
  return *root;
}

void UIRoot::Apply() {
  const float scale = Screen::WorldPerPixel();
  transform().SetLocalScale({scale, scale});
  transform().SetLocalPosition({0.0f, 0.0f});
}

}  // namespace engine
