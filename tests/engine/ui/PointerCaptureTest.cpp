/*
 * Drives taps, drags, pauses and long presses through a headless host and checks which objects
 * hear about them, and in what order. Recorder components append their events to one journal owned
 * by the fixture, so comparing the journal checks the order across objects as well as within one.
 * Once an object is pressed it keeps the pointer: drag and release go to it wherever the pointer
 * is, while over, out and drop go to the objects beneath.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Collider.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

namespace {
using engine::GameObject;
using engine::Vec2;

// Writes every UI event it gets as "<object>.<event>" into a shared journal.
class Recorder : public engine::Component, public engine::PointerHandler {
 public:
  explicit Recorder(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPress(bool pressed, const engine::PointerInfo&) override { Log(pressed ? "press" : "release"); }
  void OnClick() override { Log("click"); }
  void OnLongPress() override { Log("longpress"); }
  void OnDragStart(const engine::PointerInfo&) override { Log("dragstart"); }
  // Drag moves are counted and not written down, so the journal does not grow with the number of
  // steps in a drag.
  void OnDrag(const engine::PointerInfo&) override { ++drags; }
  void OnDragEnd(const engine::PointerInfo&) override { Log("dragend"); }
  void OnDrop(GameObject& dragged) override { Log("drop:" + dragged.Name()); }
  void OnDragOver(GameObject& dragged) override { Log("over:" + dragged.Name()); }
  void OnDragOut(GameObject& dragged) override { Log("out:" + dragged.Name()); }
  void OnPressCancelled() override { Log("cancelled"); }
  int drags = 0;

 private:
  void Log(const std::string& what) { journal_->push_back(gameObject().Name() + "." + what); }
  // Borrowed from the fixture, and the same for each button, which is what interleaves their
  // events.
  std::vector<std::string>* journal_;
};

// Screen point of a local UI position (pixels from the screen's centre).
Vec2 At(float x, float y) { return {540 + x, 960 + y}; }

struct PointerCapture : testing::Test {
  engine::HeadlessHost host;
  std::vector<std::string> journal;
  GameObject& uiRoot = engine::UIRoot::Ensure();
  engine::Panel* panel = GameObject::Create("Panel", &uiRoot)->AddComponent<engine::Panel>();

  // Each button gets a widget, whose depth ranks it against others, and a collider to be hit by
  // the pointer, before the recorder that listens.
  Recorder* AddButton(const char* name, Vec2 at, int depth = 0) {
    GameObject* o = GameObject::Create(name, &panel->gameObject());
    o->transform().SetLocalPosition(at);
    o->AddComponent<engine::Widget>()->SetDepth(depth);
    o->AddComponent<engine::Collider>();
    return o->AddComponent<Recorder>(&journal);
  }
};

TEST_F(PointerCapture, ATapClicksTheObjectUnderThePointer) {
  AddButton("A", {0, 0});
  host.Tap(At(10, 10));
  EXPECT_EQ(journal, (std::vector<std::string>{"A.press", "A.release", "A.click"}));
}

TEST_F(PointerCapture, ReleaseOutsideStillReachesThePressedObjectButDoesNotClick) {
  AddButton("A", {0, 0});
  AddButton("B", {300, 0});
  host.PointerDown(At(0, 0));
  host.Step();
  host.PointerUp(At(300, 0));  // no move in between: no drag either
  host.Step();
  // The release belongs to A, which was pressed, and B hears nothing at all. A click would need
  // the pointer to come up over A.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.press", "A.release"}));
}

TEST_F(PointerCapture, NoClickAfterADragEvenWhenReleasedOverThePressedObject) {
  Recorder* a = AddButton("A", {0, 0});
  host.Drag(At(-40, 0), At(40, 0), 4);
  // The drag ends before the release is reported. The pointer comes up still over A, so it is the
  // drag that suppresses the click.
  EXPECT_EQ(journal, (std::vector<std::string>{"A.press", "A.dragstart", "A.dragend", "A.release"}));
  EXPECT_EQ(a->drags, 4);
}

TEST_F(PointerCapture, SmallMovesBelowTheThresholdStillClick) {
  AddButton("A", {0, 0});
  // The whole way is about 7 pixels, too short to begin a drag, so the gesture remains a tap.
  host.Drag(At(0, 0), At(5, 5), 3);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.press", "A.release", "A.click"}));
}

TEST_F(PointerCapture, WhileDraggingTheObjectsUnderTheDraggedOneGetOverOutAndDrop) {
  // Depth 9 ranks the dragged object above the cells, which stay at 0. The recorder does not move
  // it, so it is the pointer's position that picks the cell.
  AddButton("Dragged", {0, 0}, 9);
  AddButton("Cell1", {200, 0});
  AddButton("Cell2", {400, 0});
  host.PointerDown(At(0, 0));
  host.Step();
  for (float x : {100.0f, 200.0f, 400.0f}) {
    host.PointerMove(At(x, 0));
    host.Step();
  }
  host.PointerUp(At(400, 0));
  host.Step();
  // A cell gets its out before the next one gets its over. On release the last cell is left first,
  // then the drag ends and the press is released, and the drop comes last, so a drop handler runs
  // when the dragged object has already had its own closing events.
  EXPECT_EQ(journal, (std::vector<std::string>{"Dragged.press", "Dragged.dragstart", "Cell1.over:Dragged",
                                               "Cell1.out:Dragged", "Cell2.over:Dragged", "Cell2.out:Dragged",
                                               "Dragged.dragend", "Dragged.release", "Cell2.drop:Dragged"}));
}

TEST_F(PointerCapture, APauseCancelsTheDragWithoutReleaseDropOrClickAndTheCellUnderItGetsItsDragOut) {
  AddButton("Dragged", {0, 0}, 9);
  AddButton("Cell", {200, 0});
  host.PointerDown(At(0, 0));
  host.Step();
  host.PointerMove(At(200, 0));
  host.Step();
  // The pause ends the gesture: the cell is told the drag has left, then the pressed object gets a
  // cancel in place of drag end and release. The pointer coming up afterwards finds no press to
  // finish, so nothing follows in the journal.
  host.PauseFor(5);
  host.PointerUp(At(200, 0));
  host.Step();
  host.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Dragged.press", "Dragged.dragstart", "Cell.over:Dragged",
                                               "Cell.out:Dragged", "Dragged.cancelled"}));
}

TEST_F(PointerCapture, ALongPressFiresOnceAfterHalfASecond) {
  AddButton("A", {0, 0});
  host.PointerDown(At(0, 0));
  // One second is twice the delay, long enough for a second event if the timer repeated. A long
  // press does not use up the gesture, so the release still clicks.
  host.RunFor(1.0);
  host.PointerUp(At(0, 0));
  host.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"A.press", "A.longpress", "A.release", "A.click"}));
}

TEST_F(PointerCapture, EventListenersReportOnAnyObject) {
  GameObject* o = GameObject::Create("Plain", &panel->gameObject());
  auto* collider = o->AddComponent<engine::Collider>();
  // This object has no widget, so the collider is given its size directly. The tap at 200 falls
  // outside its 50 pixels.
  collider->SetSize({50, 50});
  int clicks = 0;
  std::vector<bool> presses;
  auto& listener = engine::EventListener::Get(*o);
  (void)listener.onClick.Add([&](GameObject& self) { clicks += &self == o; });
  (void)listener.onPress.Add([&](GameObject&) { presses.push_back(true); });
  (void)listener.onRelease.Add([&](GameObject&) { presses.push_back(false); });
  host.Tap(At(0, 0));
  host.Tap(At(200, 0));
  // The counter grows only if the handler is passed this very object, so 1 confirms the sender as
  // well as the number of clicks.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
  // Get hands back the listener the object already has, so handlers added in different places end
  // up on the same one.
  EXPECT_EQ(&engine::EventListener::Get(*o), &listener);
}

TEST_F(PointerCapture, ADestroyedPressedObjectEndsThePressQuietly) {
  Recorder* a = AddButton("A", {0, 0});
  host.PointerDown(At(0, 0));
  host.Step();
  // The object goes away while the pointer is held down. The later release has no target, and
  // neither a release nor a cancel is written.
  engine::Destroy(a->gameObject());
  host.Step();
  host.PointerUp(At(0, 0));
  host.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"A.press"}));
}

TEST_F(PointerCapture, AClickHandlerMayDestroyItsOwnButtonAtOnce) {
  // The handler's own code is running: the button goes at the frame's end.
  Recorder* a = AddButton("A", {0, 0});
  GameObject* button = &a->gameObject();
  // The reference turns false once the object is gone, so the test can ask about the button
  // without touching freed memory.
  const engine::Ref<GameObject> ref(button);
  bool stillThere = false;
  (void)engine::EventListener::Get(*button).onClick.Add([&](GameObject& self) {
    // Even the immediate form waits while the object's own handler runs, so self can still be read
    // on the next line; the reference is false only after the tap is over.
    engine::DestroyImmediate(self);
    stillThere = ref && self.Name() == "A";
  });
  host.Tap(At(0, 0));
  EXPECT_TRUE(stillThere);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal, (std::vector<std::string>{"A.press", "A.release", "A.click"}));
  host.Tap(At(0, 0));
  // The second tap finds no button, so the journal keeps its three entries.
  EXPECT_EQ(journal.size(), 3u);
}

}  // namespace
