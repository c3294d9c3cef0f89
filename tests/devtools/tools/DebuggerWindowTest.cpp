// The log console: what it takes in, how it counts, colours and lists, and
// what its window shows, headless.
#include "devtools/tools/DebuggerWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gui/Gui.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/resource/Texture.h"
#include "engine/time/DeviceClock.h"

namespace {

using engine::LogType;

// The fake clock must be installed before anything is logged, because each line's text carries the
// time. The constant is 11:04:05.067 UTC on that day in milliseconds, and the offset of 2 * 3600
// seconds makes it 13:04:05.067, the stamp in the expected lines. Nothing here moves the clock, so
// the lines in a test share one stamp.
class DebuggerWindowTest : public testing::Test {
 protected:
  DebuggerWindowTest() {
    // 2026-01-01 13:04:05.067 local time, two hours east of UTC.
    engine::DeviceClock::Install(std::make_shared<engine::FakeDeviceClock>(1767265445067, 2 * 3600));
    console = engine::GameObject::Create("DebuggerWindow")->AddComponent<DebuggerWindow>();
    host.Step();  // its first frame subscribes it
  }
  // Puts the system clock back, as the installed one would otherwise still serve tests that run
  // later in this process.
  ~DebuggerWindowTest() override { engine::DeviceClock::ResetToSystem(); }

  // Gives each message the same stack text, which the stack and copy checks compare against.
  void Log(LogType type, const std::string& message) { engine::Log::Write(type, message, "at Hangar.Open"); }

  // Members are built before the constructor body runs, so the host already exists when the body
  // creates the console's object.
  engine::HeadlessHost host;
  engine::LogCapture quiet;
  DebuggerWindow* console = nullptr;
};

// Six messages give counts that add up to seven: "eventName : buy_plane" is both info and event.
// Errors come to two because the Assert line joins the Error line.
TEST_F(DebuggerWindowTest, TypesMapToCountsColoursAndLineTexts) {
  struct Case {
    LogType type;
    const char* message;
    const char* expectedLine;
  };
  const Case cases[] = {
      {LogType::Log, "coins saved", "<color=#ffffffff>[13:04:05.067] coins saved</color>"},
      {LogType::Warning, "slow frame", "<color=#ffeb04ff>[13:04:05.067] slow frame</color>"},
      {LogType::Error, "no cell", "<color=#ff0000ff>[13:04:05.067] no cell</color>"},
      // An assertion is kept as an error.
      {LogType::Assert, "bad level", "<color=#ff0000ff>[13:04:05.067] bad level</color>"},
      {LogType::Exception, "boom", "<color=#b33333ff>[13:04:05.067] boom</color>"},
      // An event line takes the event colour, whatever its type.
      {LogType::Log, "eventName : buy_plane", "<color=#ffeb04ff>[13:04:05.067] eventName : buy_plane</color>"},
  };
  for (const Case& c : cases) Log(c.type, c.message);
  // The loop below walks the cases and the list side by side, so a shorter list has to stop the
  // test here before the iterator runs past the end.
  ASSERT_EQ(console->Logs().size(), std::size(cases));
  auto node = console->Logs().begin();
  for (const Case& c : cases) {
    EXPECT_EQ(console->GetLogString(*node), c.expectedLine);
    EXPECT_EQ(node->StackTrack(), "at Hangar.Open");
    ++node;
  }
  console->RefreshCount();
  EXPECT_EQ(console->InfoCount(), 2) << "the event line counts as info too";
  EXPECT_EQ(console->EventCount(), 1);
  EXPECT_EQ(console->WarningCount(), 1);
  EXPECT_EQ(console->ErrorCount(), 2);
  EXPECT_EQ(console->FatalCount(), 1);
  // The last message is the event line. It is drawn in the warning yellow, yet its stored type is
  // still Log.
  EXPECT_EQ(console->Logs().back().LogType(), LogType::Log);
}

// Severity decides the colour, not the order of arrival: the Error logged after the Exception
// leaves the icon at the fatal b33333ff. The test calls RefreshCount before each look, so that the
// colour reflects the messages logged so far.
TEST_F(DebuggerWindowTest, TheButtonTakesTheColourOfTheWorstMessageUntilCleared) {
  console->RefreshCount();
  EXPECT_EQ(console->IconText(), "<color=#ffffffff><b>FPS: 0.00</b></color>");
  Log(LogType::Warning, "w");
  console->RefreshCount();
  EXPECT_EQ(DebuggerWindow::Hex(console->IconColor()), "ffeb04ff");
  Log(LogType::Exception, "x");
  Log(LogType::Error, "e");
  console->RefreshCount();
  EXPECT_EQ(DebuggerWindow::Hex(console->IconColor()), "b33333ff");
  console->Clear();
  console->RefreshCount();
  EXPECT_EQ(DebuggerWindow::Hex(console->IconColor()), "ffffffff");
}

// One error and 299 plain lines fill the list to exactly 300. The next message pushes out "first",
// which was the only error and also the selected message, so the error count falls to 0 and the
// selection is gone.
TEST_F(DebuggerWindowTest, TheThreeHundredAndFirstMessageDropsTheOldest) {
  Log(LogType::Error, "first");
  for (int i = 0; i < 299; ++i) Log(LogType::Log, "line " + std::to_string(i));
  console->Select(console->Logs().front().Id());
  Log(LogType::Log, "newest");
  ASSERT_EQ(console->Logs().size(), 300u);
  EXPECT_EQ(console->Logs().front().LogMessage(), "line 0");
  EXPECT_EQ(console->Logs().back().LogMessage(), "newest");
  console->RefreshCount();
  EXPECT_EQ(console->ErrorCount(), 0);
  EXPECT_EQ(console->SelectedNode(), nullptr) << "the selected message went with it";
}

TEST_F(DebuggerWindowTest, FiltersHideTheirTypesButInfoKeepsEventLines) {
  Log(LogType::Log, "plain");
  Log(LogType::Log, "eventName : spin");
  Log(LogType::Warning, "warn");
  Log(LogType::Error, "err");
  Log(LogType::Exception, "fatal");
  // Joins the first four letters of each listed message, so "eventName : spin" shows as "even". It
  // asks IsListed afresh at every call and so follows the toggles set in between.
  auto listed = [&] {
    std::string names;
    for (const LogNode& node : console->Logs()) {
      if (console->IsListed(node)) names += node.LogMessage().substr(0, 4) + " ";
    }
    return names;
  };
  EXPECT_EQ(listed(), "plai even warn err fata ");
  console->m_InfoFilter = false;
  EXPECT_EQ(listed(), "even warn err fata ");
  console->m_EventLogFilter = false;
  EXPECT_EQ(listed(), "even warn err fata ") << "the event toggle hides nothing";
  // Now all five toggles are off, and the event line is the one that remains.
  console->m_WarningFilter = console->m_ErrorFilter = console->m_FatalFilter = false;
  EXPECT_EQ(listed(), "even ");
}

// Selecting works by message id and needs no open window. The copied text is the message, a blank
// line, then the stack.
TEST_F(DebuggerWindowTest, ASelectionFilteredOutIsDroppedAndCopyTakesMessageAndStack) {
  Log(LogType::Error, "no cell");
  Log(LogType::Log, "saved");
  console->Select(console->Logs().front().Id());
  EXPECT_EQ(console->CopyText(), "no cell\n\nat Hangar.Open");

  // Touch y counts up from the bottom of the 1920-high target, so this point lies 60 from the left
  // and 60 below the top.
  host.Tap({60.0f, 1920.0f - 60.0f});  // the frame-rate button opens the full window
  host.Step(2);
  ASSERT_TRUE(console->ShowingFullWindow());
  ASSERT_NE(console->SelectedNode(), nullptr) << "a listed selection stays";

  // The selected message is the error, so hiding errors takes it off the list, and the selection
  // is dropped within the next two frames.
  console->m_ErrorFilter = false;
  host.Step(2);
  EXPECT_EQ(console->SelectedNode(), nullptr);
}

// The first argument, game time, stays 0 while the second gives 1/30 s of real time. The 61 calls
// cover about 2 s, and the rate still comes out near 30.
TEST_F(DebuggerWindowTest, FrameRateFollowsRealTimeEvenWithTheGameClockStopped) {
  for (int i = 0; i < 61; ++i) console->OnUpdate(0.0f, 1.0f / 30.0f);
  EXPECT_NEAR(console->FPS(), 30.0f, 1.0f);  // one host frame came first
}

TEST_F(DebuggerWindowTest, TheOpenConsoleIsDrawnOverTheGame) {
  engine::OffscreenRenderer renderer;
  ASSERT_TRUE(renderer.IsReady());
  // The console is off for the reference picture, so not even its frame-rate button appears there.
  console->SetEnabled(false);
  host.Step(2);
  renderer.Render(host.runtime());
  const auto without = renderer.Capture();

  console->SetEnabled(true);
  for (int i = 0; i < 40; ++i) Log(i % 3 == 0 ? LogType::Error : LogType::Log, "message " + std::to_string(i));
  host.Step();
  host.Tap({60.0f, 1920.0f - 60.0f});
  host.Step(3);
  ASSERT_TRUE(console->ShowingFullWindow());
  renderer.Render(host.runtime());
  const auto with = renderer.Capture();
  int changed = 0;
  // Samples every 40 pixels, 22 across by 40 down, which makes 880 points, of which more than 500
  // must differ. The point checked afterwards, (1000, 1800), lies outside the window's rectangle
  // and must look the same in both pictures.
  for (int y = 20; y < 1600; y += 40) {
    for (int x = 20; x < 900; x += 40) changed += with->PixelAt(x, y) == without->PixelAt(x, y) ? 0 : 1;
  }
  EXPECT_GT(changed, 500) << "the window covers most of its 900x1600 rectangle";
  EXPECT_EQ(with->PixelAt(1000, 1800), without->PixelAt(1000, 1800));
}

}  // namespace
