#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "BoardViewFixture.h"
#ifdef GAME_DEV_TOOLS
#include "devtools/DemoScene.h"
#endif
#include "engine/host/HeadlessHost.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resource/Texture.h"
#include "support/Fixtures.h"
#include "ui/GameUIUtils.h"

namespace {

using board_view_testing::BoardViewFixture;

// Screens as a player sees them, against pictures taken of the same frames
// when they were last known to look right (tests/fixtures/screens). Changes
// to how art is stored or drawn must not show. SKYPORT_RECORD_SCREENS=1
// writes the references anew, for a deliberate change of the look.
std::filesystem::path ReferenceFile(const std::string& name) {
  return testing_support::FixturesRoot() / "screens" / (name + ".png");
}

std::shared_ptr<const engine::Texture> Reference(const std::string& name) {
  std::ifstream in(ReferenceFile(name), std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::Texture::Decode(png, name);
}

// The picture at half size, each pixel the mean of four.
engine::Texture HalfSize(const engine::Texture& full) {
  const int w = full.Width() / 2, h = full.Height() / 2;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  const auto& p = full.Pixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      for (int c = 0; c < 4; ++c) {
        auto at = [&](int dx, int dy) {
          return int(p[(static_cast<std::size_t>(2 * y + dy) * full.Width() + 2 * x + dx) * 4 + c]);
        };
        rgba[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
            static_cast<std::uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
      }
    }
  }
  return engine::Texture("half", w, h, std::move(rgba));
}

// Per channel, a pixel may differ by `tolerance` (filtering at sprite
// edges); only `allowedShare` of the pixels may differ by more.
void ExpectClose(const engine::Texture& frame, const engine::Texture& reference, const std::string& name,
                 int tolerance, double allowedShare) {
  ASSERT_EQ(frame.Width(), reference.Width());
  ASSERT_EQ(frame.Height(), reference.Height());
  const auto& a = frame.Pixels();
  const auto& b = reference.Pixels();
  std::size_t off = 0;
  int firstX = -1, firstY = -1;
  for (std::size_t i = 0; i < a.size(); i += 4) {
    for (std::size_t c = 0; c < 3; ++c) {
      if (std::abs(int(a[i + c]) - int(b[i + c])) > tolerance) {
        if (off++ == 0) {
          firstX = static_cast<int>((i / 4) % static_cast<std::size_t>(frame.Width()));
          firstY = static_cast<int>((i / 4) / static_cast<std::size_t>(frame.Width()));
        }
        break;
      }
    }
  }
  const double share = static_cast<double>(off) / static_cast<double>(a.size() / 4);
  EXPECT_LE(share, allowedShare) << name << ": " << off << " pixels differ, the first at (" << firstX << ", "
                                 << firstY << ") from the top left";
}

void ExpectLooksLike(const engine::Texture& frame, const std::string& name) {
  const auto file = ReferenceFile(name);
  if (const char* record = std::getenv("SKYPORT_RECORD_SCREENS"); record && *record == '1') {
    std::filesystem::create_directories(file.parent_path());
    const std::string png = frame.EncodePng();
    std::ofstream(file, std::ios::binary).write(png.data(), static_cast<std::streamsize>(png.size()));
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(file)) << "no reference picture " << file;
  const auto reference = Reference(name);
  ASSERT_NE(reference, nullptr);
  ExpectClose(frame, *reference, name, 12, 0.002);
}

class ScreensLookTheSame : public BoardViewFixture {
 protected:
  // The top user level's board, every cell taken, ten planes on the track.
  void StartFullBoard() {
    SaveUserLevel(40);
    std::vector<SavedPlane> planes;
    for (int cell = 0; cell < 16; ++cell) planes.push_back({1 + cell % 12, cell, cell < 10});
    SavePlanes(planes);
    StartGame();
    // The pictures are the game's own; a developer build's log console stays out.
    if (engine::GameObject* console = engine::GameObject::Find("DebuggerWindow")) console->SetActive(false);
  }
  std::shared_ptr<const engine::Texture> Frame() {
    renderer.Render(host.runtime());
    return renderer.Capture();
  }
  engine::OffscreenRenderer renderer;
};

TEST_F(ScreensLookTheSame, MainSceneWithAFullBoard) {
  ASSERT_TRUE(renderer.IsReady());
  StartFullBoard();
  ExpectLooksLike(*Frame(), "main_full_board");
}

// The window draws at its own size: what it shows is the full-size picture
// made smaller (sprite edges and text sampled at the smaller size differ a
// little more).
TEST_F(ScreensLookTheSame, MainSceneInAHalfSizeWindow) {
  StartFullBoard();
  engine::OffscreenRenderer window(540, 960);
  ASSERT_TRUE(window.IsReady());
  window.Render(host.runtime());
  const auto reference = Reference("main_full_board");
  ASSERT_NE(reference, nullptr);
  ExpectClose(*window.Capture(), HalfSize(*reference), "main_full_board at 540x960", 48, 0.06);
}

// The window's surface keeps its picture and a frame draws again only what
// changed (the planes on the track, their trails): frame after frame it must
// show what a whole drawing shows.
TEST_F(ScreensLookTheSame, MainSceneDrawnFrameByFrameInPartsLooksAsDrawnWhole) {
  StartFullBoard();
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}}) {
    engine::OffscreenRenderer kept(w, h);
    ASSERT_TRUE(kept.IsReady());
    double redrawn = 0.0;
    for (int frame = 0; frame < 40; ++frame) {
      host.Step();
      kept.Render(host.runtime());
      redrawn += kept.Scene().LastRedrawnShare();
    }
    EXPECT_LT(redrawn / 40, 0.5) << "mostly drawn in part at " << w << "x" << h;
    engine::OffscreenRenderer fresh(w, h);
    fresh.Render(host.runtime());
    // Copies scaled near their own size may be sampled from under half a
    // source pixel away where an area cuts them (a few hundred pixels at
    // sprite edges): the same allowance as for the reference pictures.
    ExpectClose(*kept.Capture(), *fresh.Capture(), "drawn in parts at " + std::to_string(w) + "x" + std::to_string(h),
                12, 0.002);
  }
}

TEST_F(ScreensLookTheSame, SettingsWindowOverTheBoard) {
  ASSERT_TRUE(renderer.IsReady());
  StartFullBoard();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_SettingView, nullptr);
  host.RunFor(1.0);
  ExpectLooksLike(*Frame(), "settings_window");
}

// The toolkit demo is a developer scene.
#ifdef GAME_DEV_TOOLS
TEST(ScreensLookTheSameDemo, ToolkitDemo) {
  engine::HeadlessHost host;
  devtools::DemoScene::Register(host.runtime().Scenes());
  ASSERT_TRUE(host.Boot(devtools::DemoScene::kName));
  host.RunFor(1.0);
  engine::OffscreenRenderer renderer;
  ASSERT_TRUE(renderer.IsReady());
  renderer.Render(host.runtime());
  ExpectLooksLike(*renderer.Capture(), "toolkit_demo");
}
#endif

}  // namespace
