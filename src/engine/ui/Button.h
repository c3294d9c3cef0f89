#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Color.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

// A clickable control. It shows its state on a target object (its own by
// default): the state's sprite name on the target's Sprite (when one is
// set for that state; the normal one otherwise) and, with tinting on, the
// state's colour on the target's widget. With the press-scale effect the
// target grows while pressed. Disabling the button turns its collider off,
// so it takes no touches, and shows the disabled look. A click plays the
// click sound as a one-shot of the engine's audio source, or through the
// sound player the game installs (which can honour its sound setting).
class Button : public Component, public PointerHandler {
 public:
  using SoundPlayer = std::function<void(const std::string& soundName)>;

  Button() = default;
  // A copy has no click handlers: they belong to the code that added them.
  Button(const Button& other);

  GameObject& Target() const;
  void SetTarget(GameObject* target) { target_ = target; }

  void SetStateSprite(ButtonState state, std::string spriteName);
  const std::string& StateSprite(ButtonState state) const { return sprites_[static_cast<int>(state)]; }
  void SetStateColor(ButtonState state, Color color) { colors_[static_cast<int>(state)] = color; }
  Color StateColor(ButtonState state) const { return colors_[static_cast<int>(state)]; }
  bool Tinting() const { return tinting_; }
  void SetTinting(bool on) { tinting_ = on; }
  bool PressScaleEnabled() const { return pressScale_; }
  void SetPressScaleEnabled(bool on) { pressScale_ = on; }
  Vec2 PressedScale() const { return pressedScale_; }
  void SetPressedScale(Vec2 scale) { pressedScale_ = scale; }

  bool IsEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool enabled);
  ButtonState State() const { return state_; }

  // Add a handler, replace all with one (Assign), or Clear.
  Delegate<void(GameObject&)>& OnClicked() { return onClick_; }

  const std::string& ClickSound() const { return clickSound_; }
  void SetClickSound(std::string name) { clickSound_ = std::move(name); }
  static void SetSoundPlayer(SoundPlayer player);

  // normalSprite, hoverSprite, pressedSprite, disabledSprite, the four
  // colours (normalColor ...), tint, pressScale, pressedScale, isEnabled, clickSound
  void ReadProperties(const Json& props) override;

 protected:
  void Start() override;

 private:
  void OnPress(bool pressed, const PointerInfo& pointer) override;
  void OnClick() override;
  void OnPressCancelled() override;
  void Show(ButtonState state);

  Ref<GameObject> target_;
  std::string sprites_[4];
  Color colors_[4] = {Color::White(), Color::White(), Color::FromBytes(183, 163, 123), Color::FromBytes(128, 128, 128)};
  bool tinting_ = false;
  bool pressScale_ = true;
  Vec2 pressedScale_{1.1f, 1.1f};
  Vec2 restScale_{1.0f, 1.0f};
  bool scaled_ = false;
  bool isEnabled_ = true;
  ButtonState state_ = ButtonState::Normal;
  std::string clickSound_;
  Delegate<void(GameObject&)> onClick_;
};

}  // namespace engine
