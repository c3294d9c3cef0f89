// The developer tools' immediate-mode GUI: rich labels, clicks and drags fed
// from the engine's input, and the game's UI kept from presses on its windows.
#include "engine/gui/ImmediateGui.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiComponent.h"
#include "engine/gui/RichText.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

namespace {

namespace gui = engine::gui;
using engine::Vec2;

// Each run carries its text, its colour as 0xRRGGBBAA and its weight. Tags that are understood
// vanish from the text, and neighbouring text in one style stays a single run.
TEST(RichText, SplitsColourAndBoldTagsIntoRuns) {
  struct Case {
    const char* text;
    std::vector<gui::TextRun> runs;
  };
  // Six digits mean an opaque colour: #00ff00 becomes 0x00ff00ff, while #ff000080 keeps its own
  // alpha of 0x80.
  const Case cases[] = {
      {"plain", {{"plain", 0xffffffffu, false}}},
      {"<color=#ff000080>red</color> rest", {{"red", 0xff000080u, false}, {" rest", 0xffffffffu, false}}},
      {"<color=#00ff00><b>FPS</b></color>", {{"FPS", 0x00ff00ffu, true}}},
      {"<b>a<color=#0000ffff>b</color></b>", {{"a", 0xffffffffu, true}, {"b", 0x0000ffffu, true}}},
      // Not a colour, and closing tags with nothing open, stay text.
      {"<color=#zz>x</color></b>", {{"<color=#zz>x</color></b>", 0xffffffffu, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto runs = gui::ParseRichText(c.text);
    // Stops the test on a different count, since the loop indexes both lists.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_EQ(runs[i].rgba, c.runs[i].rgba);
      EXPECT_EQ(runs[i].bold, c.runs[i].bold);
    }
  }
  EXPECT_EQ(gui::PlainText("<color=#ffffffff><b>FPS: 60.00</b></color>"), "FPS: 60.00");
}

// Draws whatever the test asks for, every frame.
class Drawer : public gui::GuiComponent {
 public:
  // Left empty until a test sets it, so frames before that draw nothing.
  std::function<void()> draw;
  void OnGUI() override {
    if (draw) draw();
  }
};

// Target pixels (origin bottom-left) of a GUI point (origin top-left).
Vec2 Target(float x, float y) { return {x, 1920.0f - y}; }

// The members depend on their order: the host has to be built before the drawer's object can be
// created. The window's rectangle lives here because the GUI itself is redrawn from scratch every
// frame.
struct GuiFixture : testing::Test {
  engine::HeadlessHost host;
  Drawer* drawer = engine::GameObject::Create("Drawer")->AddComponent<Drawer>();
  gui::Rect window{100.0f, 100.0f, 400.0f, 300.0f};
  int clicks = 0;

  // A window with one 200x60 button under its title strip.
  void DrawWindowWithButton() {
    drawer->draw = [this] {
      // The returned rectangle is stored and passed in again next frame; without that a drag would
      // have no lasting effect.
      window = gui::Window(
          3, window,
          [this](int) {
            // The drag area is relative to the window and 25 pixels high, so it ends above the
            // button, which starts at 28.
            gui::DragWindow({0.0f, 0.0f, gui::kLargest, 25.0f});
            // True in the one pass that reports the click, so the counter goes up once per click.
            if (gui::Button("<b>Press</b>", 200.0f, 60.0f)) ++clicks;
          },
          "<b>TEST</b>");
    };
  }
  // The middle of the button, as laid out: under the 24-pixel title.
  Vec2 ButtonCentre() const { return Target(window.x + 6.0f + 100.0f, window.y + 28.0f + 30.0f); }
};

TEST_F(GuiFixture, AButtonClicksOnceForATapAndForAPressAndReleaseInOneFrame) {
  DrawWindowWithButton();
  // The window has to be drawn before it can be hit. At its starting place the button's centre is
  // the GUI point (206, 158).
  host.Step(2);
  host.Tap(ButtonCentre());
  host.Step(2);
  EXPECT_EQ(clicks, 1);

  // Both events arrive before a frame is drawn, so the GUI must not lose a press that is already
  // over when it next looks.
  host.PointerDown(ButtonCentre());
  host.PointerUp(ButtonCentre());
  host.Step(4);
  EXPECT_EQ(clicks, 2);

  // (480, 380) is inside the window, which reaches to (500, 400), but right of and below the
  // button.
  host.Tap(Target(window.x + 380.0f, window.y + 280.0f));
  host.Step(2);
  EXPECT_EQ(clicks, 2) << "a tap beside the button";
}

TEST_F(GuiFixture, TheTitleStripDragsTheWindow) {
  DrawWindowWithButton();
  host.Step(2);
  // Starts 10 pixels below the window's top, inside the strip, and moves by (60, 200): the corner
  // goes from (100, 100) to (160, 300).
  host.Drag(Target(200.0f, 110.0f), Target(260.0f, 310.0f), 10);
  host.Step(2);
  EXPECT_NEAR(window.x, 160.0f, 1.0f);
  EXPECT_NEAR(window.y, 300.0f, 1.0f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(GuiFixture, TheGameGetsNoPressOnAGuiWindowAndAllOthers) {
  engine::GameObject* panel = engine::GameObject::Create("Panel", &engine::UIRoot::Ensure());
  panel->AddComponent<engine::Panel>();
  engine::GameObject* full = engine::GameObject::Create("FullScreenButton", panel);
  // Covers the whole 1080x1920 target, so a press anywhere would reach the game's button if the
  // GUI did not keep it.
  full->AddComponent<engine::Sprite>()->SetSize({1080, 1920});
  full->AddComponent<engine::Collider>();
  int gameClicks = 0;
  (void)full->AddComponent<engine::Button>()->OnClicked().Add([&](engine::GameObject&) { ++gameClicks; });
  DrawWindowWithButton();
  host.Step(2);

  host.Tap(ButtonCentre());
  host.Step(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(gameClicks, 0);

  // Well outside the window, so the press goes to the game.
  host.Tap(Target(800.0f, 1500.0f));
  EXPECT_EQ(gameClicks, 1);

  // Once the tool draws nothing, its place is the game's again.
  drawer->SetEnabled(false);
  // Frames without the window are needed before the same point can belong to the game again.
  host.Step(2);
  host.Tap(ButtonCentre());
  EXPECT_EQ(gameClicks, 2);
}

TEST_F(GuiFixture, TheOffscreenPictureShowsTheWindow) {
  engine::OffscreenRenderer renderer;
  ASSERT_TRUE(renderer.IsReady());
  host.Step();
  renderer.Render(host.runtime());
  const auto before = renderer.Capture();
  DrawWindowWithButton();
  host.Step(2);
  renderer.Render(host.runtime());
  const auto after = renderer.Capture();
  // (300, 250) lies within the window's 100 to 500 by 100 to 400, while (900, 100) is to the right
  // of it.
  const auto inside = [](const engine::Texture& t) { return t.PixelAt(300, 250); };
  EXPECT_NE(inside(*before), inside(*after)) << "the window covers the backdrop";
  EXPECT_EQ(before->PixelAt(900, 100), after->PixelAt(900, 100)) << "outside it the game shows";
}

TEST(GuiClipboard, KeepsTextInProcessUntilAHostConnectsOne) {
  gui::SetClipboardText("first");
  EXPECT_EQ(gui::ClipboardText(), "first");
  std::string desktop;
  // Both functions refer to the local string, so they have to be disconnected before the test
  // returns.
  gui::UseClipboard([&](const std::string& text) { desktop = text; }, [&] { return desktop; });
  gui::SetClipboardText("second");
  EXPECT_EQ(desktop, "second");
  EXPECT_EQ(gui::ClipboardText(), "second");
  gui::UseClipboard(nullptr, nullptr);
}

}  // namespace
