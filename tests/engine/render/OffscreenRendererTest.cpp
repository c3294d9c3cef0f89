#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/PictureFile.h"
#include "engine/resource/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIRoot.h"
#include "support/TempDir.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

std::shared_ptr<engine::Atlas> SolidAtlas() {
  auto atlas = std::make_shared<engine::Atlas>("Solid");
  auto solid = [](const std::string& name, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    engine::SpriteData s;
    s.name = name;
    s.width = s.height = 8;
    s.texture = std::make_shared<engine::Texture>(name, 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
    auto pixels = std::vector<std::uint8_t>(8 * 8 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
      pixels[i] = r;
      pixels[i + 1] = g;
      pixels[i + 2] = b;
      pixels[i + 3] = 255;
    }
    s.texture = std::make_shared<engine::Texture>(name, 8, 8, std::move(pixels));
    return s;
  };
  atlas->Add(solid("red", 255, 0, 0));
  atlas->Add(solid("blue", 0, 0, 255));
  return atlas;
}

class Rendering : public ::testing::Test {
 protected:
  engine::Sprite* Square(GameObject& parent, const char* sprite, Vec2 at, Vec2 size, int depth) {
    GameObject* o = GameObject::Create(sprite, &parent);
    o->transform().SetLocalPosition(at);
    auto* s = o->AddComponent<engine::Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetSize(size);
    s->SetDepth(depth);
    return s;
  }
  // Target pixel of a UI position (pixels from the centre, y up).
  Color PixelAtUi(const engine::Texture& frame, Vec2 ui) {
    const Vec2 screen = ui + engine::Screen::Size() * 0.5f;
    return frame.PixelAt(static_cast<int>(screen.x), static_cast<int>(engine::Screen::Height() - screen.y));
  }

  engine::HeadlessHost host;
  std::shared_ptr<engine::Atlas> atlas = SolidAtlas();
  engine::OffscreenRenderer renderer;
};

TEST_F(Rendering, DepthInsideAPanelAndSortingOrderAcrossPanelsDecideWhatIsOnTop) {
  ASSERT_TRUE(renderer.IsReady());
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* low = GameObject::Create("Low", &root);
  auto* lowPanel = low->AddComponent<engine::Panel>();
  GameObject* high = GameObject::Create("High", &root);
  high->AddComponent<engine::Panel>()->SetDepth(1);
  engine::Sprite* red = Square(*low, "red", {0, 0}, {200, 200}, 5);
  Square(*low, "blue", {0, 0}, {200, 200}, 1);
  Square(*high, "blue", {300, 0}, {200, 200}, 0);
  Square(*low, "red", {300, 0}, {200, 200}, 50);

  renderer.Render(host.runtime());
  auto frame = renderer.Capture();
  EXPECT_EQ(PixelAtUi(*frame, {0, 0}).r, 1.0f);    // deeper widget of one panel on top
  EXPECT_EQ(PixelAtUi(*frame, {300, 0}).b, 1.0f);  // a deeper panel beats any widget depth

  red->SetDepth(0);
  lowPanel->SetSortingOrder(2);  // a higher sorting order beats panel depth
  renderer.Render(host.runtime());
  frame = renderer.Capture();
  EXPECT_EQ(PixelAtUi(*frame, {0, 0}).b, 1.0f);
  EXPECT_EQ(PixelAtUi(*frame, {300, 0}).r, 1.0f);
}

TEST_F(Rendering, APanelClipHidesWhatLiesOutsideIt) {
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* clipped = GameObject::Create("Clipped", &root);
  clipped->AddComponent<engine::Panel>()->SetClip({0, 0}, {100, 100});
  Square(*clipped, "red", {0, 0}, {400, 400}, 0);
  renderer.Render(host.runtime());
  auto frame = renderer.Capture();
  EXPECT_EQ(PixelAtUi(*frame, {0, 0}).r, 1.0f);
  EXPECT_NE(PixelAtUi(*frame, {150, 0}), Color(1, 0, 0, 1));
}

TEST_F(Rendering, PanelAlphaFadesItsWidgets) {
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* faded = GameObject::Create("Faded", &root);
  faded->AddComponent<engine::Panel>()->SetAlpha(0.0f);
  Square(*faded, "red", {0, 0}, {200, 200}, 0);
  renderer.Render(host.runtime());
  EXPECT_NE(PixelAtUi(*renderer.Capture(), {0, 0}), Color(1, 0, 0, 1));
}

TEST_F(Rendering, ASteadyFrameCreatesNoTextures) {
  GameObject& root = engine::UIRoot::Ensure();
  Square(root, "red", {0, 0}, {200, 200}, 0);
  Square(root, "blue", {0, 300}, {1080, 600}, 0);
  renderer.Render(host.runtime());
  const std::size_t afterFirst = renderer.Scene().CreatedTextures();
  EXPECT_EQ(afterFirst, 2u);
  host.Step(3);
  renderer.Render(host.runtime());
  renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().CreatedTextures(), afterFirst);
}

}  // namespace

namespace {

// Counts pixels that differ from the backdrop inside a screen rectangle.
int InkIn(const engine::Texture& frame, int x0, int y0, int x1, int y1) {
  const Color backdrop = frame.PixelAt(0, 0);
  int ink = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) ink += frame.PixelAt(x, y) == backdrop ? 0 : 1;
  }
  return ink;
}

TEST(RenderingText, TheShippedChineseAndJapaneseFontsHaveTheirGlyphs) {
  engine::HeadlessHost host;
  engine::OffscreenRenderer renderer;
  GameObject& root = engine::UIRoot::Ensure();
  const std::pair<const char*, const char*> cases[] = {{"Font/汉仪超粗圆简", "航线已满"}, {"Font/Japanese", "航路に空き"}};
  for (const auto& [font, text] : cases) {
    GameObject* o = GameObject::Create("Text", &root);
    auto* label = o->AddComponent<engine::Label>();
    label->SetFontName(font);
    label->SetFontSize(60);
    label->SetOverflow(engine::TextOverflow::Resize);
    label->SetText(text);
    renderer.Render(host.runtime());
    // A font without the glyphs draws empty boxes: a thin outline, little ink.
    // Boxes for missing glyphs leave well under half the ink of the real ones.
    EXPECT_GT(InkIn(*renderer.Capture(), 0, 800, 1080, 1120), 4500) << font;
    engine::DestroyImmediate(*o);
  }
}

}  // namespace

namespace {

TEST(RenderingRotation, QuarterTurnsTurnThePicture) {
  engine::HeadlessHost host;
  engine::OffscreenRenderer renderer;
  // Left half red, right half blue.
  std::vector<std::uint8_t> pixels(16 * 8 * 4);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 16; ++x) {
      auto* p = &pixels[static_cast<std::size_t>((y * 16 + x) * 4)];
      p[0] = x < 8 ? 255 : 0;
      p[2] = x < 8 ? 0 : 255;
      p[3] = 255;
    }
  }
  auto atlas = std::make_shared<engine::Atlas>("Halves");
  engine::SpriteData halves;
  halves.name = "halves";
  halves.width = 16;
  halves.height = 8;
  halves.texture = std::make_shared<engine::Texture>("halves", 16, 8, std::move(pixels));
  atlas->Add(halves);
  GameObject* o = GameObject::Create("Turned", &engine::UIRoot::Ensure());
  auto* sprite = o->AddComponent<engine::Sprite>();
  sprite->SetAtlas(atlas);
  sprite->SetSpriteName("halves");
  struct Case {
    float degrees;
    Vec2 redAt;
    Vec2 blueAt;
  };
  const Case cases[] = {{0, {-100, 0}, {100, 0}},   {-90, {0, 100}, {0, -100}},  {90, {0, -100}, {0, 100}},
                        {180, {100, 0}, {-100, 0}}, {45, {-70, -70}, {70, 70}}};
  // A small sprite is one quad, a large one is drawn in pieces: both turn.
  for (const Case& c : cases) {
   for (const float scale : {1.0f, 0.25f}) {
    sprite->SetSize({400 * scale, 200 * scale});
    o->transform().SetLocalRotation(c.degrees);
    renderer.Render(host.runtime());
    auto frame = renderer.Capture();
    auto at = [&](Vec2 ui) {
      const Vec2 s = ui + engine::Screen::Size() * 0.5f;
      return frame->PixelAt(static_cast<int>(s.x), static_cast<int>(engine::Screen::Height() - s.y));
    };
    EXPECT_EQ(at(c.redAt * scale), Color(1, 0, 0, 1)) << c.degrees << " at size " << scale;
    EXPECT_EQ(at(c.blueAt * scale), Color(0, 0, 1, 1)) << c.degrees << " at size " << scale;
   }
  }
}

}  // namespace

namespace {

// An atlas page on disk: a red left half and a blue right half, each a
// sprite of its own.
class PageRendering : public Rendering {
 protected:
  PageRendering() {
    engine::Picture page{32, 16, std::vector<std::uint8_t>(32 * 16 * 4)};
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 32; ++x) {
        std::uint8_t* p = &page.rgba[static_cast<std::size_t>(y * 32 + x) * 4];
        p[0] = x < 16 ? 255 : 0;
        p[2] = x < 16 ? 0 : 255;
        p[3] = 255;
      }
    }
    std::string error;
    EXPECT_TRUE(engine::PictureFile::WritePng(dir.Path() / "page0.png", page, error)) << error;
    texture = std::make_shared<engine::Texture>("page0", 32, 16, dir.Path() / "page0.png");
    pageAtlas = std::make_shared<engine::Atlas>("Paged");
    for (int half = 0; half < 2; ++half) {
      engine::SpriteData s;
      s.name = half == 0 ? "left" : "right";
      s.width = s.height = 16;
      s.x = half * 16;
      s.texture = texture;
      pageAtlas->Add(s);
    }
  }
  engine::Sprite* Half(const char* name, Vec2 at) {
    engine::Sprite* s = Square(engine::UIRoot::Ensure(), name, at, {100, 100}, 0);
    s->SetAtlas(pageAtlas);
    s->SetSpriteName(name);
    return s;
  }

  testing_support::TempDir dir;
  std::shared_ptr<const engine::Texture> texture;
  std::shared_ptr<engine::Atlas> pageAtlas;
};

TEST_F(PageRendering, ASpriteDrawsOnlyItsRectangleOfThePage) {
  ASSERT_TRUE(renderer.IsReady());
  Half("right", {-200, 0});
  engine::Sprite* turned = Half("left", {200, 0});
  turned->transform().SetLocalRotation(30.0f);
  host.Step();
  renderer.Render(host.runtime());
  const auto frame = renderer.Capture();
  for (Vec2 at : {Vec2{-245, 45}, Vec2{-155, -45}, Vec2{-200, 0}}) EXPECT_EQ(PixelAtUi(*frame, at), Color::FromBytes(0, 0, 255, 255));
  for (Vec2 at : {Vec2{200, 40}, Vec2{200, -40}, Vec2{240, 0}}) EXPECT_EQ(PixelAtUi(*frame, at), Color::Red());
}

TEST_F(PageRendering, APageUnusedForAWhileLeavesTheRendererAndDecodesAgainWhenDrawn) {
  ASSERT_TRUE(renderer.IsReady());
  engine::Sprite* sprite = Half("left", {0, 0});
  host.Step();
  renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().HeldTextures(), 1u);
  EXPECT_FALSE(texture->IsDecoded()) << "the renderer keeps its own copy";
  sprite->gameObject().SetActive(false);
  for (int frame = 0; frame < 650; ++frame) renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().HeldTextures(), 0u);
  const std::size_t decodes = engine::Texture::FileDecodes();
  sprite->gameObject().SetActive(true);
  renderer.Render(host.runtime());
  EXPECT_EQ(engine::Texture::FileDecodes(), decodes + 1);
  EXPECT_EQ(PixelAtUi(*renderer.Capture(), {0, 0}), Color::Red());
}

}  // namespace

namespace {

// A picture covering the whole screen without a see-through pixel (the
// splash) hides what lies under it: that is neither drawn nor decoded.
TEST_F(PageRendering, WhatAnOpaqueFullScreenPictureCoversIsNotDecoded) {
  ASSERT_TRUE(renderer.IsReady());
  Half("left", {0, 0});
  GameObject* cover = GameObject::Create("Splash", &engine::UIRoot::Ensure());
  auto* picture = cover->AddComponent<engine::TextureWidget>();
  std::vector<std::uint8_t> green(4 * 4 * 4, 0);
  for (std::size_t i = 0; i < green.size(); i += 4) green[i + 1] = green[i + 3] = 255;
  picture->SetTexture(std::make_shared<engine::Texture>("splash", 4, 4, std::move(green)));
  picture->SetSize(engine::Screen::Size());
  picture->SetDepth(10);
  host.Step();
  renderer.Render(host.runtime());
  EXPECT_EQ(PixelAtUi(*renderer.Capture(), {0, 0}), Color::FromBytes(0, 255, 0, 255));
  EXPECT_FALSE(texture->IsDecoded());
  EXPECT_EQ(renderer.Scene().HeldTextures(), 1u) << "only the cover";

  picture->SetAlpha(0.5f);  // now the page shows through
  renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().HeldTextures(), 2u);
}

}  // namespace
