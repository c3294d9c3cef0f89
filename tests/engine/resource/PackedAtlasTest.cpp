/*
 * Packs a small generated atlas into pages and checks that loading it gives the same sprites
 * whether they come from those pages or from the source files. The fixture writes the sources and
 * sets the asset root, while the packed root is set only by Pack(), so a test picks its path by
 * calling Pack() before Atlas::Load or leaving it out. Texture::FileDecodes() is a running count,
 * and tests compare it before and after a step to show when pixels are really decoded. The
 * parameterised tests damage the packed folder between packing and loading and expect a logged
 * error plus sprites served from the sources. A last test, apart from the fixture, compares header
 * sizes with decoded sizes over the game's own pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/AtlasPageWriter.h"
#include "engine/resource/PictureFile.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Texture.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using engine::Atlas;
using engine::Texture;

constexpr const char* kAtlasPath = "Atlas/Common/Mini";
// Tile() uses index * 20 as its red value, so the twelve indices give 0 to 220 and stay distinct.
// From index 13 on the product passes 255 and wraps in the byte cast.
constexpr int kSprites = 12;

// A picture of one colour per sprite, with a marked top-left pixel, so a
// wrong rectangle or a flipped row shows.
engine::Picture Tile(int index) {
  engine::Picture p{16, 16, std::vector<std::uint8_t>(16 * 16 * 4)};
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    p.rgba[i] = static_cast<std::uint8_t>(index * 20);
    p.rgba[i + 1] = 100;
    p.rgba[i + 2] = 200;
    p.rgba[i + 3] = 255;
  }
  // Alpha stays 255, so the marked pixel is opaque black, not see-through. It differs from the
  // rest of the tile even for index 0, whose red is already 0, because green and blue are 100 and
  // 200 elsewhere.
  p.rgba[0] = p.rgba[1] = p.rgba[2] = 0;
  return p;
}

std::string SpriteName(int index) { return "tile" + std::to_string(index); }

// A little atlas of twelve 16x16 tiles (two 64x64 pages once packed) in a
// temporary assets folder, and its packed pages in a temporary packed tree.
class PackedAtlas : public testing::Test {
 protected:
  PackedAtlas() {
    source = assets.Path() / kAtlasPath;
    fs::create_directories(source);
    std::string error;
    for (int i = 0; i < kSprites; ++i) {
      // EXPECT rather than ASSERT, because googletest's fatal assertions return from the function
      // and can't be used in a constructor.
      EXPECT_TRUE(engine::PictureFile::WritePng(source / (SpriteName(i) + ".png"), Tile(i), error)) << error;
    }
    // Only tile3 is listed, which gives it the first place in the sprite order and the only
    // border. The temporary stream closes at the end of this statement, so the file is complete
    // before a test reads it.
    std::ofstream(source / "atlas.json") << R"({ "sprites": [ { "name": "tile3", "border": [4, 5, 6, 7] } ] })";
    engine::Resources::SetRoot(assets.Path());
  }
  // Call this before Atlas::Load in tests that want pages. It returns void because ASSERT_TRUE
  // needs that, and the packed root is set only once the pages have been written.
  void Pack() {
    std::string error, problems;
    ASSERT_TRUE(engine::AtlasPageWriter::WriteAtlas(source, Pages(), engine::AtlasPacker(64, 2), error, problems))
        << error;
    engine::Resources::SetPackedRoot(packed.Path());
  }
  // The packed tree mirrors the assets tree: the same relative atlas path sits under both roots.
  fs::path Pages() const { return packed.Path() / kAtlasPath; }

  testing_support::TempDir assets;
  testing_support::TempDir packed;
  fs::path source;
};

TEST_F(PackedAtlas, LoadingReadsTheIndexAndDecodesNothing) {
  Pack();
  // Taken after Pack(), so decodes made while packing can't count against the load.
  const std::size_t before = Texture::FileDecodes();
  auto atlas = Atlas::Load(kAtlasPath);
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->Sprites().size(), static_cast<std::size_t>(kSprites));
  EXPECT_EQ(atlas->Sprites()[0].name, "tile3") << "the atlas's own order";
  const auto* tile3 = atlas->Find("tile3");
  EXPECT_EQ(tile3->width, 16);
  EXPECT_EQ(tile3->height, 16);
  // The numbers in atlas.json run left, bottom, right, top, so [4, 5, 6, 7] has to land in that
  // order. Four different values make a swapped pair show.
  EXPECT_EQ((std::array{tile3->borderLeft, tile3->borderBottom, tile3->borderRight, tile3->borderTop}),
            (std::array{4, 5, 6, 7}));
  EXPECT_GT(tile3->texture->Width(), 16) << "a page, not a picture of its own";
  EXPECT_EQ(Texture::FileDecodes(), before);
}

TEST_F(PackedAtlas, ASpriteShowsItsOwnPixelsAndDecodesOnlyItsPage) {
  Pack();
  auto atlas = Atlas::Load(kAtlasPath);
  ASSERT_TRUE(atlas);
  const std::size_t before = Texture::FileDecodes();
  const auto* tile5 = atlas->Find("tile5");
  ASSERT_TRUE(tile5);
  // The marked pixel proves the rows are the right way up. In a flipped tile the black pixel would
  // sit at (0, 15), and (0, 0) would read 100, 100, 200, where the first 100 is 5 * 20 for tile5.
  EXPECT_EQ(tile5->PixelAt(0, 0), engine::Color::FromBytes(0, 0, 0, 255));
  EXPECT_EQ(tile5->PixelAt(15, 15), engine::Color::FromBytes(100, 100, 200, 255));
  // Sprite coordinates run from 0 to 15. The page does have pixels beyond that, so the bound must
  // be the sprite's own rectangle and not the texture's.
  EXPECT_EQ(tile5->PixelAt(16, 0), engine::Color::Clear()) << "outside the sprite";
  // Three reads, one decode: the first read decodes the page and the later ones reuse it.
  EXPECT_EQ(Texture::FileDecodes(), before + 1);
  int decodedPages = 0, pages = 0;
  std::set<const Texture*> seen;
  for (const auto& sprite : atlas->Sprites()) {
    // Sprites on the same page share one Texture object, so a set of pointers counts each page
    // once however many sprites it holds.
    if (!seen.insert(sprite.texture.get()).second) continue;
    ++pages;
    decodedPages += sprite.texture->IsDecoded() ? 1 : 0;
  }
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(decodedPages, 1);
}

TEST_F(PackedAtlas, PaddingRepeatsTheSpritesEdge) {
  Pack();
  auto atlas = Atlas::Load(kAtlasPath);
  const auto* tile5 = atlas->Find("tile5");
  // The reads below step outside the sprite's rectangle. With x and y at least 2, the column at x
  // - 1 is still on the page.
  ASSERT_TRUE(tile5 && tile5->x >= 2 && tile5->y >= 2);
  // Left of the sprite its column 0 is repeated on the same row, and diagonally past the far
  // corner pixel (15, 15) is repeated. Sampling a little over the edge then picks up the sprite's
  // own colour and not a neighbour's.
  EXPECT_EQ(tile5->texture->PixelAt(tile5->x - 1, tile5->y + 8), tile5->PixelAt(0, 8));
  EXPECT_EQ(tile5->texture->PixelAt(tile5->x + 16, tile5->y + 16), tile5->PixelAt(15, 15));
}

// A window at half the layout's size draws from these, decoding a quarter
// of the pixels.
TEST_F(PackedAtlas, EveryPageHasAHalfSizeCopy) {
  Pack();
  auto atlas = Atlas::Load(kAtlasPath);
  const Texture& page = *atlas->Find("tile5")->texture;
  const Texture* half = page.HalfSize();
  ASSERT_NE(half, nullptr);
  // Odd sizes round up, so the last row or column isn't lost: 64 gives 32 and 65 gives 33.
  EXPECT_EQ(half->Width(), (page.Width() + 1) / 2);
  EXPECT_EQ(half->Height(), (page.Height() + 1) / 2);
  const engine::Picture expected = engine::PictureFile::HalfSize({page.Width(), page.Height(), page.Pixels()});
  // A 16 pixel tile covers about 8 pixels in the half-size copy, so 4 past its halved corner is
  // near its middle. A tile at x = 22 would be read at 22 / 2 + 4 = 15.
  const int x = atlas->Find("tile5")->x / 2 + 4, y = atlas->Find("tile5")->y / 2 + 4;
  EXPECT_EQ(half->PixelAt(x, y), Texture("expected", expected.width, expected.height, expected.rgba).PixelAt(x, y));
}

// Pack() is left out on purpose, so the packed tree holds nothing for this atlas. Size and texture
// are known without a decode, and the first PixelAt brings exactly one.
TEST_F(PackedAtlas, AFolderWithoutPackedPagesLoadsItsFilesOnDemand) {
  const std::size_t before = Texture::FileDecodes();
  auto atlas = Atlas::Load(kAtlasPath);
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->Sprites().size(), static_cast<std::size_t>(kSprites));
  const auto* tile5 = atlas->Find("tile5");
  EXPECT_EQ(tile5->width, 16) << "sized from the file's header";
  EXPECT_EQ(tile5->texture->Width(), 16) << "a picture of its own";
  EXPECT_EQ(Texture::FileDecodes(), before);
  EXPECT_EQ(tile5->PixelAt(15, 15), engine::Color::FromBytes(100, 100, 200, 255));
  EXPECT_EQ(Texture::FileDecodes(), before + 1);
}

TEST_F(PackedAtlas, ASpriteNewerThanThePagesComesFromItsFile) {
  Pack();
  std::string error;
  ASSERT_TRUE(engine::PictureFile::WritePng(source / "added.png", Tile(1), error));
  // Replaces a sprite that is already on a page. Its red changes from 2 * 20 = 40 to 9 * 20 = 180,
  // so the stale page pixels can't pass for the new ones.
  ASSERT_TRUE(engine::PictureFile::WritePng(source / "tile2.png", Tile(9), error));
  // The files are written within moments of the index and their times could tie on a coarse file
  // system clock. Setting them five seconds after index.json makes them newer beyond doubt.
  const auto later = fs::last_write_time(Pages() / "index.json") + std::chrono::seconds(5);
  fs::last_write_time(source / "added.png", later);
  fs::last_write_time(source / "tile2.png", later);
  auto atlas = Atlas::Load(kAtlasPath);
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->Sprites().size(), static_cast<std::size_t>(kSprites + 1));
  ASSERT_TRUE(atlas->Find("added"));
  EXPECT_EQ(atlas->Find("added")->texture->Width(), 16);
  EXPECT_EQ(atlas->Find("tile2")->PixelAt(5, 5), Texture("expected", 16, 16, Tile(9).rgba).PixelAt(5, 5));
  EXPECT_GT(atlas->Find("tile4")->texture->Width(), 16) << "the others stay on their pages";
}

// One way to damage a packed atlas. `what` becomes part of the test's name, so it must hold only
// letters, digits and underscores, `expected` is text the logged error must contain, and `apply`
// is a plain function pointer, so its lambdas can't capture.
struct Breakage {
  const char* what;
  const char* expected;
  void (*apply)(const fs::path& pages);
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from PackedAtlas.
class BrokenPackedAtlas : public PackedAtlas, public testing::WithParamInterface<Breakage> {};

// The game keeps going on the sources, with an error that names the atlas.
TEST_P(BrokenPackedAtlas, IsALoadErrorNamingTheAtlasAndTheSourcesServe) {
  Pack();
  // The damage has to come after packing and before loading, and the capture has to start before
  // the load that logs the error.
  GetParam().apply(Pages());
  engine::LogCapture log;
  auto atlas = Atlas::Load(kAtlasPath);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, kAtlasPath));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, GetParam().expected));
  ASSERT_TRUE(atlas);
  ASSERT_EQ(atlas->Sprites().size(), static_cast<std::size_t>(kSprites));
  EXPECT_EQ(atlas->Find("tile5")->texture->Width(), 16);
  EXPECT_EQ(atlas->Find("tile5")->PixelAt(15, 15), engine::Color::FromBytes(100, 100, 200, 255));
}

// Swaps the first occurrence of `from` in index.json and leaves later ones alone. The assertion
// fails if the text isn't there, so a change in the index's format can't turn a damage case into
// one that damages nothing.
void RewriteIndex(const fs::path& pages, const std::string& from, const std::string& to) {
  std::ifstream in(pages / "index.json");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), to);
  std::ofstream(pages / "index.json", std::ios::trunc) << text;
}

// The rect case puts 60 in front of the first rect's numbers, which pushes the old ones along by
// one place. The page case points a sprite at page 7, though the pages are only 0 and 1, and is
// reported with the same words as a bad rectangle.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenPackedAtlas,
    testing::Values(
        Breakage{"MissingPage", "missing page 'page1.lz4'", [](const fs::path& p) { fs::remove(p / "page1.lz4"); }},
        Breakage{"SpriteOutsideItsPage", "outside its page",
                 [](const fs::path& p) { RewriteIndex(p, "\"rect\": [", "\"rect\": [60, "); }},
        Breakage{"SpriteOnAPageThatIsNotThere", "outside its page",
                 [](const fs::path& p) { RewriteIndex(p, "\"page\": 0", "\"page\": 7"); }},
        Breakage{"NotJson", "broken", [](const fs::path& p) { std::ofstream(p / "index.json") << "{ pages"; }}),
    [](const testing::TestParamInfo<Breakage>& param) { return std::string(param.param.what); });

// The sizes the game lays out with come from headers; they must be what
// decoding gives.
TEST(ShippedPictures, HeaderSizesAreTheDecodedSizes) {
  // Counts the pictures found, not those decoded. The test on it below takes numbers 0, 7, 14 and
  // so on, so 501 pictures found means 72 compared.
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(GAME_SOURCE_ASSETS_DIR) / "Atlas")) {
    if (entry.path().extension() != ".svg" && entry.path().extension() != ".png") continue;
    // Every 7th keeps this quick; the files all come from the same writer.
    if (checked++ % 7 != 0) continue;
    const auto size = engine::PictureFile::ReadSize(entry.path());
    ASSERT_TRUE(size) << entry.path();
    std::string error;
    const auto picture = engine::PictureFile::Read(entry.path(), error);
    ASSERT_TRUE(picture) << entry.path() << " " << error;
    EXPECT_EQ(size->width, picture->width) << entry.path();
    EXPECT_EQ(size->height, picture->height) << entry.path();
  }
  // Without this an empty or moved folder would pass, since the loop would have nothing to
  // compare.
  EXPECT_GT(checked, 500);
}

}  // namespace
