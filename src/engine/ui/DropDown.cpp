/*
 * Keeps the options and the chosen index, and builds the rows anew as a child object on each
 * opening. A row's click goes through SetIndex, which updates the label and notifies onChange, and
 * then through Close. Update closes the list on a press elsewhere. list_ is the single record of
 * being open, so the control counts as closed once that reference gives null.
 */
#include "engine/ui/DropDown.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Props.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

// The copy starts closed: sharing list_ would let one control destroy the other's list.
DropDown::DropDown(const DropDown& other)
    : Component(other),
      PointerHandler(other),
      options_(other.options_),
      index_(other.index_),
      rowHeight_(other.rowHeight_),
      label_(other.label_) {}

void DropDown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // The choice is kept by position, not by text: index 2 survives a change to three options and
  // becomes -1 with two. onChange is not called.
  if (index_ >= static_cast<int>(options_.size())) index_ = -1;
  Show();
}

void DropDown::AddOption(std::string option) { options_.push_back(std::move(option)); }

void DropDown::ClearOptions() {
  options_.clear();
  index_ = -1;
  Show();
}

std::string DropDown::Value() const {
  return index_ >= 0 && index_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(index_)] : "";
}

void DropDown::SetIndex(int index) {
  // Choosing the current index again is ignored, so a handler that sets the same index doesn't
  // loop.
  if (index < 0 || index >= static_cast<int>(options_.size()) || index == index_) return;
  index_ = index;
  Show();
  onChange.Invoke(index_, Value());
}

bool DropDown::SetValue(const std::string& option) {
  for (std::size_t i = 0; i < options_.size(); ++i) {
    if (options_[i] == option) {
      SetIndex(static_cast<int>(i));
      return true;
    }
  }
  return false;
}

void DropDown::SetLabel(Label* label) {
  label_ = label;
  Show();
}

void DropDown::Show() {
  if (Label* label = label_.Get()) label->SetText(Value());
}

void DropDown::Open() {
  if (IsOpen() || options_.empty()) return;
  GameObject* list = GameObject::Create(kListName, &gameObject());
  auto* panel = list->AddComponent<Panel>();
  if (const Panel* own = Panel::Of(gameObject())) {
    // One depth above the control's panel at the same sorting order, so the rows lie over that
    // panel's content.
    panel->SetDepth(own->Depth() + 1);
    panel->SetSortingOrder(own->SortingOrder());
  }
  const Widget* own = gameObject().GetComponent<Widget>();
  const float width = own ? own->Width() : 300.0f;
  const float top = own ? own->LocalRect().yMin : 0.0f;
  list->transform().SetLocalPosition({own ? own->LocalRect().Center().x : 0.0f, top});
  Ref<DropDown> self(this);
  for (std::size_t i = 0; i < options_.size(); ++i) {
    GameObject* row = GameObject::Create(options_[i], list);
    // Offset by half a row: with height 60, row 0 is at -30 and row 1 at -90.
    row->transform().SetLocalPosition({0.0f, -rowHeight_ * (static_cast<float>(i) + 0.5f)});
    auto* text = row->AddComponent<Label>();
    text->SetSize({width, rowHeight_});
    // Option texts are shown literally, even when they contain markup.
    text->SetMarkupEnabled(false);
    text->SetText(options_[i]);
    row->AddComponent<Collider>();
    const int index = static_cast<int>(i);
    (void)EventListener::Get(*row).onClick.Add([self, index](GameObject&) {
      if (DropDown* d = self.Get()) {
        d->SetIndex(index);
        d->Close();
      }
    });
  }
  list_ = list;
  openedOnFrame_ = Time::FrameCount();
}

void DropDown::Close() {
  if (GameObject* list = list_.Get()) Destroy(*list);
  list_ = nullptr;
}

void DropDown::OnClick() {
  if (IsOpen()) {
    Close();
  } else {
    Open();
  }
}

void DropDown::Update() {
  GameObject* list = list_.Get();
  const InputSystem* input = InputSystem::Current();
  if (!list || !input || !input->PointerWentDown()) return;
  // A quick click brings its press and release in one frame: the press that
  // opened the list is not a press elsewhere.
  if (openedOnFrame_ == Time::FrameCount()) return;
  const UIEventSystem* events = UIEventSystem::Current();
  GameObject* pressed = events ? events->Pressed() : nullptr;
  // A press on a row must leave the list alive until the click arrives. A press on the control is
  // left to OnClick; closing here would make that click open the list again.
  const bool inside = pressed && (pressed == &gameObject() || pressed->transform().IsChildOf(list->transform()));
  if (!inside) Close();
}

void DropDown::ReadProperties(const Json& props) {
  if (auto it = props.find("options"); it != props.end() && it->is_array()) {
    options_.clear();
    for (const auto& o : *it) {
      if (o.is_string()) options_.push_back(o.get<std::string>());
    }
  }
  int index = index_;
  props::Read(props, "index", index);
  // Checked after the options are read, so the index is judged against the new list.
  index_ = index >= 0 && index < static_cast<int>(options_.size()) ? index : -1;
  props::Read(props, "rowHeight", rowHeight_);
}

}  // namespace engine
