/*
 * Checks where UI pictures get their size and settings: from an atlas sprite, from a JSON
 * template, from a copied object or from the screen. The fixture points the resource root at the
 * test assets, under which the atlas and texture paths are looked up. Later steps within a test
 * build on the size or mode set by earlier ones.
 */
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/Resources.h"
#include "engine/resource/ComponentRegistry.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/FullScreenStretch.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIRoot.h"
#include "support/Fixtures.h"

namespace {
using engine::GameObject;
using engine::Sprite;
using engine::Vec2;

struct Sprites : testing::Test {
  engine::HeadlessHost host;
  Sprites() { engine::Resources::SetRoot(testing_support::FixturesRoot() / "ui"); }
};

TEST_F(Sprites, SnapTakesTheSpritesSizeAndSwappingTheNameChangesIt) {
  auto* sprite = GameObject::Create("Icon")->AddComponent<Sprite>();
  sprite->SetAtlasPath("Atlas/Common/TestAtlas");
  sprite->SetSpriteName("coin");
  sprite->Snap();
  EXPECT_EQ(sprite->Size(), Vec2(4, 3));
  sprite->SetSpriteName("icons/star big");
  EXPECT_EQ(sprite->NaturalSize(), Vec2(24, 16));
  // An unknown name gives a null sprite. The natural size then falls back to the 4 x 3 that Snap
  // stored, not to the 24 x 16 of the sprite shown just before.
  sprite->SetSpriteName("missing");
  EXPECT_EQ(sprite->CurrentSprite(), nullptr);
  EXPECT_EQ(sprite->NaturalSize(), Vec2(4, 3));  // keeps its own size
}

TEST_F(Sprites, FillAmountStaysWithinZeroAndOne) {
  auto* sprite = GameObject::Create("Bar")->AddComponent<Sprite>();
  sprite->SetType(engine::SpriteType::Filled);
  sprite->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(sprite->FillAmount(), 1.0f);
  sprite->SetFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(sprite->FillAmount(), 0.0f);
}

TEST_F(Sprites, TemplatesSetSpritesAndCopiesKeepThem) {
  engine::ObjectTemplate tmpl;
  tmpl.path = "Prefabs/Icon";
  tmpl.root = engine::Json::parse(R"({ "name": "Icon", "components": [
      { "type": "Sprite", "atlas": "Atlas/Common/TestAtlas", "sprite": "button bg",
        "depth": 4, "snap": true, "color": "#ff000080", "spriteType": "Sliced" } ] })");
  GameObject* icon = engine::Instantiate(tmpl);
  ASSERT_TRUE(icon);
  auto* sprite = icon->GetComponent<Sprite>();
  ASSERT_TRUE(sprite);
  // The template gives no size; "snap" takes it from the "button bg" sprite.
  EXPECT_EQ(sprite->Size(), Vec2(30, 20));
  EXPECT_EQ(sprite->Depth(), 4);
  // The last two hex digits of the colour are its alpha: 80 is 128 out of 255.
  EXPECT_NEAR(sprite->Alpha(), 128 / 255.0f, 1e-6);
  EXPECT_EQ(sprite->Type(), engine::SpriteType::Sliced);

  // This overload copies a live object instead of building one from a template, so the atlas and
  // sprite name must be carried over from the component.
  GameObject* copy = engine::Instantiate(*icon);
  EXPECT_EQ(copy->GetComponent<Sprite>()->SpriteName(), "button bg");
  EXPECT_EQ(copy->GetComponent<Sprite>()->GetAtlas(), sprite->GetAtlas());
}

TEST_F(Sprites, AFullScreenWidgetFollowsTheTargetSize) {
  GameObject* bg = GameObject::Create("Bg", &engine::UIRoot::Ensure());
  auto* texture = bg->AddComponent<engine::TextureWidget>();
  texture->SetTexturePath("Atlas/Texture/backGround");  // 9 x 16
  auto* stretch = bg->AddComponent<engine::FullScreenStretch>();
  // The size is right as soon as the component is added, without a frame step. A 9 x 16 picture
  // has the same ratio as the target, so nothing is cut off.
  EXPECT_NEAR(texture->Width(), 1080, 1e-2);
  EXPECT_NEAR(texture->Height(), 1920, 1e-2);

  stretch->SetMode(engine::StretchMode::FillKeepingRatio);
  // The larger of the two scales wins: 2400 / 16 = 150 beats 1080 / 9 = 120, so the picture
  // becomes 1350 x 2400 and overhangs the sides.
  engine::Screen::SetSize({1080, 2400});  // a taller phone: the picture grows to its height
  host.Step();
  EXPECT_NEAR(texture->Height(), 2400, 1e-2);
  EXPECT_NEAR(texture->Width(), 2400 * 9 / 16.0f, 1e-2);

  // Here 1440 / 9 = 160 beats 1920 / 16 = 120, which gives 1440 x 2560 and an overhang at the top
  // and bottom.
  engine::Screen::SetSize({1440, 1920});  // a wider one: to its width
  host.Step();
  EXPECT_NEAR(texture->Width(), 1440, 1e-2);
  EXPECT_NEAR(texture->Height(), 1440 * 16 / 9.0f, 1e-2);
}

}  // namespace
