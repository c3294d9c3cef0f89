/*
 * Checks the helpers that find a window's objects and parts by name and bind taps to them, on a
 * tree of three objects: Window, Row below it, Close below Row. Lookups go down from a root
 * transform or through a name map, and a missing name or part gives null. Taps are fired by
 * invoking the event directly, without any input. They go to the object's Button if it has one,
 * otherwise to its EventListener.
 */
#include "ui/WidgetParts.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventListener.h"
#include "ui/ObjectNameMap.h"

namespace {

// A window's part that counts the taps bound to it, on a tally that outlives it.
class TapCounter : public engine::Component {
 public:
  explicit TapCounter(int* tally) : tally_(tally) {}
  void Tap() { ++*tally_; }

 private:
  int* tally_;
};

// The order of the members matters, since they are initialised from top to bottom: the host comes
// before any object, and each parent before its child.
struct WidgetParts : testing::Test {
  engine::HeadlessHost host;
  engine::GameObject* window = engine::GameObject::Create("Window");
  engine::GameObject* row = engine::GameObject::Create("Row", window);
  engine::GameObject* close = engine::GameObject::Create("Close", row);
};

TEST_F(WidgetParts, FindTheRootByItsOwnNameAndAnyObjectBelowIt) {
  engine::Transform& root = window->transform();
  // Only Close gets a button, so Row can stand for an object that is found but lacks the part.
  close->AddComponent<engine::Button>();

  EXPECT_EQ(widgets::Find(root, "Window"), window);
  EXPECT_EQ(widgets::Find(root, "Close"), close);
  EXPECT_EQ(widgets::Find(root, "Missing"), nullptr);
  EXPECT_EQ(widgets::Object(root, "Row").Get(), row);
  EXPECT_EQ(widgets::Part<engine::Button>(root, "Close").Get(), close->GetComponent<engine::Button>());
  EXPECT_EQ(widgets::Part<engine::Button>(root, "Row").Get(), nullptr) << "an object without the part";
  EXPECT_EQ(widgets::Part<engine::Button>(root, "Missing").Get(), nullptr);
}

// The lookup uses the map alone: Row exists as the parent of Close, but it is not listed and so is
// not found.
TEST_F(WidgetParts, FindInAWindowsNameMap) {
  const ObjectNameMap objects{{"Close", engine::Ref<engine::GameObject>(close)}};
  close->AddComponent<engine::Button>();

  EXPECT_EQ(widgets::Find(objects, "Close"), close);
  EXPECT_EQ(widgets::Find(objects, "Row"), nullptr) << "only what the map names";
  EXPECT_EQ(widgets::Part<engine::Button>(objects, "Close").Get(), close->GetComponent<engine::Button>());
  EXPECT_EQ(widgets::Part<engine::Button>(objects, "Missing").Get(), nullptr);
}

// A button holds one handler bound this way. If the second call added to the first, the tap would
// count in both.
TEST_F(WidgetParts, ATapGoesToTheButtonReplacingItsEarlierHandler) {
  auto* button = close->AddComponent<engine::Button>();
  int earlier = 0;
  int later = 0;
  widgets::OnTap(close, [&] { ++earlier; });
  widgets::OnTap(close, [&] { ++later; });

  button->OnClicked().Invoke(*close);

  EXPECT_EQ(earlier, 0);
  EXPECT_EQ(later, 1);
}

TEST_F(WidgetParts, WithoutAButtonATapGoesToTheEventListener) {
  int taps = 0;
  widgets::OnTap(row, [&] { ++taps; });
  widgets::OnTap(nullptr, [&] { ++taps; });  // a part the window lacks: nothing bound

  // Get must give the same listener that OnTap bound to, or the tap would count nowhere.
  engine::EventListener::Get(*row).onClick.Invoke(*row);

  EXPECT_EQ(taps, 1);
}

TEST_F(WidgetParts, AnOwnersHandlerRunsOnlyWhileTheOwnerLives) {
  auto* button = close->AddComponent<engine::Button>();
  int taps = 0;
  auto* counter = row->AddComponent<TapCounter>(&taps);
  widgets::OnTap(engine::Ref<engine::GameObject>(close), *counter, &TapCounter::Tap);

  button->OnClicked().Invoke(*close);
  // The step lets the destruction finish before the second tap. The tally is a local of the test,
  // so it can still be read once the counter is gone.
  engine::Destroy(*counter);
  host.Step();
  button->OnClicked().Invoke(*close);

  EXPECT_EQ(taps, 1) << "the tap after the owner went ran nothing";
}

}  // namespace
