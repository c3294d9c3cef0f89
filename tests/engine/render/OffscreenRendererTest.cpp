#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/Material.h"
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

  // A dark mask over the screen (or `size`) with a round hole at the centre,
  // its radius read from `radius` by the material's draw hook.
  void AddRoundHoleMask(const float& radius, Vec2 size = engine::Screen::Size()) {
    GameObject* overlay = GameObject::Create("Mask", &engine::UIRoot::Ensure());
    overlay->AddComponent<engine::Panel>()->SetDepth(10);
    engine::Sprite* mask = Square(*overlay, "blue", {0, 0}, size, 0);
    mask->SetColor(Color(0, 0, 0, 0.6f));
    auto material = std::make_shared<engine::Material>("Mask", engine::MaterialEffect::DarkenOverlay);
    (void)material->OnDraw().Add([&radius](engine::Material& drawn) {
      drawn.Set("_Center", Vec2{0, 0});
      drawn.Set("_Silder", radius);
    });
    mask->SetMaterial(std::move(material));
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

// A copy meant one to one but placed a fraction of a pixel short of its
// size (a half-size page's sprite, a line of text) shows its pixels as they
// are, not stretched by a pixel and blurred.
// The software renderer turns a picture through scratch copies each time;
// turned pictures are drawn from copies kept per angle step instead, which
// land where the turned picture does.
TEST_F(Rendering, ATurnedPictureIsDrawnFromAKeptCopyWhereItTurnsTo) {
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* board = GameObject::Create("Board", &root);
  board->AddComponent<engine::Panel>();
  Square(*board, "blue", {0, 0}, engine::Screen::Size(), 0);
  engine::Sprite* plane = Square(*board, "red", {100, 50}, {300, 60}, 1);
  plane->transform().SetLocalRotation(30.0f);  // anticlockwise on screen, y up
  host.Step();
  renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().KeptTurnedCopies(), 1u);
  auto frame = renderer.Capture();
  const float c = std::cos(30.0f * 3.14159265f / 180.0f), s = std::sin(30.0f * 3.14159265f / 180.0f);
  auto along = [&](float d, float side) { return Vec2{100 + d * c - side * s, 50 + d * s + side * c}; };
  EXPECT_EQ(PixelAtUi(*frame, along(0, 0)), Color(1, 0, 0, 1));
  EXPECT_EQ(PixelAtUi(*frame, along(140, 0)), Color(1, 0, 0, 1)) << "near one end";
  EXPECT_EQ(PixelAtUi(*frame, along(-140, 0)), Color(1, 0, 0, 1)) << "near the other";
  EXPECT_EQ(PixelAtUi(*frame, along(140, 40)), Color(0, 0, 1, 1)) << "beside an end";
  EXPECT_EQ(PixelAtUi(*frame, {250, 50}), Color(0, 0, 1, 1)) << "where it would lie unturned";

  // Moved, and turned within the same step: the same copy.
  plane->transform().SetLocalPosition({-200, -300});
  plane->transform().SetLocalRotation(30.8f);
  host.Step();
  renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().KeptTurnedCopies(), 1u);
  plane->transform().SetLocalRotation(50.0f);
  host.Step();
  renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().KeptTurnedCopies(), 2u);
  EXPECT_EQ(PixelAtUi(*renderer.Capture(), {100, 50}), Color(0, 0, 1, 1)) << "nothing left where it was";
}

TEST_F(Rendering, ACopyWithinAPixelOfItsSizeIsNotStretched) {
  engine::SpriteData stripes;
  stripes.name = "stripes";
  stripes.width = stripes.height = 16;
  std::vector<std::uint8_t> pixels(16 * 16 * 4, 255);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    if (i / 4 % 2 == 0) pixels[i + 1] = pixels[i + 2] = 0;  // red and white columns
  }
  stripes.texture = std::make_shared<engine::Texture>("stripes", 16, 16, std::move(pixels));
  atlas->Add(stripes);
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* board = GameObject::Create("Board", &root);
  board->AddComponent<engine::Panel>();
  Square(*board, "stripes", {0.3f, 0.2f}, {15.4f, 15.6f}, 0);
  host.Step();
  renderer.Render(host.runtime());
  const auto frame = renderer.Capture();
  // Across the middle row the columns alternate, each pure red or white: a
  // stretch blurs them or doubles one.
  std::string row;
  for (int x = 540 - 7; x < 540 + 7; ++x) {
    const Color c = frame->PixelAt(x, 960);
    const bool red = c.r > 0.98f && c.g < 0.02f && c.b < 0.02f;
    const bool white = c.r > 0.98f && c.g > 0.98f && c.b > 0.98f;
    row += red ? 'r' : white ? 'w' : '?';
  }
  EXPECT_TRUE(row == "rwrwrwrwrwrwrw" || row == "wrwrwrwrwrwrwr") << row;
}

// The rightmost column holding a pixel off the backdrop in rows [y0, y1).
int RightmostInk(const engine::Texture& frame, int y0, int y1) {
  const Color backdrop = frame.PixelAt(0, y0);
  int right = -1;
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Color c = frame.PixelAt(x, y);
      if (std::abs(c.r - backdrop.r) + std::abs(c.g - backdrop.g) + std::abs(c.b - backdrop.b) > 0.1f) right = std::max(right, x);
    }
  }
  return right;
}

// Text at half size is drawn with a font of half the size, rounded up, whose
// runs come out wider than the layout measured them: they must still end
// where the line ends.
TEST_F(Rendering, TextDrawnAtHalfSizeEndsWhereItsLineWasMeasuredToEnd) {
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* board = GameObject::Create("Board", &root);
  board->AddComponent<engine::Panel>();
  auto* text = GameObject::Create("Notice", board)->AddComponent<engine::Label>();
  text->SetFontSize(33);
  text->SetSize({1000, 60});
  text->SetText("Merge two planes of one level into the next");
  text->transform().SetLocalPosition({0, 0});
  host.Step();
  renderer.Render(host.runtime());
  const int full = RightmostInk(*renderer.Capture(), 900, 1020);
  engine::OffscreenRenderer half(540, 960);
  half.Render(host.runtime());
  const int halved = RightmostInk(*half.Capture(), 450, 510);
  ASSERT_GT(full, 700) << "one long line";
  EXPECT_LE(halved * 2, full + 4) << "at full size the line ends at x " << full;
}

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

// A nine-slice drawn scaled and off the pixel grid: its nine parts meet
// edge to edge, with no column or row of what is behind showing between them.
TEST_F(Rendering, AScaledNineSliceHasNoSeamsBetweenItsParts) {
  engine::SpriteData framed;
  framed.name = "framed";
  framed.width = framed.height = 8;
  framed.borderLeft = framed.borderRight = framed.borderBottom = framed.borderTop = 3;
  framed.texture = std::make_shared<engine::Texture>("framed", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255));
  atlas->Add(framed);
  GameObject* o = GameObject::Create("Framed", &engine::UIRoot::Ensure());
  auto* sprite = o->AddComponent<engine::Sprite>();
  sprite->SetAtlas(atlas);
  sprite->SetSpriteName("framed");
  sprite->SetType(engine::SpriteType::Sliced);
  for (const float scale : {1.37f, 2.5f, 3.3f}) {
    for (const float offset : {0.0f, 0.37f, 0.5f, 0.81f}) {
      sprite->SetSize({101.0f, 61.0f});
      o->transform().SetLocalScale({scale, scale});
      o->transform().SetLocalPosition({offset, offset});
      renderer.Render(host.runtime());
      auto frame = renderer.Capture();
      const float halfWidth = 101.0f * scale * 0.5f, halfHeight = 61.0f * scale * 0.5f;
      for (float x = -halfWidth + 2.0f; x < halfWidth - 2.0f; x += 1.0f) {
        ASSERT_EQ(PixelAtUi(*frame, {x + offset, offset}), Color(1, 1, 1, 1))
            << "a seam at x " << x << ", scale " << scale << ", offset " << offset;
      }
      for (float y = -halfHeight + 2.0f; y < halfHeight - 2.0f; y += 1.0f) {
        ASSERT_EQ(PixelAtUi(*frame, {offset, y + offset}), Color(1, 1, 1, 1))
            << "a seam at y " << y << ", scale " << scale << ", offset " << offset;
      }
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

namespace {

// A surface keeps its picture, so a frame draws again only the places of
// what changed: the picture must be the one a fresh renderer draws whole.
struct PartChange {
  const char* name;
  bool small;  // touches a small part of the screen
};

// Whether the picture had stood still long enough before the change for
// its unchanging bottom to be kept as a layer of its own.
// StoodStillGlowTurning: and a glow low in the drawing order, covered by
// nothing, turning all along.
enum class Before { JustDrawn, StoodStill, StoodStillGlowTurning };

// Whether a see-through full-screen overlay lies over it all, its look set
// by a draw hook every frame (the tutorial's dark mask with its hole).
enum class Over { Nothing, DarkMask };

class DrawnInParts : public Rendering,
                     public testing::WithParamInterface<std::tuple<PartChange, bool, Before, Over>> {
 protected:
  DrawnInParts() {
    GameObject& root = engine::UIRoot::Ensure();
    GameObject* board = GameObject::Create("Board", &root);
    board->AddComponent<engine::Panel>();
    // A field copied at its own size, with a pattern that shows any shift.
    std::vector<std::uint8_t> pattern(1000 * 1800 * 4);
    for (std::size_t i = 0; i < pattern.size(); i += 4) {
      const std::size_t x = i / 4 % 1000, y = i / 4 / 1000;
      pattern[i] = static_cast<std::uint8_t>(x * 7 + y);
      pattern[i + 1] = static_cast<std::uint8_t>(y * 3);
      pattern[i + 2] = 200;
      pattern[i + 3] = 255;
    }
    GameObject* field = GameObject::Create("Field", board);
    picture = field->AddComponent<engine::TextureWidget>();
    picture->SetTexture(std::make_shared<engine::Texture>("field", 1000, 1800, std::move(pattern)));
    picture->SetSize({1000, 1800});
    // Stretched and flipped pictures under the moving ones: a checker
    // shows where a stretched copy is sampled from.
    engine::SpriteData checker;
    checker.name = "checker";
    checker.width = checker.height = 8;
    std::vector<std::uint8_t> squares(8 * 8 * 4, 255);
    for (std::size_t i = 0; i < squares.size(); i += 4) {
      if ((i / 4 % 8 + i / 32) % 2 == 0) squares[i + 1] = squares[i + 2] = 0;
    }
    checker.texture = std::make_shared<engine::Texture>("checker", 8, 8, std::move(squares));
    atlas->Add(checker);
    Square(*board, "checker", {-200, 240}, {300, 80}, 1)->SetColor(Color(1, 1, 1, 0.7f));
    Square(*board, "checker", {-120, 360}, {60, 200}, 1)->SetFlip(engine::SpriteFlip::Horizontally);
    plane = Square(*board, "red", {-200, 300}, {120, 120}, 2);
    turned = Square(*board, "red", {200, -300}, {150, 90}, 3);
    turned->transform().SetLocalRotation(20.0f);
    turned->SetColor(Color(1, 1, 1, 0.6f));
    cover = Square(*board, "blue", {-150, 300}, {100, 100}, 4);
    GameObject* window = GameObject::Create("Window", &root);
    clipPanel = window->AddComponent<engine::Panel>();
    clipPanel->SetDepth(1);
    clipPanel->SetClip({0, -600}, {300, 200});
    inWindow = Square(*window, "red", {60, -600}, {300, 300}, 0);
    GameObject* text = GameObject::Create("Coins", board);
    text->transform().SetLocalPosition({0, 700});
    coins = text->AddComponent<engine::Label>();
    coins->SetFontSize(48);
    coins->SetDepth(5);
    coins->SetText("1,000");
    // A lap's score, hidden until it shows among things long settled, and
    // one that has faded out but is not hidden yet.
    score = Square(*board, "red", {300, -700}, {80, 40}, 1);
    score->gameObject().SetActive(false);
    fadedScore = Square(*board, "blue", {-300, -700}, {80, 40}, 1);
    fadedScore->SetColor(Color(1, 1, 1, 0.0f));
    host.Step();
  }
  void Apply(const std::string& change) {
    if (change == "a score shows among settled things") score->gameObject().SetActive(true);
    if (change == "a faded-out score goes") fadedScore->gameObject().SetActive(false);
    if (change == "a plane moves under another") plane->transform().SetLocalPosition({-180, 290});
    if (change == "a see-through turned sprite turns") turned->transform().SetLocalRotation(35.0f);
    if (change == "a sprite fades") plane->SetColor(Color(1, 1, 1, 0.3f));
    if (change == "a sprite goes") cover->gameObject().SetActive(false);
    if (change == "a label counts") coins->SetText("1,250");
    if (change == "a clipped sprite moves in its window") inWindow->transform().SetLocalPosition({-60, -640});
    if (change == "a window's clip grows") clipPanel->SetClip({0, -600}, {500, 300});
    if (change == "the field under everything darkens") picture->SetColor(Color(0.6f, 0.6f, 0.6f, 1.0f));
    if (change == "two sprites swap in the drawing order") {
      plane->SetDepth(4);
      cover->SetDepth(2);
    }
    host.Step();
  }

  // The mask over the whole screen with a round hole over the planes; its
  // hook sets the same centre and radius before every draw.
  void AddDarkMask() {
    GameObject* overlay = GameObject::Create("Mask", &engine::UIRoot::Ensure());
    overlay->AddComponent<engine::Panel>()->SetDepth(10);
    engine::Sprite* mask = Square(*overlay, "blue", {0, 0}, engine::Screen::Size(), 0);
    mask->SetColor(Color(0, 0, 0, 0.6f));
    auto material = std::make_shared<engine::Material>("Mask", engine::MaterialEffect::DarkenOverlay);
    (void)material->OnDraw().Add([](engine::Material& drawn) {
      drawn.Set("_Center", Vec2{-180, 300});
      drawn.Set("_Silder", 140.0f);
    });
    mask->SetMaterial(std::move(material));
    host.Step();
  }

  engine::TextureWidget* picture = nullptr;
  engine::Sprite* plane = nullptr;
  engine::Sprite* turned = nullptr;
  engine::Sprite* cover = nullptr;
  engine::Sprite* score = nullptr;
  engine::Sprite* fadedScore = nullptr;
  engine::Sprite* inWindow = nullptr;
  engine::Panel* clipPanel = nullptr;
  engine::Label* coins = nullptr;
};

TEST_P(DrawnInParts, LooksAsDrawnWhole) {
  const auto& [change, halfSize, before, over] = GetParam();
  const int w = halfSize ? 540 : 1080, h = halfSize ? 960 : 1920;
  if (over == Over::DarkMask) AddDarkMask();
  engine::OffscreenRenderer kept(w, h);
  ASSERT_TRUE(kept.IsReady());
  kept.Render(host.runtime());
  engine::Sprite* glow = nullptr;
  if (before == Before::StoodStillGlowTurning) {
    glow = Square(picture->transform().Parent()->gameObject(), "red", {380, 700}, {90, 90}, 0);
    glow->SetColor(Color(1, 1, 1, 0.5f));
  }
  if (before != Before::JustDrawn) {
    // Long enough for the field and the pictures on it to settle, with one
    // thing on top moving all along.
    for (int frame = 0; frame < 45; ++frame) {
      coins->SetText(std::to_string(frame));
      if (glow) glow->transform().SetLocalRotation(static_cast<float>(frame) * 7.0f);
      host.Step();
      kept.Render(host.runtime());
    }
    if (glow) {
      EXPECT_GT(kept.Scene().LastStillThings(), 1u) << "the layer goes on above the turning glow";
    }
  }
  if (glow) glow->transform().SetLocalRotation(33.0f);
  const std::size_t rebuildsBefore = kept.Scene().StillLayerRebuilds();
  Apply(change.name);
  kept.Render(host.runtime());
  if (change.small) {
    EXPECT_LT(kept.Scene().LastRedrawnShare(), 0.1) << "drawn in part";
  }
  const std::string name = change.name;
  if ((name == "a score shows among settled things" || name == "a faded-out score goes") &&
      before == Before::StoodStill && over == Over::Nothing) {
    EXPECT_EQ(kept.Scene().StillLayerRebuilds(), rebuildsBefore) << "the still layer holds on";
    EXPECT_GT(kept.Scene().LastStillThings(), 1u);
  }
  engine::OffscreenRenderer fresh(w, h);
  fresh.Render(host.runtime());
  const auto a = kept.Capture(), b = fresh.Capture();
  int worst = 0, firstX = -1, firstY = -1;
  for (std::size_t i = 0; i < a->Pixels().size(); ++i) {
    const int d = std::abs(int(a->Pixels()[i]) - int(b->Pixels()[i]));
    if (d > worst) {
      worst = d;
      firstX = static_cast<int>(i / 4 % static_cast<std::size_t>(w));
      firstY = static_cast<int>(i / 4 / static_cast<std::size_t>(w));
    }
  }
  EXPECT_EQ(worst, 0) << "the largest difference at (" << firstX << ", " << firstY << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawnInParts,
    testing::Combine(testing::Values(PartChange{"a plane moves under another", true},
                                     PartChange{"a see-through turned sprite turns", true},
                                     PartChange{"a sprite fades", true}, PartChange{"a sprite goes", true},
                                     PartChange{"a label counts", true},
                                     PartChange{"a score shows among settled things", true},
                                     PartChange{"a faded-out score goes", true},
                                     PartChange{"a clipped sprite moves in its window", true},
                                     PartChange{"a window's clip grows", true},
                                     PartChange{"the field under everything darkens", false},
                                     PartChange{"two sprites swap in the drawing order", false}),
                     testing::Bool(), testing::Values(Before::JustDrawn, Before::StoodStill, Before::StoodStillGlowTurning),
                     testing::Values(Over::Nothing, Over::DarkMask)),
    [](const testing::TestParamInfo<std::tuple<PartChange, bool, Before, Over>>& param) {
      std::string name = std::get<0>(param.param).name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name + (std::get<1>(param.param) ? "_at_540x960" : "_at_1080x1920") +
             (std::get<2>(param.param) == Before::StoodStill              ? "_after_standing_still"
              : std::get<2>(param.param) == Before::StoodStillGlowTurning ? "_after_standing_still_by_a_turning_glow"
                                                                          : "") +
             (std::get<3>(param.param) == Over::DarkMask ? "_under_a_dark_mask" : "");
    });

// A still full-screen overlay whose hook sets the same look every frame
// costs nothing: the frame draws no pixel again.
TEST_F(Rendering, AStillMaskWithADrawHookDrawsNothingAgain) {
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* board = GameObject::Create("Board", &root);
  board->AddComponent<engine::Panel>();
  Square(*board, "red", {0, 0}, {300, 300}, 0);
  GameObject* overlay = GameObject::Create("Mask", &root);
  overlay->AddComponent<engine::Panel>()->SetDepth(10);
  engine::Sprite* mask = Square(*overlay, "blue", {0, 0}, engine::Screen::Size(), 0);
  mask->SetColor(Color(0, 0, 0, 0.6f));
  auto material = std::make_shared<engine::Material>("Mask", engine::MaterialEffect::DarkenOverlay);
  int hookRuns = 0;
  (void)material->OnDraw().Add([&hookRuns](engine::Material& drawn) {
    ++hookRuns;
    drawn.Set("_Center", Vec2{0, 0});
    drawn.Set("_Silder", 100.0f);
  });
  mask->SetMaterial(material);
  host.Step();
  renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().LastRedrawnShare(), 1.0) << "the first frame is drawn whole";
  host.Step();
  renderer.Render(host.runtime());
  EXPECT_EQ(renderer.Scene().LastRedrawnShare(), 0.0);
  EXPECT_TRUE(renderer.Scene().LastRedrawnAreas().empty());
  EXPECT_EQ(hookRuns, 2) << "the hook still runs once a frame";

  // The hook moving the hole redraws the mask again.
  (void)material->OnDraw().Add([](engine::Material& drawn) { drawn.Set("_Silder", 160.0f); });
  host.Step();
  renderer.Render(host.runtime());
  EXPECT_GT(renderer.Scene().LastRedrawnShare(), 0.5);
}

// Plain, bold and outlined text of one font and size each keep a face of
// their own: a plain label drawn after the others (and after bold text was
// measured) looks as it does drawn first, and a bold one as bold.
TEST_F(Rendering, TextLooksTheSameWhicheverFaceOfItsFontWasUsedBefore) {
  GameObject& root = engine::UIRoot::Ensure();
  auto label = [&](const char* text, float y, engine::LabelEffect effect) {
    GameObject* o = GameObject::Create("Text", &root);
    o->transform().SetLocalPosition({0, y});
    auto* l = o->AddComponent<engine::Label>();
    l->SetFontSize(56);
    l->SetOverflow(engine::TextOverflow::Resize);
    l->SetEffect(effect);
    l->SetText(text);
    return o;
  };
  GameObject* plain = label("12,345 coins", 400, engine::LabelEffect::None);
  engine::OffscreenRenderer first(540, 960);
  host.Step();
  first.Render(host.runtime());
  const auto alone = first.Capture();

  plain->SetActive(false);
  label("[b]12,345 coins[/b]", 0, engine::LabelEffect::None);
  label("12,345 coins", -400, engine::LabelEffect::Outline);
  engine::OffscreenRenderer after(540, 960);
  host.Step();
  after.Render(host.runtime());
  plain->SetActive(true);
  host.Step();
  after.Render(host.runtime());
  const auto both = after.Capture();
  // The plain label's band of the window (UI y 400 is 280 window pixels
  // from the top at half size).
  for (int y = 240; y < 320; ++y) {
    for (int x = 0; x < 540; ++x) ASSERT_EQ(both->PixelAt(x, y), alone->PixelAt(x, y)) << x << "," << y;
  }
  // The bold label is wider than the plain one: drawn with its own face.
  auto inkWidth = [&](int y0, int y1) {
    int left = 540, right = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = 0; x < 540; ++x) {
        if (both->PixelAt(x, y) == both->PixelAt(0, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return right - left;
  };
  EXPECT_GT(inkWidth(240, 320), 150) << "the plain label is in its band";
  EXPECT_GT(inkWidth(440, 520), inkWidth(240, 320));
}

// The window asks whether a frame needs drawing, then draws it from what
// that question collected: the picture is the scene's as it is at the draw,
// draw hooks included, and a list from an earlier frame is never used.
TEST_F(Rendering, ADrawAfterTheNeedsDrawQuestionShowsTheSceneAsItIsThen) {
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* board = GameObject::Create("Board", &root);
  board->AddComponent<engine::Panel>();
  engine::Sprite* moving = Square(*board, "red", {-300, 0}, {120, 120}, 0);
  float radius = 200.0f;
  AddRoundHoleMask(radius);

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    engine::SceneRenderer window(sdl);
    window.SetOutputKeepsPicture(true, surface->format->format);
    auto shown = [&] {
      std::vector<std::uint8_t> rgba(540 * 960 * 4);
      SDL_ConvertPixels(540, 960, surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                        rgba.data(), 540 * 4);
      return rgba;
    };
    auto drawnAfresh = [&] {
      engine::OffscreenRenderer fresh(540, 960);
      fresh.Render(host.runtime());
      return fresh.Capture()->Pixels();
    };
    for (int frame = 0; frame < 6; ++frame) {
      SCOPED_TRACE(frame);
      if (frame % 2 == 0) {
        moving->transform().SetLocalPosition({-300.0f + 40.0f * frame, 0});
        radius = 200.0f + 25.0f * frame;  // set by the hook when drawn
      }
      host.Step();
      ASSERT_TRUE(window.NeedsDraw(host.runtime())) << "the hook makes every frame count as changed";
      if (frame % 2 == 1) {
        // The square moves only after the question, on a frame of its own:
        // what the question saw is stale.
        moving->transform().SetLocalPosition({-300.0f + 40.0f * frame, -200});
        host.Step();
      }
      window.DrawLetterboxed(host.runtime(), 540, 960);
      SDL_RenderFlush(sdl);
      EXPECT_EQ(shown(), drawnAfresh());
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A round hole opened past the screen's corners darkens nothing: the mask
// widening on out there (the tutorial's first screen) draws no pixel again,
// and the picture is the one without the mask. Just inside the corners it
// still darkens them. For a mask the size of the screen and one larger.
class WideOpenMask : public Rendering, public testing::WithParamInterface<Vec2> {};

TEST_P(WideOpenMask, DrawsNothingWhileItWidens) {
  const Vec2 maskSize = GetParam();
  {
    GameObject& root = engine::UIRoot::Ensure();
    GameObject* board = GameObject::Create("Board", &root);
    board->AddComponent<engine::Panel>();
    // Reaches the top-left corner, 1101 pixels from the centre.
    Square(*board, "red", {-480, 900}, {120, 120}, 0);
    float radius = 1050.0f;
    AddRoundHoleMask(radius, maskSize);
    engine::OffscreenRenderer kept(540, 960);
    host.Step();
    kept.Render(host.runtime());
    const Color corner = kept.Capture()->PixelAt(2, 2);
    EXPECT_LT(corner.r, 0.6f) << "the corner lies outside the hole, under the mask";

    radius = 1500.0f;
    host.Step();
    kept.Render(host.runtime());
    EXPECT_GT(kept.Scene().LastRedrawnShare(), 0.5) << "the mask opened off the screen";
    EXPECT_EQ(kept.Capture()->PixelAt(2, 2), Color(1, 0, 0, 1));
    for (; radius < 3000.0f; radius += 150.0f) {
      host.Step();
      kept.Render(host.runtime());
      EXPECT_EQ(kept.Scene().LastRedrawnShare(), 0.0) << "radius " << radius;
    }
    engine::OffscreenRenderer fresh(540, 960);
    fresh.Render(host.runtime());
    EXPECT_EQ(fresh.Capture()->Pixels(), kept.Capture()->Pixels());

    radius = 1050.0f;
    host.Step();
    kept.Render(host.runtime());
    EXPECT_EQ(kept.Capture()->PixelAt(2, 2), corner) << "closing in over the corner darkens it again";
  }
}

INSTANTIATE_TEST_SUITE_P(MaskSizes, WideOpenMask, testing::Values(Vec2{1080, 1920}, Vec2{1400, 2400}),
                         [](const testing::TestParamInfo<Vec2>& param) {
                           return param.param.x > 1080 ? std::string("larger_than_the_screen")
                                                       : std::string("the_size_of_the_screen");
                         });

}  // namespace
