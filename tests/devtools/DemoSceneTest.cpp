/*
 * Boots the demo scene without a window and draws it offscreen, once to judge the saved picture
 * and once to count textures. The first test goes the whole way through a PNG file and back, so
 * encoding and decoding are covered too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "devtools/DemoScene.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resource/Texture.h"
#include "engine/ui/Screen.h"
#include "support/TempDir.h"

namespace {

TEST(DemoScene, RendersOffscreenToAFullSizedPictureThatIsNotBlank) {
  engine::HeadlessHost host;
  devtools::DemoScene::Register(host.runtime().Scenes());
  ASSERT_TRUE(host.Boot(devtools::DemoScene::kName));
  host.RunFor(1.0);

  engine::OffscreenRenderer renderer;
  ASSERT_TRUE(renderer.IsReady());
  testing_support::TempDir dir;
  const std::string file = (dir.Path() / "shot.png").string();
  ASSERT_TRUE(renderer.SaveScreenshot(host.runtime(), file));

  std::ifstream in(file, std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto picture = engine::Texture::Decode(png);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 1080);
  EXPECT_EQ(picture->Height(), 1920);
  // Samples every sixteenth pixel both ways, 68 columns by 120 rows, and packs each colour into 24
  // bits so that the set counts distinct ones. A blank picture would give one.
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture->Height(); y += 16) {
    for (int x = 0; x < picture->Width(); x += 16) {
      const engine::Color c = picture->PixelAt(x, y);
      colours.insert((static_cast<std::uint32_t>(c.r * 255) << 16) | (static_cast<std::uint32_t>(c.g * 255) << 8) |
                     static_cast<std::uint32_t>(c.b * 255));
    }
  }
  EXPECT_GT(colours.size(), 50u);
}

TEST(DemoScene, ASteadyFrameCreatesNoTextures) {
  engine::HeadlessHost host;
  devtools::DemoScene::Register(host.runtime().Scenes());
  ASSERT_TRUE(host.Boot(devtools::DemoScene::kName));
  host.Step();
  engine::OffscreenRenderer renderer;
  renderer.Render(host.runtime());
  // Counted after the first drawn frame, which has to create the textures. Five more frames must
  // leave the total unchanged, so a texture made anew per frame would fail here.
  const std::size_t created = renderer.Scene().CreatedTextures();
  EXPECT_GT(created, 5u);
  for (int i = 0; i < 5; ++i) {
    host.Step();
    renderer.Render(host.runtime());
  }
  EXPECT_EQ(renderer.Scene().CreatedTextures(), created);
}

}  // namespace
