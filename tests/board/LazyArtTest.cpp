#include <gtest/gtest.h>

#include "BoardViewFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Texture.h"

namespace {

using board_view_testing::BoardViewFixture;

// The game's art costs nothing until it is drawn: a headless run reads the
// indexes and headers only, and a picture decodes just the pages it shows.
class LazyArt : public BoardViewFixture {
 protected:
  void StartFullBoard() {
    SaveUserLevel(40);
    std::vector<SavedPlane> planes;
    for (int cell = 0; cell < 16; ++cell) planes.push_back({1 + cell, cell, cell < 10});
    SavePlanes(planes);
    StartGame();
  }
};

TEST_F(LazyArt, TheBuildPackedTheShippedAtlases) {
  ASSERT_TRUE(engine::Resources::PackedRoot()) << "no packed-assets folder beside the tests";
  EXPECT_TRUE(std::filesystem::exists(*engine::Resources::PackedRoot() / "Atlas/Common/PlaneAtlas/index.json"));
}

TEST_F(LazyArt, AHeadlessRunDecodesNoPixels) {
  StartFullBoard();
  host.RunFor(2.0);
  EXPECT_EQ(engine::Texture::FileDecodes(), 0u);
}

TEST_F(LazyArt, AScreenshotDecodesOnlyThePagesItDraws) {
  StartFullBoard();
  engine::OffscreenRenderer renderer;
  ASSERT_TRUE(renderer.IsReady());
  renderer.Render(host.runtime());
  // Every decode was uploaded once, and only what the frame drew was.
  const std::size_t decoded = engine::Texture::FileDecodes();
  EXPECT_GT(decoded, 0u);
  EXPECT_EQ(decoded, renderer.Scene().HeldTextures());
  renderer.Render(host.runtime());
  EXPECT_EQ(engine::Texture::FileDecodes(), decoded) << "the second frame finds its pages uploaded";
}

}  // namespace
