/*
 * OpenOn and both button taps store the choice in isFirstTabSelected, and UpdateChoosenState
 * redraws both tabs from that flag alone. OpenOn has to run first, because it finds the parts and
 * attaches the tap handlers. The subclass hears of a change through its hooks, after the sprites,
 * labels and pages are already switched.
 */
#include "ui/SwitcherTabItem.h"

#include "engine/core/Transform.h"
#include "ui/WidgetParts.h"

namespace {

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
  tab.button = widgets::Object(root, parts.button);
  tab.buttonSprite = widgets::Part<engine::Sprite>(root, parts.buttonSprite);
  tab.chosenLabel = widgets::Object(root, parts.chosenLabel);
  tab.unChosenLabel = widgets::Object(root, parts.unChosenLabel);
  tab.page = widgets::Object(pages, parts.page);
  return tab;
}

void SwitcherTabItem::BindParts(engine::GameObject& window) {
  // Later openings keep the parts and pages found the first time, even if another window is
  // passed, and the buttons do not get a second handler.
  if (bound) return;
  bound = true;
  first = BindTab(firstParts, window.transform());
  second = BindTab(secondParts, window.transform());
  widgets::OnTap(first.button, *this, &SwitcherTabItem::OnClickFirstBtn);
  widgets::OnTap(second.button, *this, &SwitcherTabItem::OnClickSecondBtn);
}

void SwitcherTabItem::UpdateChoosenState() {
  // The first tab's parts switch before the second's whichever is chosen,
  // so the pages' enables and disables always come in one order.
  const bool firstTab = isFirstTabSelected;
  widgets::Show(first.chosenLabel, firstTab);
  widgets::Show(second.unChosenLabel, firstTab);
  widgets::Show(first.page, firstTab);
  widgets::Show(first.unChosenLabel, !firstTab);
  widgets::Show(second.chosenLabel, !firstTab);
  widgets::Show(second.page, !firstTab);
  ShowSelected(first.buttonSprite, firstTab);
  ShowSelected(second.buttonSprite, !firstTab);
  OnTabShown(firstTab);
}

// Tapping the tab that is already chosen is not filtered out: the parts are set again and both
// hooks run again.
void SwitcherTabItem::Tap(bool firstTab) {
  isFirstTabSelected = firstTab;
  UpdateChoosenState();
  OnTabTapped(firstTab);
}
