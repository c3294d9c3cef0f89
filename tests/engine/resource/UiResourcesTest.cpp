/*
 * Loads atlases, textures, materials and fonts from a fixture folder and checks what the UI relies
 * on: sprite order and sizes, borders, parameters and font fallback. The fixture sets the resource
 * root before each test, and asset paths are given relative to it without an extension. Failures
 * are expected as a null result, and in several tests also as a logged error that names the
 * culprit.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/FontMetrics.h"
#include "engine/resource/Fonts.h"
#include "engine/resource/Material.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Texture.h"
#include "support/Fixtures.h"

namespace {
using engine::Atlas;
using engine::Texture;

struct UiResources : testing::Test {
  UiResources() { engine::Resources::SetRoot(testing_support::FixturesRoot() / "ui"); }
};

TEST_F(UiResources, AnAtlasIsAFolderOfSpritesInIndexThenNameOrder) {
  auto atlas = Atlas::Load("Atlas/Common/TestAtlas");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->Name(), "TestAtlas");
  ASSERT_EQ(atlas->Sprites().size(), 3u);
  EXPECT_EQ(atlas->Sprites()[0].name, "button bg");
  EXPECT_EQ(atlas->Sprites()[1].name, "coin");
  // A sprite in a subfolder keeps the folder in its name, so Find needs "icons/star big" and not
  // just the file's name.
  EXPECT_EQ(atlas->Sprites()[2].name, "icons/star big");
  EXPECT_EQ(Atlas::Load("Atlas/Common/TestAtlas"), atlas);  // loaded once
}

TEST_F(UiResources, SpritesAreSizedFromTheirFilesAndCarryTheirBorders) {
  auto atlas = Atlas::Load("Atlas/Common/TestAtlas");
  const auto* coin = atlas->Find("coin");
  // Checked together because the lines below go through both pointers, and a null one would end
  // the whole test run.
  ASSERT_TRUE(coin && coin->texture);
  EXPECT_EQ(coin->width, 4);
  EXPECT_EQ(coin->height, 3);
  EXPECT_EQ(coin->texture->PixelAt(1, 1), engine::Color::Red());
  const auto* star = atlas->Find("icons/star big");
  ASSERT_TRUE(star);
  EXPECT_EQ(star->width, 24);  // the SVG, rasterised at its own size
  EXPECT_EQ(star->height, 16);
  const auto* bg = atlas->Find("button bg");
  EXPECT_EQ(bg->borderLeft, 6);
  EXPECT_EQ(bg->borderTop, 5);
  EXPECT_FALSE(coin->HasBorder());
  EXPECT_EQ(atlas->Find("Coin"), nullptr);  // names are case-sensitive
}

TEST_F(UiResources, MissingAssetsGiveNothing) {
  EXPECT_EQ(Atlas::Load("Atlas/Common/NoSuchAtlas"), nullptr);
  EXPECT_EQ(Texture::Load("Atlas/Texture/none"), nullptr);
  EXPECT_EQ(engine::Material::Load("Atlas/Material/none"), nullptr);
  // This path leads back to an atlas that exists, since the root is itself the "ui" folder. It is
  // still refused, so a path that climbs out of the root isn't followed even when it returns.
  EXPECT_EQ(Atlas::Load("../ui/Atlas/Common/TestAtlas"), nullptr);
}

TEST_F(UiResources, PicturesRoundTripThroughPng) {
  auto texture = Texture::Load("Atlas/Texture/backGround");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 9);
  EXPECT_EQ(texture->Height(), 16);
  const std::string png = texture->EncodePng();
  // Makes sure there is something to look into: substr(1, 3) throws on an empty string. A PNG
  // starts with an eight-byte signature whose second to fourth bytes spell "PNG".
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto decoded = Texture::Decode(png, "copy");
  ASSERT_TRUE(decoded);
  // Compares the raw pixels, so the encoding has to be lossless.
  EXPECT_EQ(decoded->Pixels(), texture->Pixels());
}

TEST_F(UiResources, BytesThatAreNoPictureAreRefusedWithAnError) {
  engine::LogCapture log;
  // There is no file here, so the second argument is what identifies the picture in the error.
  EXPECT_EQ(Texture::Decode("<html>not found</html>", "avatar"), nullptr);
  EXPECT_EQ(Texture::Decode("", "empty"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "avatar"));
}

TEST_F(UiResources, MaterialsCarryAnEffectParametersAndAnOnDrawHook) {
  auto material = engine::Material::Load("Atlas/Material/flow");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->Name(), "flow");
  EXPECT_EQ(material->Effect(), engine::MaterialEffect::FlowLight);
  EXPECT_EQ(material->TexturePath(), "Atlas/Texture/backGround");
  EXPECT_FLOAT_EQ(material->GetFloat("speed"), 1.5f);
  // The tint gives no alpha here, so the comparison takes FromBytes' default for it.
  EXPECT_EQ(material->GetColor("tint"), engine::Color::FromBytes(255, 204, 0));
  EXPECT_EQ(material->GetVec2("hole"), engine::Vec2(0, 120));

  // The hook and the values it sets go on a copy, which leaves the loaded material as it was.
  auto own = material->Copy();
  // The hook keeps a reference to this variable, so `time` must live for as long as the material
  // is drawn. Two PrepareDraw calls run the hook twice: 0.25, then 0.5, both exact in a float.
  float time = 0;
  (void)own->OnDraw().Add([&](engine::Material& m) { m.Set("offset", time += 0.25f); });
  own->PrepareDraw();
  own->PrepareDraw();
  EXPECT_FLOAT_EQ(own->GetFloat("offset"), 0.5f);
  EXPECT_FALSE(material->Has("offset"));
}

TEST_F(UiResources, AMaterialWithAnUnknownEffectIsRefused) {
  engine::LogCapture log;
  EXPECT_EQ(engine::Material::Load("Atlas/Material/broken"), nullptr);
  // The error has to quote the effect's name, so whoever wrote the material can find the wrong
  // word.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Sparkle"));
}

TEST_F(UiResources, UnknownFontsFallBackToDejaVuWhichMeasuresText) {
  // No font of this name is mapped, so Resolve answers with the default file instead of an empty
  // path, and the measuring below has a real font to work on.
  const std::string file = engine::Fonts::Resolve("CarterOne");
  EXPECT_EQ(file, engine::Fonts::DefaultFile());
  ASSERT_FALSE(file.empty());
  auto metrics = engine::FontMetrics::Get(file, 40);
  EXPECT_GT(metrics->LineHeight(), 40);
  // Strings of equal length must differ in width, which shows that the real glyph widths are used
  // and not a fixed advance.
  EXPECT_GT(metrics->Width("WWW"), metrics->Width("iii"));
  // The second argument asks for bold, which has to be measured wider than the regular text or
  // bold labels would be laid out too narrow.
  EXPECT_GT(metrics->Width("Bold", true), metrics->Width("Bold"));
}

TEST_F(UiResources, FontNamesMappedInCodeWin) {
  engine::Fonts::Map("Title", "/fonts/title.ttf");
  // Resolve hands back the mapped path as it was given.
  EXPECT_EQ(engine::Fonts::Resolve("Title"), "/fonts/title.ttf");
}

}  // namespace
