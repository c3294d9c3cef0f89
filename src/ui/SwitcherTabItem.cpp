#include "ui/SwitcherTabItem.h"

#include "engine/core/Transform.h"
#include "ui/NamedObjects.h"

namespace {

engine::Ref<engine::GameObject> Find(engine::Transform& root, const char* name) {
  if (root.gameObject().Name() == name) return engine::Ref<engine::GameObject>(&root.gameObject());
  engine::Transform* found = root.FindDeep(name);
  return engine::Ref<engine::GameObject>(found != nullptr ? &found->gameObject() : nullptr);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void ShowSelected(const engine::Ref<engine::Sprite>& sprite, bool selected) {
  if (engine::Sprite* s = sprite.Get()) {
    s->SetSpriteName(selected ? SwitcherTabItem::SWITCH_BTN_SELECTED_SPRITE
                              : SwitcherTabItem::SWITCH_BTN_UN_SELECTED_SPRITE);
  }
}

}  // namespace

void SwitcherTabItem::OpenOn(bool firstTab, engine::GameObject& window) {
  isFirstTabSelected = firstTab;
  BindParts(window);
  UpdateChoosenState();
}

SwitcherTabItem::Tab SwitcherTabItem::BindTab(const TabParts& parts, engine::Transform& pages) {
  engine::Transform& root = transform();
  Tab tab;
  tab.button = Find(root, parts.button);
  if (engine::GameObject* sprite = Find(root, parts.buttonSprite).Get()) {
    tab.buttonSprite = engine::Ref<engine::Sprite>(sprite->GetComponent<engine::Sprite>());
  }
  tab.chosenLabel = Find(root, parts.chosenLabel);
  tab.unChosenLabel = Find(root, parts.unChosenLabel);
  tab.page = Find(pages, parts.page);
  return tab;
}

void SwitcherTabItem::BindParts(engine::GameObject& window) {
  if (bound) return;
  bound = true;
  first = BindTab(firstParts, window.transform());
  second = BindTab(secondParts, window.transform());
  NamedObjects::OnClick(first.button.Get(), *this, &SwitcherTabItem::OnClickFirstBtn);
  NamedObjects::OnClick(second.button.Get(), *this, &SwitcherTabItem::OnClickSecondBtn);
}

void SwitcherTabItem::UpdateChoosenState() {
  // The first tab's parts switch before the second's whichever is chosen,
  // so the pages' enables and disables always come in one order.
  const bool firstTab = isFirstTabSelected;
  Show(first.chosenLabel, firstTab);
  Show(second.unChosenLabel, firstTab);
  Show(first.page, firstTab);
  Show(first.unChosenLabel, !firstTab);
  Show(second.chosenLabel, !firstTab);
  Show(second.page, !firstTab);
  ShowSelected(first.buttonSprite, firstTab);
  ShowSelected(second.buttonSprite, !firstTab);
  OnTabShown(firstTab);
}

void SwitcherTabItem::Tap(bool firstTab) {
  isFirstTabSelected = firstTab;
  UpdateChoosenState();
  OnTabTapped(firstTab);
}
