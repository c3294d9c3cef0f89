/*
 * Checks when two frame fingerprints count as the same. The fixture builds a small board with a
 * sprite and a label and steps it once; tests then compare fingerprints taken before and after a
 * step or a single edit. Idle scenes must compare equal, while a running tween, each listed edit
 * and a material with a draw hook must not. The edits are table entries run through one
 * parameterised test.
 */
#include "engine/render/FrameFingerprint.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/Material.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

namespace {
using engine::FrameFingerprint;
using engine::GameObject;

// The window skips frames whose fingerprint matches the last one drawn:
// anything a player could see change must change it.
class StillFrames : public testing::Test {
 protected:
  StillFrames() {
    auto atlas = std::make_shared<engine::Atlas>("Solid");
    for (const char* name : {"a", "b"}) {
      engine::SpriteData s;
      s.name = name;
      s.width = s.height = 4;
      // 64 bytes are 4 x 4 pixels of 4 channels, all 255. Both pictures hold identical pixels, so
      // switching from "a" to "b" must be noticed by which picture is used, not by its content.
      s.texture = std::make_shared<engine::Texture>(name, 4, 4, std::vector<std::uint8_t>(64, 255));
      atlas->Add(s);
    }
    GameObject& root = engine::UIRoot::Ensure();
    GameObject* board = GameObject::Create("Board", &root);
    panel = board->AddComponent<engine::Panel>();
    plane = GameObject::Create("Plane", board);
    sprite = plane->AddComponent<engine::Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("a");
    sprite->SetSize({80, 80});
    label = GameObject::Create("Coins", board)->AddComponent<engine::Label>();
    label->SetText("100");
    // Settles the new scene, so that the first comparison in a test does not pick up its creation.
    host.Step();
  }
  // Steps a frame and tells whether it looks like the one before.
  bool NextFrameIsStill() {
    const FrameFingerprint before = FrameFingerprint::Of(host.runtime());
    host.Step();
    return FrameFingerprint::Of(host.runtime()).SameAs(before);
  }

  engine::HeadlessHost host;
  engine::Panel* panel = nullptr;
  GameObject* plane = nullptr;
  engine::Sprite* sprite = nullptr;
  engine::Label* label = nullptr;
};

TEST_F(StillFrames, ANothingMovingSceneIsStill) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(NextFrameIsStill());
}

TEST_F(StillFrames, ARunningTweenChangesEveryFrameUntilItEnds) {
  // The five frames checked next have to fit within these 0.2 seconds; the later run of 0.5
  // seconds then carries the tween past its end.
  engine::TweenPosition::Begin(*plane, 0.2f, {300, 0});
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(NextFrameIsStill()) << "frame " << i;
  host.RunFor(0.5);
  EXPECT_TRUE(NextFrameIsStill());
}

struct Change {
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture and reach the scene only
  // through the fixture passed in.
  void (*apply)(StillFrames& f);
};

// Gives the table's lambdas public access to the fixture's protected members. Their downcast from
// StillFrames is valid because TEST_P passes an instance derived from this class.
class OneChange : public StillFrames, public testing::WithParamInterface<Change> {
 public:
  engine::Label& Coins() { return *label; }
  engine::Sprite& Plane() { return *sprite; }
  engine::Panel& Board() { return *panel; }
};

TEST_P(OneChange, ShowsInTheFingerprint) {
  const FrameFingerprint before = FrameFingerprint::Of(host.runtime());
  GetParam().apply(*this);
  // No step runs between the edit and this fingerprint, so the edit must show at once.
  EXPECT_FALSE(FrameFingerprint::Of(host.runtime()).SameAs(before));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OneChange,
    testing::Values(
        Change{"LabelText", [](StillFrames& f) { static_cast<OneChange&>(f).Coins().SetText("101"); }},
        Change{"LabelColour", [](StillFrames& f) { static_cast<OneChange&>(f).Coins().SetColor(engine::Color::Red()); }},
        Change{"SpritePicture", [](StillFrames& f) { static_cast<OneChange&>(f).Plane().SetSpriteName("b"); }},
        Change{"SpriteType", [](StillFrames& f) {
                 auto& s = static_cast<OneChange&>(f).Plane();
                 s.SetType(engine::SpriteType::Filled);
               }},
        Change{"PanelAlpha", [](StillFrames& f) { static_cast<OneChange&>(f).Board().SetAlpha(0.5f); }},
        Change{"Hidden", [](StillFrames& f) { static_cast<OneChange&>(f).Plane().gameObject().SetActive(false); }},
        Change{"MaterialParameter", [](StillFrames& f) {
                 auto material = std::make_shared<engine::Material>("glow", engine::MaterialEffect::FlowLight);
                 material->Set("_FlowLightOffset", 0.5f);
                 static_cast<OneChange&>(f).Plane().SetMaterial(material);
               }}),
    [](const testing::TestParamInfo<Change>& param) { return std::string(param.param.what); });

TEST_F(StillFrames, AMaterialWithAnOnDrawHookDrawsEveryFrame) {
  auto material = std::make_shared<engine::Material>("sweep", engine::MaterialEffect::FlowLight);
  // The hook writes the same value on each run, so the frames must differ because a hook is
  // present, not because the parameter moves. The token is kept to remove it later.
  auto token = material->OnDraw().Add([](engine::Material& m) { m.Set("_FlowLightOffset", 1.0f); });
  sprite->SetMaterial(material);
  EXPECT_TRUE(FrameFingerprint::Of(host.runtime()).DrawsEveryFrame());
  EXPECT_FALSE(NextFrameIsStill());
  material->OnDraw().Remove(token);
  // Lets a frame pass without the hook before stillness is measured again.
  host.Step();
  EXPECT_TRUE(NextFrameIsStill());
}

}  // namespace
