/*
 * Turns the key into text or a sprite name for the current language. Start, later enablings and
 * language changes all go through OnLocalize, which sets font, title position and value in turn.
 */
#include "ui/UILocalize.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Props.h"
#include "engine/ui/Sprite.h"
#include "ui/LanguageConst.h"
#include "ui/LanguageStrUtil.h"

void UILocalize::Start() {
  mStarted = true;
  OnLocalize();
}

void UILocalize::OnEnable() {
  // The first enabling is left to Start, which localises itself.
  if (mStarted) OnLocalize();
}

int UILocalize::TitleShift(int fontSize) {
  if (fontSize < MIN_TITLE_SIZE) return 0;
  // The integer division counts full tens only: 69 gives 0, 75 gives 2 and 80 gives 4.
  return (fontSize - MIN_TITLE_SIZE) / 10 * 2;
}

void UILocalize::OnLocalize() {
  using engine::Localization;
  auto* label = gameObject().GetComponent<engine::Label>();
  // The label's own text is saved as the key before it is overwritten, so later languages are
  // looked up from the original.
  if (key.empty() && label) key = label->Text();
  if (key.empty() || !Localization::Exists(key)) return;

  if (label) {
    LanguageStrUtil::SetLanguageFont(*label);
    PlaceTitle(Localization::Language() == LanguageConst::Chinese);
    if (key.find(SPLIT_STR) == std::string::npos) SetValue(Localization::Get(key));
  }
  if (gameObject().GetComponent<engine::Sprite>()) SetValue(Localization::Get(key));
}

void UILocalize::PlaceTitle(bool chinese) {
  auto* label = gameObject().GetComponent<engine::Label>();
  const int shift = chinese ? TitleShift(label->FontSize()) : 0;
  // Once a base position is stored, a shift of 0 still goes on, which puts the title back after
  // leaving Chinese.
  if (shift == 0 && !basePosition) return;
  if (!basePosition) basePosition = transform().LocalPosition();
  transform().SetLocalPosition(*basePosition + engine::Vec2(0.0f, static_cast<float>(shift)));
}

void UILocalize::SetValue(const std::string& value) {
  if (value.empty()) return;
  if (auto* label = gameObject().GetComponent<engine::Label>()) {
    auto* input = gameObject().GetComponentInParent<engine::InputField>();
    if (input && input->TextLabel() == label) {
      input->SetDefaultText(value);
    } else {
      label->SetText(value);
    }
    return;
  }
  if (auto* sprite = gameObject().GetComponent<engine::Sprite>()) {
    auto* button = gameObject().GetComponentInParent<engine::Button>();
    if (button && &button->Target() == &gameObject()) button->SetStateSprite(engine::ButtonState::Normal, value);
    sprite->SetSpriteName(value);
  }
}

void UILocalize::ReadProperties(const engine::Json& props) {
  Component::ReadProperties(props);
  engine::props::Read(props, "key", key);
}
