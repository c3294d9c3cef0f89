/*
 * Holds the text and edits it once per frame while selected. Typed text and SetValue both go
 * through Filter, which takes characters one at a time and asks Validate about each. Update
 * applies typing and Backspace to a copy of the value, so a frame with several keys gives one
 * onChange. Show writes the value or the default text to the label.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Props.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/Utf8Chars.h"

namespace engine {
namespace {
constexpr std::pair<InputValidation, const char*> kValidations[] = {{InputValidation::None, "None"},
                                                                    {InputValidation::Integer, "Integer"},
                                                                    {InputValidation::Float, "Float"},
                                                                    {InputValidation::Alphanumeric, "Alphanumeric"},
                                                                    {InputValidation::Username, "Username"},
                                                                    {InputValidation::Name, "Name"},
                                                                    {InputValidation::Chinese, "Chinese"}};

// The code point of one UTF-8 character of three bytes (0 for any other).
char32_t ThreeByteCodePoint(std::string_view cp) {
  // The ideographs that Validate accepts all take three bytes, so 0 for other lengths means
  // refused.
  if (cp.size() != 3) return 0;
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(cp[i])); };
  // The lead byte gives 4 bits, the other two 6 each: E4 B8 AD gives 0x4000 | 0xE00 | 0x2D =
  // 0x4E2D.
  return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

// The character as the validation takes it; empty when it is refused.
std::string Validate(InputValidation v, const std::string& current, std::string_view cp) {
  const bool ascii = cp.size() == 1;
  const char c = ascii ? cp[0] : '\0';
  switch (v) {
    case InputValidation::None:
      return cp == "\n" || cp == "\r" ? std::string() : std::string(cp);
    case InputValidation::Integer:
      // The minus is taken just as the first character. The cast keeps isdigit defined for bytes
      // above 127.
      if (ascii && (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && current.empty()))) return std::string(cp);
      return {};
    case InputValidation::Float:
      if (ascii && (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && current.empty()) ||
                    (c == '.' && current.find('.') == std::string::npos))) {
        return std::string(cp);
      }
      return {};
    case InputValidation::Alphanumeric:
      return ascii && std::isalnum(static_cast<unsigned char>(c)) ? std::string(cp) : std::string();
    case InputValidation::Username:
      if (ascii && (std::isalnum(static_cast<unsigned char>(c)) || c == '_')) {
        // The result can differ from the input, so the caller must append what is returned, not
        // what was typed.
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
      }
      return {};
    case InputValidation::Name:
      if (!ascii) return std::string(cp);  // letters of other scripts
      if (std::isalpha(static_cast<unsigned char>(c)) || c == ' ' || c == '\'') return std::string(cp);
      return {};
    case InputValidation::Chinese: {
      if (ascii) return std::isalnum(static_cast<unsigned char>(c)) ? std::string(cp) : std::string();
      const char32_t point = ThreeByteCodePoint(cp);
      return point >= 0x4E00 && point <= 0x9FA5 ? std::string(cp) : std::string();
    }
  }
  return {};
}
}  // namespace

// The copy starts unselected, but refers to the same label as the original.
InputField::InputField(const InputField& other)
    : Component(other),
      PointerHandler(other),
      value_(other.value_),
      defaultText_(other.defaultText_),
      maxLength_(other.maxLength_),
      validation_(other.validation_),
      allowed_(other.allowed_),
      label_(other.label_) {}

std::string InputField::Filter(const std::string& current, std::string_view typed) const {
  std::string out = current;
  std::size_t count = utf8chars::Split(current).size();
  for (std::string_view cp : utf8chars::Split(typed)) {
    // Counts characters, not bytes. Refused ones don't use up the limit: with a limit of 2 and
    // Integer, "a12" gives "12".
    if (maxLength_ > 0 && static_cast<int>(count) >= maxLength_) break;
    // Compared before Validate lowers capitals, so 'A' is refused when just 'a' is listed.
    if (!allowed_.empty() && allowed_.find(cp) == std::string::npos) continue;
    // Judged against the text built so far, so "1.2.3" arriving at once under Float gives "1.23".
    const std::string taken = Validate(validation_, out, cp);
    if (taken.empty()) continue;
    out += taken;
    ++count;
  }
  return out;
}

void InputField::SetValue(std::string value) {
  std::string filtered = Filter({}, value);
  // Compared after filtering, so a value that differs just by refused characters causes no
  // onChange.
  if (filtered == value_) return;
  value_ = std::move(filtered);
  Show();
  onChange.Invoke(value_);
}

void InputField::SetDefaultText(std::string text) {
  defaultText_ = std::move(text);
  Show();
}

void InputField::SetLabel(Label* label) {
  label_ = label;
  Show();
}

void InputField::OnClick() {
  clickedFrame_ = Time::FrameCount();
  SetSelected(true);
}

void InputField::SetSelected(bool selected) {
  selected_ = selected;
  Show();
}

void InputField::Show() {
  Label* label = label_.Get();
  if (!label) return;
  label->SetText(value_.empty() && !selected_ ? defaultText_ : value_);
}

void InputField::Update() {
  if (!selected_) return;
  const InputSystem* input = InputSystem::Current();
  if (!input) return;
  // A press on the field itself keeps it selected; one elsewhere ends the selection and drops the
  // text typed in that frame.
  if (input->PointerWentDown() && clickedFrame_ != Time::FrameCount()) {
    const UIEventSystem* events = UIEventSystem::Current();
    if (!events || events->Pressed() != &gameObject()) {
      SetSelected(false);
      return;
    }
  }
  std::string next = Filter(value_, input->TextTyped());
  // Acts after the typed text and removes all bytes of the last character. The empty check keeps
  // back() valid.
  if (input->KeyWentDown(Key::Backspace) && !next.empty()) {
    const auto points = utf8chars::Split(next);
    next.erase(next.size() - points.back().size());
  }
  if (next != value_) {
    value_ = std::move(next);
    Show();
    onChange.Invoke(value_);
  }
  // Comes after the edit, so value_ already holds this frame's typing; submitting does not
  // deselect.
  if (input->KeyWentDown(Key::Return)) onSubmit.Invoke(value_);
  if (input->KeyWentDown(Key::Back)) SetSelected(false);
}

void InputField::ReadProperties(const Json& props) {
  // Nothing is shown or notified here; Start calls Show.
  props::Read(props, "value", value_);
  props::Read(props, "defaultText", defaultText_);
  props::Read(props, "maxLength", maxLength_);
  props::ReadEnum(props, "validation", kValidations, validation_);
  props::Read(props, "allowedCharacters", allowed_);
}

}  // namespace engine
