#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// Which characters an input field takes.
enum class InputValidation {
  None,          // anything
  Integer,       // digits, a leading '-'
  Float,         // digits, one '.', a leading '-'
  Alphanumeric,  // ASCII letters and digits
  Username,      // lower-case ASCII letters, digits and '_' (capitals are lowered)
  Name,          // letters, spaces and apostrophes
  Chinese        // CJK ideographs (U+4E00 to U+9FA5), ASCII letters and digits
};

// A text entry box. A click selects it (any press elsewhere deselects it);
// while selected, typed text goes in (filtered by the validation or the set
// of allowed characters, cut at the maximum length in characters),
// Backspace removes the last character, Return submits and the back key
// deselects. Its label shows the value, or the default text while the value
// is empty and the field is not selected.
class InputField : public Component, public PointerHandler {
 public:
  InputField() = default;
  // A copy has no change or submit handlers: they belong to the code that added them.
  InputField(const InputField& other);

  const std::string& Value() const { return value_; }
  // Filtered and cut like typed text; notifies onChange on a change.
  void SetValue(std::string value);
  const std::string& DefaultText() const { return defaultText_; }
  void SetDefaultText(std::string text);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int characters) { maxLength_ = characters; }
  InputValidation Validation() const { return validation_; }
  void SetValidation(InputValidation validation) { validation_ = validation; }
  // UTF-8 characters the field takes on top of the validation; empty: no
  // further limit.
  void SetAllowedCharacters(std::string utf8) { allowed_ = std::move(utf8); }

  Label* TextLabel() const { return label_.Get(); }
  void SetLabel(Label* label);
  bool IsSelected() const { return selected_; }
  void SetSelected(bool selected);

  Delegate<void(const std::string&)> onChange;
  Delegate<void(const std::string&)> onSubmit;

  // value, defaultText, maxLength, validation, allowedCharacters
  void ReadProperties(const Json& props) override;

 protected:
  void Start() override { Show(); }
  void Update() override;

 private:
  void OnClick() override;
  std::string Filter(const std::string& current, std::string_view typed) const;
  void Show();

  std::string value_;
  std::string defaultText_;
  int maxLength_ = 0;
  InputValidation validation_ = InputValidation::None;
  std::string allowed_;
  Ref<Label> label_;
  bool selected_ = false;
  // The frame of the click that selected the field: a press and release
  // within one frame reach Update as a fresh press that must not deselect.
  std::uint64_t clickedFrame_ = 0;
};

}  // namespace engine
