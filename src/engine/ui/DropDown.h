#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Label;

// A choice among text options. A click opens the list under the control:
// one row per option (a label with a collider) on a panel one above the
// control's; clicking a row chooses it and closes the list, a press anywhere
// else closes it. The label shows the chosen option.
class DropDown : public Component, public PointerHandler {
 public:
  static constexpr const char* kListName = "Drop-down List";

  DropDown() = default;
  // A copy has no change handlers: they belong to the code that added them.
  DropDown(const DropDown& other);

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOption(std::string option);
  void ClearOptions();

  // -1 when nothing is chosen.
  int Index() const { return index_; }
  // The chosen option; empty when nothing is chosen.
  std::string Value() const;
  // Notifies onChange when the choice changes; out-of-range indices are ignored.
  void SetIndex(int index);
  // Chooses the option with that text; false when there is none.
  bool SetValue(const std::string& option);

  void SetLabel(Label* label);
  float RowHeight() const { return rowHeight_; }
  void SetRowHeight(float height) { rowHeight_ = height; }

  bool IsOpen() const { return list_.Get() != nullptr; }
  void Open();
  void Close();
  // The open list's object; null while closed.
  GameObject* List() const { return list_.Get(); }

  Delegate<void(int, const std::string&)> onChange;

  // options (array of texts), index, rowHeight
  void ReadProperties(const Json& props) override;

 protected:
  void Start() override { Show(); }
  void Update() override;
  void OnDisable() override { Close(); }

 private:
  void OnClick() override;
  void Show();

  std::vector<std::string> options_;
  int index_ = -1;
  float rowHeight_ = 60.0f;
  Ref<Label> label_;
  Ref<GameObject> list_;
  std::uint64_t openedOnFrame_ = 0;
};

}  // namespace engine
