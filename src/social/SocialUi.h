#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Color.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/routine/Routine.h"
#include "ui/WindowID.h"

// Small helpers the club and help-box views share: finding a component by
// object name under a root, replacing a button's tap, and the toasts that
// show only while no toast is showing.
class SocialUi {
 public:
  template <typename T>
  static T* Find(const engine::Transform& root, std::string_view name) {
    if (root.gameObject().Name() == name) return root.gameObject().GetComponent<T>();
    engine::Transform* found = root.FindDeep(name);
    return found != nullptr ? found->gameObject().GetComponent<T>() : nullptr;
  }
  static engine::GameObject* FindObject(const engine::Transform& root, std::string_view name);

  // Replaces the taps of the button on `object` (none: nothing happens).
  static void OnTap(engine::GameObject* object, std::function<void()> action);
  // Removes every tap of the button on `object`.
  static void ClearTap(engine::GameObject* object);
  static void SetSprite(engine::GameObject* object, const std::string& sprite);
  // Shows `text` on the label of `object`; other players' texts come with
  // markup off, so a name cannot colour or link the label.
  static void SetText(engine::GameObject* object, const std::string& text, bool plain = false);
  // Puts `value` at the "#" of the label's localised text; the label's own
  // localiser is switched off, or it would put the bare text back.
  static void SetPatternText(engine::GameObject* object, const std::string& value);
  static void SetEffectColor(engine::GameObject* object, engine::Color color);
  static void SetColor(engine::GameObject* object, engine::Color color);
  static void SetActive(engine::GameObject* object, bool active);
  // The pop-up background texture onto the texture of `mask` (a window's
  // "Mask"), when it has one.
  static void ShowPopUpBackground(engine::GameObject* mask);
  static void ShowToastOnce(const char* text);
  // Lays a table out, unless its window's opening animation has it scaled to
  // nothing or mirrored (its bounce starts there), where the layout would
  // measure the rows wrongly: false then, and the caller tries again later.
  static bool Reposition(engine::LayoutGroup* table);
  // False while an object is scaled to nothing or mirrored (a window's
  // opening bounce), when positions measured through it mean nothing.
  static bool HasUsableScale(const engine::Transform& at);
  // Closes a window at the next frame: a window that decides while it opens
  // that it has nothing to show is not on the window list yet, and a close
  // then would be lost. Run it as a routine of the window.
  static engine::Routine CloseAtNextFrame(Varkel::WindowID id);
};
