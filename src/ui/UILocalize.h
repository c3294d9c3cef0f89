#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Localization.h"

// Sits beside a label or a sprite and shows the text of its key in the
// current language: on a label the language's font and the text (keys
// holding "SplitStr" are completed by code, so only the font changes), on a
// sprite the sprite named by the text. It localises at its first frame, at
// every later enabling and at every language change.
//
// In Chinese, title labels (font size 60 and up) sit a little higher, 2
// units per full 10 points above 60; the shift is taken from the position
// the label had when it was first localised, so localising again never
// moves it further.
class UILocalize : public engine::Component, public engine::Localizable {
 public:
  static constexpr int MIN_TITLE_SIZE = 60;
  static constexpr const char* SPLIT_STR = "SplitStr";

  // The text key; empty in a template means the label's own text.
  std::string key;

  bool Started() const { return mStarted; }

  void OnLocalize() override;
  // Puts a text on the widget (see the class comment); an empty text
  // changes nothing. On a label that an input field uses as its own, the
  // text becomes the field's default text; on a sprite that its button
  // animates, it also becomes the button's normal sprite.
  void SetValue(const std::string& value);

  // "key"
  void ReadProperties(const engine::Json& props) override;

  // The upward shift of a Chinese title label of that font size.
  static int TitleShift(int fontSize);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void PlaceTitle(bool chinese);

  bool mStarted = false;
  std::optional<engine::Vec2> basePosition;
};
