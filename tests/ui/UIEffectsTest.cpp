/*
 * Tests the small visual helpers of the UI: sprite animation, stretching to the screen, colours by
 * text and by scene, a light that sweeps over a widget, the sort slot of effects and conditional
 * activation. Animation tests fix the frame length of the headless host, so that the expected
 * frame can be worked out by hand. The light's sweep is advanced by draws and its pause by time,
 * so those tests call PrepareDraw themselves and step the host only to get past the pause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SortedRenderer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "ui/ColorUtils.h"
#include "ui/EffectFlowLight.h"
#include "ui/FullScreenTransform.h"
#include "ui/FunctionColorUtil.h"
#include "ui/GameUtility.h"
#include "ui/UICustomSpriteAnimation.h"
#include "ui/UIEffectWidget.h"
#include "ui/UILabelColorUtils.h"

using engine::Color;
using engine::GameObject;
using testing::ElementsAre;

namespace {

std::shared_ptr<engine::Atlas> FrameAtlas(std::initializer_list<const char*> names) {
  auto atlas = std::make_shared<engine::Atlas>("FxAtlas");
  for (const char* name : names) atlas->Add(engine::SpriteData{name, 10, 10});
  return atlas;
}

struct SpriteAnimationTest : testing::Test {
  // The frame length is fixed when the host is built, so a test that needs another one derives
  // from this fixture and passes it up.
  explicit SpriteAnimationTest(float frameDelta = 1.0f / 60.0f) : host(engine::HeadlessOptions{frameDelta}) {}

  UICustomSpriteAnimation& Make(std::initializer_list<const char*> frames, const char* prefix, bool loop) {
    auto* object = GameObject::Create("Fx");
    sprite = object->AddComponent<engine::Sprite>();
    sprite->SetAtlas(FrameAtlas(frames));
    auto* anim = object->AddComponent<UICustomSpriteAnimation>();
    // Prefix and loop are set before the first step, because that step builds the frame list from
    // them.
    anim->setNamePrefix(prefix);
    anim->setLoop(loop);
    return *anim;
  }

  engine::HeadlessHost host;
  engine::Sprite* sprite = nullptr;
};

TEST_F(SpriteAnimationTest, FramesAreThePrefixedSpritesInTextOrder) {
  UICustomSpriteAnimation& anim = Make({"fx_10", "fx_2", "fx_1", "bg"}, "fx_", true);
  host.Step();

  // Text order compares character by character, so "fx_10" comes before "fx_2". The sprite "bg"
  // lacks the prefix and is dropped.
  EXPECT_THAT(anim.SpriteNames(), ElementsAre("fx_1", "fx_10", "fx_2"));
  EXPECT_EQ(anim.frames(), 3);
}

struct SlowFrameSpriteAnimationTest : SpriteAnimationTest {
  SlowFrameSpriteAnimationTest() : SpriteAnimationTest(0.11f) {}
};

TEST_F(SlowFrameSpriteAnimationTest, AFrameOfElevenHundredthsStepsThreeFramesAtThirtyPerSecond) {
  UICustomSpriteAnimation& anim = Make({"a", "b", "c", "d", "e", "f", "g", "h"}, "", true);
  host.Step();  // builds the frame list, then steps

  // 0.11 s at 30 frames per second is 3.3 frames, so three whole steps are taken from index 0 and
  // the sprite is the fourth, "d".
  EXPECT_EQ(anim.frameIndex, 3);
  EXPECT_EQ(sprite->SpriteName(), "d");
}

TEST_F(SpriteAnimationTest, AHitchStepsAtMostOneSecondOfFrames) {
  std::vector<std::string> names;
  // Starting at 1000 gives each number four digits, so text order equals number order. A hundred
  // frames are more than this test can step through, so the index does not wrap round.
  for (int i = 0; i < 100; ++i) names.push_back("f" + std::to_string(1000 + i));
  auto* object = GameObject::Create("Fx");
  sprite = object->AddComponent<engine::Sprite>();
  auto atlas = std::make_shared<engine::Atlas>("Long");
  for (const auto& name : names) atlas->Add(engine::SpriteData{name, 10, 10});
  sprite->SetAtlas(atlas);
  auto* anim = object->AddComponent<UICustomSpriteAnimation>();
  host.Step();
  const int before = anim->frameIndex;

  // Two seconds at 30 frames per second would be 60 steps; the cap of one second leaves 30, and
  // the check allows one less.
  host.runtime().Frame(2.0f);

  EXPECT_LE(anim->frameIndex - before, 30);
  EXPECT_GE(anim->frameIndex - before, 29);
}

TEST_F(SpriteAnimationTest, WithoutLoopItStopsOnTheLastFrameAndRemovesItsObject) {
  UICustomSpriteAnimation& anim = Make({"s0", "s1", "s2", "s3", "s4"}, "s", false);
  anim.setFramesPerSecond(60);
  engine::Ref<GameObject> object = &anim.gameObject();
  std::vector<std::string> shown;
  host.Step();
  for (int i = 0; i < 6 && object; ++i) {
    host.Step();
    // The object is tested before each read because the sprite is destroyed with it. Four steps
    // show s1 to s4, and the next one removes the object.
    if (object) shown.push_back(sprite->SpriteName());
  }

  EXPECT_FALSE(object);
  EXPECT_THAT(shown, ElementsAre("s1", "s2", "s3", "s4"));
}

TEST_F(SpriteAnimationTest, ResetShowsTheFirstFrameAndPlays) {
  UICustomSpriteAnimation& anim = Make({"s0", "s1", "s2"}, "s", true);
  host.Step(3);
  // Pausing first gives the isPlaying check its meaning: the reset has to start the animation
  // again as well as rewind it.
  anim.Pause();

  anim.ResetToBeginning();

  EXPECT_TRUE(anim.isPlaying());
  EXPECT_EQ(anim.frameIndex, 0);
  EXPECT_EQ(sprite->SpriteName(), "s0");
}

struct StretchCase {
  engine::Vec2 screen;
  engine::Vec2 before;
  engine::Vec2 after;
};

class FullScreenTransformTest : public testing::TestWithParam<StretchCase> {};

TEST_P(FullScreenTransformTest, StretchesToTheScreensAspect) {
  engine::HeadlessHost host;
  // Set before the component is added, as the new size is checked without a step in between.
  engine::Screen::SetSize(GetParam().screen);
  auto* object = GameObject::Create("Bg");
  auto* texture = object->AddComponent<engine::TextureWidget>();
  texture->SetSize(GetParam().before);

  object->AddComponent<FullScreenTransform>();

  EXPECT_EQ(texture->Size(), GetParam().after);
  // The screen size is shared by all tests of the process, so it has to be put back.
  engine::Screen::ResetSize();
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FullScreenTransformTest,
    testing::Values(StretchCase{{1080, 2340}, {1080, 1920}, {1080, 2340}},
                    StretchCase{{1536, 2048}, {1080, 1920}, {1440, 1920}},
                    StretchCase{{1080, 1920}, {1080, 1920}, {1080, 1920}},
                    StretchCase{{1080, 2400}, {1081, 1921}, {1081, 2401}}));

struct ColorCase {
  const char* text;
  Color expected;
};

class ColorFromStringTest : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorFromStringTest, ReadsHashAndSixDigitsElseWhite) {
  const Color color = ColorUtils::GetColorFromString(GetParam().text);
  EXPECT_NEAR(color.r, GetParam().expected.r, 0.001f);
  EXPECT_NEAR(color.g, GetParam().expected.g, 0.001f);
  EXPECT_NEAR(color.b, GetParam().expected.b, 0.001f);
  EXPECT_EQ(color.a, 1.0f);
}

// The byte 0x80 is 128 / 255, about 0.502. Two further digits are accepted but do not change the
// alpha of 1; a missing hash, a digit that is not hexadecimal or too few digits give white.
INSTANTIATE_TEST_SUITE_P(Texts, ColorFromStringTest,
                         testing::Values(ColorCase{"#FF8000", {1.0f, 0.502f, 0.0f}},
                                         ColorCase{"#ff800080", {1.0f, 0.502f, 0.0f}},
                                         ColorCase{"FF8000", Color::White()},
                                         ColorCase{"#GG0000", Color::White()},
                                         ColorCase{"#FF80", Color::White()}, ColorCase{"", Color::White()}));

TEST(ColorUtils, SolidAndTransparentKeepTheChannels) {
  const Color c{0.2f, 0.4f, 0.6f, 0.5f};
  EXPECT_EQ(ColorUtils::SolidColor(c), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
  EXPECT_EQ(ColorUtils::TransparentColor(c), (Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

// A headless run on one of the game's boards, by scene name.
struct BoardScene {
  explicit BoardScene(const char* sceneName) {
    // The scene gets an empty builder: the name is enough to choose the colours, and the test adds
    // its own objects.
    host.runtime().Scenes().Register(sceneName, [] {});
    host.Boot(sceneName);
  }
  engine::HeadlessHost host;
};

struct SceneColorCase {
  const char* scene;
  Color mainButtonOutline;
  Color settingInfo;
  Color labelColor;
};

class SceneColorTest : public testing::TestWithParam<SceneColorCase> {};

TEST_P(SceneColorTest, LabelsTakeTheColoursOfTheBoardOnScreen) {
  BoardScene board(GetParam().scene);
  auto* object = GameObject::Create("Label");
  auto* label = object->AddComponent<engine::Label>();
  auto* colors = object->AddComponent<UILabelColorUtils>();
  // Four different colours, so the result shows which of the fields was read.
  colors->_MainLevelColor = Color::Red();
  colors->_SpaceLevelColor = Color::Green();
  colors->_WarLevelColor = Color::Black();
  colors->_RevolutionLevelColor = Color::Clear();
  board.host.Step();
  // Checked before the calls below, since SetSettingInfoColor overwrites the label's colour.
  EXPECT_EQ(label->GetColor(), GetParam().labelColor);

  FunctionColorUtil::SetMainBtnEffectColor(*label);
  FunctionColorUtil::SetSettingInfoColor(*label);

  EXPECT_EQ(label->EffectColor(), GetParam().mainButtonOutline);
  EXPECT_EQ(label->GetColor(), GetParam().settingInfo);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SceneColorTest,
    testing::Values(SceneColorCase{"MainScene", Color::FromBytes(15, 98, 29), Color::FromBytes(175, 213, 255),
                                   Color::Red()},
                    SceneColorCase{"SpaceEventScene", Color::FromBytes(0, 44, 129), Color::White(), Color::Green()},
                    SceneColorCase{"WarEventScene", Color::FromBytes(34, 61, 77), Color::White(), Color::Black()},
                    SceneColorCase{"RevolutionEventScene", Color::FromBytes(155, 84, 0),
                                   Color::FromBytes(166, 173, 255), Color::Clear()}),
    [](const auto& param_info) { return std::string(param_info.param.scene); });

TEST(UILabelColorUtils, StateColourOnlyForIndicesInTheList) {
  engine::HeadlessHost host;
  auto* object = GameObject::Create("Label");
  auto* label = object->AddComponent<engine::Label>();
  auto* colors = object->AddComponent<UILabelColorUtils>();
  colors->_StateEffectColors = {Color::Red(), Color::Green()};
  host.Step();

  colors->SetStateColor(1);
  EXPECT_EQ(label->EffectColor(), Color::Green());
  // The list has two entries, so 2 is just past its end and -1 lies before its start; both must
  // leave the green in place.
  colors->SetStateColor(2);
  colors->SetStateColor(-1);
  EXPECT_EQ(label->EffectColor(), Color::Green());
}

struct FlowLightTest : testing::Test {
  EffectFlowLight& Make(bool playOnce) {
    auto* object = GameObject::Create("Card");
    object->AddComponent<engine::Sprite>();
    auto* light = new EffectFlowLight();
    light->isPlayOnce = playOnce;
    light->mCurMaterial = engine::Material::Load("Atlas/Material/Common/flow_light");
    // The object takes ownership here, after the mode and material are set, so both are in place
    // when the component is attached. The raw pointer then serves only for access.
    object->AddComponent(std::unique_ptr<engine::Component>(light));
    return *light;
  }
  // Draws the widget until its sweep ends; the number of draws.
  static int DrawsOfOneSweep(engine::Material& material, std::vector<float>* offsets = nullptr) {
    int draws = 0;
    // Draws at least once, since a sweep may start with the first draw. The draw that ends the
    // sweep is counted, and the limit of 100 keeps a sweep that does not end from hanging the
    // test.
    do {
      material.PrepareDraw();
      ++draws;
      if (offsets) offsets->push_back(material.GetFloat("_FlowLightOffset"));
    } while (material.GetFloat("_IsOpenFlowLight") == 1.0f && draws < 100);
    return draws;
  }

  engine::HeadlessHost host;
};

TEST_F(FlowLightTest, SweepsOverThirtyOneDrawsThenPausesAndSweepsAgain) {
  EffectFlowLight& light = Make(false);
  engine::Material& material = *light.WidgetMaterial();
  ASSERT_EQ(material.Effect(), engine::MaterialEffect::FlowLight);

  std::vector<float> offsets;
  // From -0.9 to 2.1 is a distance of 3.0, which 31 draws cover in 30 steps of 0.1. The end value
  // gets a wider tolerance than the start.
  EXPECT_EQ(DrawsOfOneSweep(material, &offsets), 31);
  EXPECT_NEAR(offsets.front(), -0.9f, 1e-5f);
  EXPECT_NEAR(offsets.back(), 2.1f, 1e-4f);
  material.PrepareDraw();
  EXPECT_EQ(material.GetFloat("_IsOpenFlowLight"), 0.0f) << "paused";

  host.RunFor(1.6);
  material.PrepareDraw();
  EXPECT_EQ(material.GetFloat("_IsOpenFlowLight"), 1.0f) << "the next sweep";
  EXPECT_NEAR(material.GetFloat("_FlowLightOffset"), -0.9f, 1e-5f);
}

TEST_F(FlowLightTest, PlayOnceWaitsToBeStartedAndSweepsOnce) {
  EffectFlowLight& light = Make(true);
  engine::Material& material = *light.WidgetMaterial();
  material.PrepareDraw();
  EXPECT_EQ(material.GetFloat("_IsOpenFlowLight"), 0.0f);

  light.ResetToPlay();
  EXPECT_EQ(DrawsOfOneSweep(material), 31);
  // Longer than the 1.6 s after which the repeating light sweeps again, so a second sweep would be
  // seen here.
  host.RunFor(2.0);
  material.PrepareDraw();

  EXPECT_EQ(material.GetFloat("_IsOpenFlowLight"), 0.0f);
}

TEST_F(FlowLightTest, EachWidgetDrawsWithItsOwnCopy) {
  EffectFlowLight& first = Make(false);
  EffectFlowLight& second = Make(false);

  // The sweep's offset is stored in the material, so widgets sharing one would move each other's
  // light.
  EXPECT_NE(first.WidgetMaterial(), second.WidgetMaterial());
  EXPECT_NE(first.WidgetMaterial(), first.mCurMaterial.get());
}

class TestEffect : public engine::SortedRenderer {
 public:
  TestEffect() : SortedRenderer(engine::RendererKind::Particles) {}
};

TEST(UIEffectWidget, GivesTheRendererItsPanelSlotAndFollowsDepthChanges) {
  engine::HeadlessHost host;
  auto* panel = GameObject::Create("Window")->AddComponent<engine::Panel>();
  auto* object = GameObject::Create("Sparkles", &panel->gameObject());
  auto* effect = object->AddComponent<TestEffect>();
  auto* widget = object->AddComponent<UIEffectWidget>();
  // The panel of the parent is known as soon as the widget is added; the new depth is checked only
  // after a step.
  EXPECT_EQ(effect->SlotPanel(), panel);

  widget->SetDepth(7);
  host.Step();

  EXPECT_EQ(effect->SlotDepth(), 7);
  EXPECT_EQ(widget->Renderer(), effect);
}

TEST(GameUtility, SetActiveOnlyWhenTheHierarchyStateDiffers) {
  engine::HeadlessHost host;
  auto* parent = GameObject::Create("Parent");
  auto* child = GameObject::Create("Child", parent);
  parent->SetActive(false);

  // The child's own flag is still true, but the inactive parent already makes it inactive in the
  // hierarchy. The request therefore changes nothing, and the flag stays true.
  Varkel::GameUtility::SetActive(*child, false);
  EXPECT_TRUE(child->ActiveSelf()) << "already inactive in the hierarchy";
  Varkel::GameUtility::SetActive(*child, true);
  EXPECT_TRUE(child->ActiveSelf());
  parent->SetActive(true);
  // With the parent active again the child is active in the hierarchy, so this time the request
  // reaches its own flag.
  Varkel::GameUtility::SetActive(*child, false);
  EXPECT_FALSE(child->ActiveSelf());
}

}  // namespace
