#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"

// A window's two tabs over two pages. The chosen tab's button shows the
// selected sprite and its "chosen" label, the other one the unselected sprite
// and its "unchosen" label, and only the chosen tab's page is shown. Every
// tab shown (at the opening and on each tap) is reported to the window's own
// kind through OnTabShown; a tap also reaches OnTabTapped after the switch.
// A part missing from the template is left out.
class SwitcherTabItem : public ItemViewBase {
 public:
  static constexpr const char* SWITCH_BTN_SELECTED_SPRITE = "Select_Btn";
  static constexpr const char* SWITCH_BTN_UN_SELECTED_SPRITE = "UnSelect_Btn";

  // One tab's parts by object name: the button, its sprite and its two
  // labels below the item; its page anywhere in the window.
  struct TabParts {
    const char* button;
    const char* buttonSprite;
    const char* chosenLabel;
    const char* unChosenLabel;
    const char* page;
  };

  bool IsFirstTabSelected() const { return isFirstTabSelected; }

 protected:
  SwitcherTabItem(TabParts first, TabParts second) : firstParts(first), secondParts(second) {}

  // The tab chosen at the window's opening: binds the parts (once; `window`
  // is where the pages are), then shows the choice.
  void OpenOn(bool firstTab, engine::GameObject& window);

  virtual void OnTabShown(bool firstTab) = 0;
  virtual void OnTabTapped(bool firstTab) = 0;

  void OnItemStart() override {}
  void OnItemDestroy() override {}

 private:
  struct Tab {
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Sprite> buttonSprite;
    engine::Ref<engine::GameObject> chosenLabel;
    engine::Ref<engine::GameObject> unChosenLabel;
    engine::Ref<engine::GameObject> page;
  };

  Tab BindTab(const TabParts& parts, engine::Transform& pages);
  void BindParts(engine::GameObject& window);
  void UpdateChoosenState();
  void Tap(bool firstTab);
  void OnClickFirstBtn() { Tap(true); }
  void OnClickSecondBtn() { Tap(false); }

  TabParts firstParts;
  TabParts secondParts;
  Tab first;
  Tab second;
  bool isFirstTabSelected = true;
  bool bound = false;
};
