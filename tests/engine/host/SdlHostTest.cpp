#include "engine/host/SdlHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace {

struct DriverCase {
  const char* driver;
  const char* requested;  // SDL_VIDEODRIVER
  bool invisibleFallback;
};

class SdlHostDriver : public testing::TestWithParam<DriverCase> {};

TEST_P(SdlHostDriver, OnlyAnUnaskedDriverThatShowsNothingMeansNoDisplay) {
  const DriverCase& c = GetParam();
  EXPECT_EQ(engine::SdlHost::IsInvisibleFallback(c.driver, c.requested), c.invisibleFallback)
      << c.driver << " with SDL_VIDEODRIVER='" << c.requested << "'";
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlHostDriver,
                         testing::Values(DriverCase{"x11", "", false}, DriverCase{"wayland", "", false},
                                         DriverCase{"KMSDRM", "", false}, DriverCase{"offscreen", "", true},
                                         DriverCase{"dummy", "", true}, DriverCase{"offscreen", "offscreen", false},
                                         DriverCase{"offscreen", "Offscreen", false},
                                         DriverCase{"offscreen", "x11,offscreen", false},
                                         DriverCase{"dummy", "dummy", false}, DriverCase{"offscreen", "x11", true},
                                         DriverCase{"offscreen", "offscreenx", true}),
                         [](const testing::TestParamInfo<DriverCase>& param) {
                           std::string name = std::string(param.param.driver) + "_asked_" + param.param.requested;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

// The libraries of a GL driver mapped into this process.
std::set<std::string> GlDriverLibraries() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> found;
  for (std::string line; std::getline(maps, line);) {
    for (const char* name : {"libGL", "libEGL_mesa", "_dri.so"}) {
      if (line.find(name) != std::string::npos) found.insert(line.substr(line.rfind(' ') + 1));
    }
  }
  return found;
}

// With the software renderer the picture goes to the window's own surface:
// no GL driver is loaded only to copy it there (tens of MB and a tenth of a
// second at the launch on a machine without a GPU).
TEST(SdlHostSoftwareRenderer, ShowsItsFramesWithoutLoadingAGlDriver) {
  if (!GlDriverLibraries().empty()) GTEST_SKIP() << "a GL driver was loaded earlier in this process";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  engine::SdlHost host({.seconds = 0.1});
  const bool opened = host.Open();
  unsetenv("SDL_RENDER_DRIVER");
  if (!opened) GTEST_SKIP() << "no offscreen video driver";
  host.runtime().Scenes().Register("Empty", [] {});
  ASSERT_TRUE(host.Boot("Empty"));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_THAT(GlDriverLibraries(), testing::IsEmpty());
}

// Left to choose, the window asks the GL what it runs on from a child
// process: on a machine without a GPU the software renderer is taken and
// no GL driver is ever loaded into the game.
TEST(SdlHostRendererChoice, AsksTheGlFromAChildAndLogsTheChoice) {
  if (!GlDriverLibraries().empty()) GTEST_SKIP() << "a GL driver was loaded earlier in this process";
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  unsetenv("SDL_RENDER_DRIVER");
  engine::LogCapture log;
  engine::SdlHost host({.seconds = 0.1});
  if (!host.Open()) GTEST_SKIP() << "no offscreen video driver";
  ASSERT_TRUE(log.Contains(engine::LogType::Log, "Renderer: "));
  if (!log.Contains(engine::LogType::Log, "Renderer: software, the GL draws in software")) {
    GTEST_SKIP() << "this machine's GL runs on a GPU";
  }
  host.runtime().Scenes().Register("Empty", [] {});
  ASSERT_TRUE(host.Boot("Empty"));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_THAT(GlDriverLibraries(), testing::IsEmpty());
}

class FrameCounter : public engine::Component {
 public:
  explicit FrameCounter(int& frames) : frames_(frames) {}
  void Update() override { ++frames_; }

 private:
  int& frames_;
};

// The launch benchmark stops its clock when the window first shows the
// game: the hook runs once, after that frame is presented, however many
// frames follow.
TEST(SdlHostFirstPicture, IsAnnouncedOnceAfterTheFirstFrameIsShown) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  int frames = 0, announcedAfterFrames = -1, announcements = 0;
  engine::SdlHost host({.seconds = 0.2, .onFirstPicture = [&] {
                          ++announcements;
                          announcedAfterFrames = frames;
                        }});
  if (!host.Open()) GTEST_SKIP() << "no offscreen video driver";
  host.runtime().Scenes().Register("Counting", [&] { engine::GameObject::Create("Clock")->AddComponent<FrameCounter>(frames); });
  ASSERT_TRUE(host.Boot("Counting"));
  EXPECT_EQ(host.Run(), 0);
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(announcedAfterFrames, 1) << "announced after the first frame, not before it";
  EXPECT_GT(frames, 2);
}

}  // namespace
