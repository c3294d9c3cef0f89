#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "ui/WindowBase.h"

// The player's name window (WindowID_NameSettingView), opened by the
// settings windows: a name of at most 18 bytes, sensitive words masked with
// "*" while typing, stored on the backend by the user update. The new name
// is stored at the tap and the old one comes back when the backend refuses
// it (a failure, or an answer without a name).
//
// Objects by name: "_InputField" (the field, its label a child "Label"),
// "_UserNameLabel", "_SubmitBtn", "_SubmitLabel", "_CloseBtn"; the sprites
// re-bound to the board's atlases are "_SceneChangeList" and the sprites
// below it.
class NameSettingView : public WindowBase {
 public:
  static constexpr const char* SUBMIT_BTN = "YellowBtn";
  static constexpr const char* SUBMIT_BTN_N = "GrayBtn";
  static constexpr const char* SENTI_WORDS = "CsvData/Main/MinGanCi";
  static constexpr int CHARACTER_LIMIT = 18;

  // The byte length of UTF-8 text.
  static std::size_t GetStringByteLength(const std::string& text);
  // Drops the last character while the text is longer than `limitBytes`
  // bytes (whole characters only); a limit of 0 or less cuts nothing.
  static std::string CutToByteLimit(std::string text, int limitBytes);
  // The word list, one text split at "|" (empty pieces kept; the filter
  // skips them). A missing list is logged and masks nothing.
  static std::vector<std::string> LoadSentiWords();

  void Close();
  void OnSuccessed();
  void OnInputChange(const std::string& typed);
  void OnInputSubmit();
  void Submit();

  const std::vector<std::string>& Words() const { return SentiWords; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  void InitData();
  void InitView();
  // The submit button for the label's text: enabled only for a new,
  // non-empty name. `wholeLook` also sets the press scale and the label's
  // effect colour (the return key changes only the handler and sprite).
  void RefreshSubmit(bool wholeLook);
  void SetSubmitEnabled(bool enabled, bool wholeLook);
  std::string ShownName() const;

  engine::Ref<engine::InputField> _InputField;
  std::vector<std::string> SentiWords;
  int characterLimit = CHARACTER_LIMIT;
  std::string oldname;
};
