/*
 * Runs the engine without a window and checks what a host provides: clocks that move with the
 * frames, quitting, the device id, language names and the data folder. The host tests pass in a
 * fake device clock where they need wall time and compare it with engine time. The device id is
 * kept in the data folder, so its test sets a temporary root before asking for it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/DataFolder.h"
#include "support/EventRecorder.h"
#include "support/TempDir.h"

namespace {

TEST(HeadlessHost, FramesAdvanceEveryClockByTheFixedDeltaAndPausesOnlyRealtime) {
  auto clock = std::make_shared<engine::FakeDeviceClock>(1'000'000);
  engine::HeadlessHost host({.frameDelta = 0.05f, .clock = clock});
  // 20 frames of 0.05 s are one second, which moves the device clock by 1000 ms.
  host.Step(20);
  EXPECT_NEAR(engine::Time::ScaledTime(), 1.0, 1e-6);
  EXPECT_NEAR(engine::Time::UnscaledTime(), 1.0, 1e-6);
  EXPECT_NEAR(engine::Time::Realtime(), 1.0, 1e-6);
  EXPECT_EQ(engine::DeviceClock::Current().UtcMillis(), 1'001'000);

  // A pause runs no game time: the scaled clock stays at 1 s, while realtime and the device clock
  // gain 60 s.
  host.PauseFor(60);
  EXPECT_NEAR(engine::Time::ScaledTime(), 1.0, 1e-6);
  EXPECT_NEAR(engine::Time::Realtime(), 61.0, 1e-6);
  EXPECT_EQ(engine::DeviceClock::Current().UtcMillis(), 1'061'000);
}

// At 60 frames a second one frame is 16.67 ms. Cutting that to 16 ms per frame would give 57,600
// ms after 3600 frames in place of 60,000, so the clock has to carry the fraction along.
TEST(HeadlessHost, TheFakeDeviceClockKeepsExactTimeOverManyFrames) {
  struct Case {
    float frameDelta;
    int frames;
    std::int64_t expectedMillis;
  };
  // Frame deltas whose milliseconds are not whole lose nothing over a run.
  const Case cases[] = {
      {1.0f / 60.0f, 3600, 60'000}, {1.0f / 30.0f, 18'000, 600'000}, {0.02f, 3000, 60'000}, {1.0f / 60.0f, 216'000, 3'600'000}};
  for (const auto& c : cases) {
    auto clock = std::make_shared<engine::FakeDeviceClock>(1'000'000);
    engine::HeadlessHost host({.frameDelta = c.frameDelta, .clock = clock});
    host.Step(c.frames);
    EXPECT_EQ(clock->UtcMillis() - 1'000'000, c.expectedMillis) << c.frameDelta << " x " << c.frames;
    EXPECT_NEAR((clock->UtcMillis() - 1'000'000) / 1000.0, engine::Time::Realtime(), 0.001);
  }
  auto clock = std::make_shared<engine::FakeDeviceClock>(1'000'000);
  engine::HeadlessHost host({.frameDelta = 1.0f / 60.0f, .clock = clock});
  // Takes seconds, not frames: 60 moves the clock from 1,000,000 to 1,060,000 ms.
  host.RunFor(60);
  EXPECT_EQ(clock->UtcMillis(), 1'060'000);
}

TEST(HeadlessHost, ApplicationQuitStopsAtTheEndOfTheFrame) {
  std::vector<std::string> journal;
  engine::HeadlessHost host;
  engine::GameObject::Create("A")->AddComponent<testing_support::EventRecorder>(&journal, "a");
  host.Step();
  // Called between frames, so one more frame still runs in full. The count ends at 2 although five
  // steps are requested, and the tear-down is the last thing in the journal.
  engine::Application::Quit();
  host.Step(5);
  EXPECT_TRUE(host.runtime().HasQuit());
  EXPECT_EQ(engine::Time::FrameCount(), 2u);
  EXPECT_EQ(journal.back(), "a.OnDestroy");
}

TEST(Application, DeviceIdIsStablePerInstall) {
  testing_support::TempDir dir;
  engine::DataFolder::SetRoot(dir.Path());
  const std::string id = engine::Application::DeviceId();
  EXPECT_EQ(id.size(), 36u);
  // The id is written to the folder when it is first made, which is how later runs get the same
  // one.
  EXPECT_EQ(engine::DataFolder::Read("device_id"), id);

  engine::Application::UseDeviceId("pinned-id");
  EXPECT_EQ(engine::Application::DeviceId(), "pinned-id");
  EXPECT_EQ(engine::DataFolder::Read("device_id"), id) << "a pinned id is not written";
  engine::Application::UseDeviceId("");
  // The stored id survived the pinning and is returned again.
  EXPECT_EQ(engine::Application::DeviceId(), id);
}

TEST(Application, LanguageNamesFromLocales) {
  // The encoding and the "@" part do not matter, and "-" works like "_". For Chinese the region
  // decides between the two scripts.
  const std::pair<const char*, const char*> cases[] = {
      {"en_US.UTF-8", "English"},          {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW", "ChineseTraditional"},
      {"ja_JP.UTF-8", "Japanese"},         {"de_DE@euro", "German"},             {"pt-BR", "Portuguese"},
      {"C", "English"},                    {"xx_YY", "Unknown"},
  };
  for (const auto& [locale, name] : cases) EXPECT_EQ(engine::Application::LanguageForLocale(locale), name) << locale;
}

TEST(DataFolder, WritesAtomicallyListsAndRefusesPathsOutsideIt) {
  testing_support::TempDir dir;
  engine::DataFolder::SetRoot(dir.Path());
  EXPECT_TRUE(engine::DataFolder::WriteAtomic("saves/slot1", "abc"));
  // Writing to an existing name replaces its content; the listing below also shows that no helper
  // file stays behind.
  EXPECT_TRUE(engine::DataFolder::WriteAtomic("saves/slot1", "second"));
  EXPECT_EQ(engine::DataFolder::Read("saves/slot1"), "second");
  EXPECT_EQ(engine::DataFolder::List("saves"), std::vector<std::string>{"slot1"});
  EXPECT_TRUE(engine::DataFolder::Delete("saves/slot1"));
  EXPECT_FALSE(engine::DataFolder::Exists("saves/slot1"));

  engine::LogCapture log;
  // Neither climbing out of the root nor an absolute path is accepted, and the write reports it by
  // returning false.
  EXPECT_FALSE(engine::DataFolder::WriteAtomic("../escape", "x"));
  EXPECT_FALSE(engine::DataFolder::WriteAtomic("/tmp/abs", "x"));
  // Resolves to "../b": one step into "a", then two up, so it leaves the root although it does not
  // begin with "..".
  EXPECT_EQ(engine::DataFolder::Read("a/../../b"), std::nullopt);
}

}  // namespace
