/*
 * Turns pointer events into a button's look, press scale, sound and click handlers. Show is the
 * single place that records the state and applies its sprite and colour to the target; presses,
 * enabling and sprite changes all go through it. OnPress also scales the target and puts it back
 * on release or cancel.
 */
#include "engine/ui/Button.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {
// One player shared by all buttons, created on first use; while it is empty, OnClick plays through
// the audio source.
Button::SoundPlayer& Player() {
  static Button::SoundPlayer player;
  return player;
}
// In the order of ButtonState, whose values index sprites_ and colors_.
constexpr const char* kStateNames[] = {"normal", "hover", "pressed", "disabled"};
}  // namespace

// The press state is left out too: a copy starts in Normal with no scale to restore.
Button::Button(const Button& other)
    : Component(other),
      PointerHandler(other),
      target_(other.target_),
      tinting_(other.tinting_),
      pressScale_(other.pressScale_),
      pressedScale_(other.pressedScale_),
      isEnabled_(other.isEnabled_),
      clickSound_(other.clickSound_) {
  for (int i = 0; i < 4; ++i) {
    sprites_[i] = other.sprites_[i];
    colors_[i] = other.colors_[i];
  }
}

GameObject& Button::Target() const {
  GameObject* target = target_.Get();
  return target ? *target : gameObject();
}

void Button::SetStateSprite(ButtonState state, std::string spriteName) {
  sprites_[static_cast<int>(state)] = std::move(spriteName);
  // A change of the normal sprite also redraws, because states without their own sprite fall back
  // to it.
  if (state == state_ || state == ButtonState::Normal) Show(state_);
}

void Button::SetSoundPlayer(SoundPlayer player) { Player() = std::move(player); }

void Button::SetIsEnabled(bool enabled) {
  isEnabled_ = enabled;
  if (Collider* c = gameObject().GetComponent<Collider>()) c->SetEnabled(enabled);
  Show(enabled ? ButtonState::Normal : ButtonState::Disabled);
}

void Button::Start() {
  // ReadProperties sets only the flag, so the collider and the disabled look are brought in line
  // here.
  if (!isEnabled_) SetIsEnabled(false);
}

void Button::Show(ButtonState state) {
  state_ = state;
  GameObject& target = Target();
  const std::string& name = sprites_[static_cast<int>(state)].empty() ? sprites_[0] : sprites_[static_cast<int>(state)];
  if (Sprite* sprite = target.GetComponent<Sprite>(); sprite && !name.empty()) sprite->SetSpriteName(name);
  if (Widget* widget = target.GetComponent<Widget>(); widget && tinting_) widget->SetColor(colors_[static_cast<int>(state)]);
}

void Button::OnPress(bool pressed, const PointerInfo&) {
  if (!isEnabled_) return;
  Show(pressed ? ButtonState::Pressed : ButtonState::Normal);
  Transform& t = Target().transform();
  // The scaled_ check keeps a repeated press from taking the enlarged scale as the rest scale: 1
  // would grow to 1.1 and then 1.21, and a release would restore 1.1.
  if (pressed && pressScale_ && !scaled_) {
    restScale_ = t.LocalScale();
    t.SetLocalScale(restScale_.Scaled(pressedScale_));
    scaled_ = true;
  } else if (!pressed && scaled_) {
    t.SetLocalScale(restScale_);
    scaled_ = false;
  }
}

void Button::OnPressCancelled() { OnPress(false, {}); }

void Button::OnClick() {
  if (!isEnabled_) return;
  if (!clickSound_.empty()) {
    if (Player()) {
      Player()(clickSound_);
    } else {
      Audio::Source().PlayOneShot(clickSound_);
    }
  }
  onClick_.Invoke(gameObject());
}

void Button::ReadProperties(const Json& props) {
  for (int i = 0; i < 4; ++i) {
    props::Read(props, (std::string(kStateNames[i]) + "Sprite").c_str(), sprites_[i]);
    props::Read(props, (std::string(kStateNames[i]) + "Color").c_str(), colors_[i]);
  }
  props::Read(props, "tint", tinting_);
  props::Read(props, "pressScale", pressScale_);
  props::Read(props, "pressedScale", pressedScale_);
  props::Read(props, "isEnabled", isEnabled_);
  props::Read(props, "clickSound", clickSound_);
}

}  // namespace engine
