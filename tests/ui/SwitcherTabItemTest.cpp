/*
 * Runs a two-tab switcher inside a small hand-built window and checks which pages, labels and
 * button sprites show after opening and after a tap. Build makes the object tree, if asked without
 * some parts, and attaches the switcher; Open then picks the starting tab and Tap fires a button's
 * click listener. TwoTabs writes its hook calls to the fixture's journal, so that their order can
 * be compared as text.
 */
#include "ui/SwitcherTabItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"

using testing::ElementsAre;

namespace {

// Two tabs "A" and "B"; records what the window's own kind is told.
class TwoTabs : public SwitcherTabItem {
 public:
  explicit TwoTabs(std::vector<std::string>* journal)
      : SwitcherTabItem({"_ABtn", "_ABtnSprite", "_AChoosen", "_AUnChoosen", "_APage"},
                        {"_BBtn", "_BBtnSprite", "_BChoosen", "_BUnChoosen", "_BPage"}),
        journal_(journal) {}

  void Open(bool firstTab, engine::GameObject& window) { OpenOn(firstTab, window); }

 protected:
  void OnTabShown(bool firstTab) override { journal_->push_back(std::string("shown ") + (firstTab ? "A" : "B")); }
  void OnTabTapped(bool firstTab) override { journal_->push_back(std::string("tapped ") + (firstTab ? "A" : "B")); }

 private:
  std::vector<std::string>* journal_;
};

class SwitcherTabItemTest : public testing::Test {
 protected:
  // The window with every part but those named in `leftOut`.
  void Build(const std::set<std::string>& leftOut = {}) {
    // A part that is left out yields null, which the sprite step below tests before it adds its
    // component. Leaving out a whole button would pass null on as the parent of its labels, so the
    // tests here leave out leaf parts only.
    auto create = [&](const std::string& name, engine::GameObject* parent) {
      return leftOut.contains(name) ? nullptr : engine::GameObject::Create(name, parent);
    };
    window = engine::GameObject::Create("Window");
    // The pages sit deep in the window, outside the switcher.
    engine::GameObject* body = engine::GameObject::Create("Body", window);
    for (const char* page : {"_APage", "_BPage"}) create(page, body);
    engine::GameObject* switcher = engine::GameObject::Create("_Switcher", window);
    for (const std::string tab : {"A", "B"}) {
      engine::GameObject* button = create("_" + tab + "Btn", switcher);
      if (engine::GameObject* sprite = create("_" + tab + "BtnSprite", button)) sprite->AddComponent<engine::Sprite>();
      create("_" + tab + "Choosen", button);
      create("_" + tab + "UnChoosen", button);
    }
    // The switcher goes on last, when the parts it was given by name already exist in the window.
    tabs = switcher->AddComponent<TwoTabs>(&journal);
  }

  // The lookup result is used unchecked, so the name must be that of a part Build has made; a test
  // that leaves a part out must not ask for it.
  engine::GameObject& Part(const char* name) { return window->transform().FindDeep(name)->gameObject(); }
  bool Shown(const char* name) { return Part(name).ActiveSelf(); }
  const std::string& SpriteOf(const char* name) { return Part(name).GetComponent<engine::Sprite>()->SpriteName(); }
  void Tap(const char* name) { engine::EventListener::Get(Part(name)).onClick.Invoke(Part(name)); }

  engine::HeadlessHost host;
  std::vector<std::string> journal;
  engine::GameObject* window = nullptr;
  TwoTabs* tabs = nullptr;
};

TEST_F(SwitcherTabItemTest, TheChosenTabShowsItsPageLabelAndSpriteAndTheOtherTheReverse) {
  Build();
  tabs->Open(false, *window);
  EXPECT_FALSE(tabs->IsFirstTabSelected());
  EXPECT_TRUE(Shown("_BPage"));
  EXPECT_FALSE(Shown("_APage"));
  EXPECT_TRUE(Shown("_BChoosen"));
  EXPECT_FALSE(Shown("_BUnChoosen"));
  EXPECT_FALSE(Shown("_AChoosen"));
  EXPECT_TRUE(Shown("_AUnChoosen"));
  EXPECT_EQ(SpriteOf("_BBtnSprite"), SwitcherTabItem::SWITCH_BTN_SELECTED_SPRITE);
  EXPECT_EQ(SpriteOf("_ABtnSprite"), SwitcherTabItem::SWITCH_BTN_UN_SELECTED_SPRITE);

  // Tab B is open at this point, so the tap has to turn every state checked above around.
  Tap("_ABtn");
  EXPECT_TRUE(tabs->IsFirstTabSelected());
  EXPECT_TRUE(Shown("_APage"));
  EXPECT_FALSE(Shown("_BPage"));
  EXPECT_TRUE(Shown("_AChoosen"));
  EXPECT_TRUE(Shown("_BUnChoosen"));
  EXPECT_EQ(SpriteOf("_ABtnSprite"), SwitcherTabItem::SWITCH_BTN_SELECTED_SPRITE);
  EXPECT_EQ(SpriteOf("_BBtnSprite"), SwitcherTabItem::SWITCH_BTN_UN_SELECTED_SPRITE);
  // Each tab shown is reported, and a tap is told after its tab shows.
  EXPECT_THAT(journal, ElementsAre("shown B", "shown A", "tapped A"));
}

TEST_F(SwitcherTabItemTest, ATemplateWithoutSomeOfTheTabsPartsStillSwitchesWhatItHas) {
  // One part is missing from each tab: opening A finds no chosen label to show, and the tap on B
  // finds no sprite to change.
  Build({"_BBtnSprite", "_AChoosen"});
  tabs->Open(true, *window);
  Tap("_BBtn");
  EXPECT_TRUE(Shown("_BPage"));
  EXPECT_FALSE(Shown("_APage"));
  EXPECT_EQ(SpriteOf("_ABtnSprite"), SwitcherTabItem::SWITCH_BTN_UN_SELECTED_SPRITE);
  EXPECT_THAT(journal, ElementsAre("shown A", "shown B", "tapped B"));
}

}  // namespace
