/*
 * Builds a demo scene in code that exercises sprites, labels, particles, scrolling, tweens,
 * dragging and a material effect. Register hands the builder to the scene manager; Build then
 * creates one board under the UI root and hangs everything on it. After that the components do the
 * work: the click counter reacts to its button, the drag plane logs its drops, and the animator
 * moves the overlay's hole and the bar every frame. Build fills in the references these components
 * need right after adding them.
 */
#include "devtools/DemoScene.h"

#include <cmath>
#include <string>

#include "devtools/DevSceneWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/Material.h"
#include "engine/resource/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIRoot.h"

namespace devtools {
namespace {
using engine::GameObject;
using engine::Vec2;

constexpr const char* kPlaneAtlas = DevSceneWidgets::kPlaneAtlas;
constexpr const char* kCommonAtlas = DevSceneWidgets::kCommonAtlas;
constexpr const char* kSlicedAtlas = DevSceneWidgets::kSlicedAtlas;

engine::Sprite* AddSprite(GameObject& parent, const std::string& name, const char* atlas, const std::string& sprite,
                          Vec2 position, int depth) {
  return DevSceneWidgets::AddSprite(parent, name, atlas, sprite, position, depth);
}

engine::Label* AddLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Vec2 position,
                        int depth) {
  return DevSceneWidgets::AddLabel(parent, name, text, size, position, depth);
}

// The plane the player can pick up; reports where it was dropped.
class DemoDragPlane final : public engine::DragDropItem {
 protected:
  // The surface is null when the plane is dropped over nothing, hence the test before its name is
  // read.
  void OnDragDropRelease(GameObject* surface) override {
    engine::Log::Info(std::string("Demo plane dropped on ") + (surface ? surface->Name() : "nothing"));
  }
};

// Counts the button's clicks on its label and throws coins for each.
class DemoClickCounter final : public engine::Component {
 public:
  engine::Ref<engine::Label> label;
  engine::Ref<engine::ParticleSystem> coins;
  int clicks = 0;

 protected:
  void Start() override {
    // The counter finds its button on its own object, so both must be added to the same one;
    // without a button it counts nothing. Label and coins are looked up at click time and may be
    // left unset.
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
      (void)button->OnClicked().Add([this](GameObject&) {
        ++clicks;
        if (label) label->SetText("Tapped [FFD54A]" + std::to_string(clicks) + "[-] times");
        if (coins) coins->Emit(24);
      });
    }
  }
};

// Makes one of two emitters. With sparkle it loops and drifts slowly without gravity; without it
// the emitter stays idle until Emit is called, then throws coins in all directions and lets them
// fall.
engine::ParticleSystem* AddCoins(GameObject& parent, const std::string& name, Vec2 at, bool sparkle) {
  GameObject* object = GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(at);
  auto* particles = object->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& s = particles->Settings();
  s.texture = engine::Texture::Load("Atlas/Texture/Common/coin_particle");
  s.looping = sparkle;
  s.playOnAwake = sparkle;
  // A rate of zero leaves the burst emitter to the click counter, which asks for 24 coins per
  // click.
  s.rateOverTime = sparkle ? 8.0f : 0.0f;
  s.startLifetime = sparkle ? engine::FloatRange{1.5f, 2.5f} : engine::FloatRange{0.6f, 1.2f};
  s.startSpeed = sparkle ? engine::FloatRange{40.0f, 90.0f} : engine::FloatRange{250.0f, 450.0f};
  s.startSize = sparkle ? engine::FloatRange{14.0f, 22.0f} : engine::FloatRange{18.0f, 30.0f};
  s.spread = sparkle ? 120.0f : 360.0f;
  s.shapeRadius = sparkle ? 300.0f : 20.0f;
  s.gravity = sparkle ? Vec2{0, 0} : Vec2{0, -700};
  // The sparkle stays far below this cap: 8 a second living at most 2.5 seconds is about 20 at
  // once. For the burst, eight clicks make 192 coins, so a ninth passes the cap if all are still
  // alive.
  s.maxParticles = 200;
  particles->SetSortingOrder(1);
  if (sparkle) particles->Play();
  return particles;
}

// A short shop list that scrolls inside its clip.
void AddShopList(GameObject& parent) {
  GameObject* view = GameObject::Create("ShopList", &parent);
  view->transform().SetLocalPosition({-250, -845});
  auto* panel = view->AddComponent<engine::Panel>();
  panel->SetDepth(9);
  // The clip is 210 high around the view's origin, so it reaches from -105 to 105. Row 0, centred
  // at 60 and 88 high, spans 16 to 104 and just fits; later rows start partly or wholly below the
  // clip and need scrolling.
  panel->SetClip({0, 0}, {520, 210});
  view->AddComponent<engine::ScrollView>()->SetMovement(engine::ScrollMovement::Vertical);
  for (int i = 0; i < 8; ++i) {
    GameObject* row = GameObject::Create("Row" + std::to_string(i), view);
    // A step of 96 leaves a gap of 8 between rows 88 high; row 7 ends up at -612.
    row->transform().SetLocalPosition({0, 60.0f - 96.0f * i});
    auto* back = row->AddComponent<engine::Sprite>();
    back->SetAtlasPath(kSlicedAtlas);
    back->SetSpriteName(i % 2 ? "row" : "row_highlight");
    back->SetType(engine::SpriteType::Sliced);
    back->SetSize({500, 88});
    row->AddComponent<engine::Collider>();
    // Levels go up in threes, from 1 in row 0 to 22 in row 7, and each must have a plane sprite of
    // that number in the atlas.
    const int level = 1 + i * 3;
    AddSprite(*row, "Icon", kPlaneAtlas, "plane" + std::to_string(level), {-190, 0}, 1)->SetSize({76, 76});
    AddLabel(*row, "Name", "Plane [FFD54A]Lv." + std::to_string(level) + "[-]", 34, {40, 0}, 2);
  }
}

// Sweeps the overlay's hole back and forth and fills the bar.
class DemoAnimator final : public engine::Component {
 public:
  std::shared_ptr<engine::Material> overlay;
  engine::Ref<engine::Sprite> bar;

 protected:
  void Update() override {
    const float t = static_cast<float>(engine::Time::ScaledTime());
    // The centre swings between -260 and 260, one full sweep taking about 6.3 seconds of scaled
    // time. Its height equals the overlay's own y in Build, so move both together.
    if (overlay) overlay->Set("_Center", Vec2{std::sin(t) * 260.0f, -520.0f});
    // Half plus half a sine stays within 0 and 1, the range of a fill amount. The factor 0.7 slows
    // the bar to about 9 seconds a cycle, out of step with the hole.
    if (bar) bar->SetFillAmount(0.5f + 0.5f * std::sin(t * 0.7f));
  }
};
}  // namespace

void DemoScene::Register(engine::SceneManager& scenes) { scenes.Register(kName, [] { Build(); }); }

void DemoScene::Build() {
  GameObject& root = engine::UIRoot::Ensure();
  GameObject* board = GameObject::Create("DemoBoard", &root);
  board->AddComponent<engine::Panel>()->SetDepth(0);

  auto* background = GameObject::Create("Background", board)->AddComponent<engine::TextureWidget>();
  background->SetTexturePath("Atlas/Texture/Common/backGround");
  background->SetSize({1080, 1920});
  background->SetDepth(0);

  GameObject* window = GameObject::Create("DemoWindow", board);
  window->AddComponent<engine::Panel>()->SetDepth(5);
  window->transform().SetLocalPosition({0, 380});
  auto* frame = AddSprite(*window, "Frame", kSlicedAtlas, "window_frame", {0, 0}, 0);
  frame->SetType(engine::SpriteType::Sliced);
  frame->SetSize({940, 760});
  AddLabel(*window, "Title", "[FFD54A]Skyport[-] Merge", 72, {0, 290}, 2);
  AddLabel(*window, "Subtitle", "Merge two planes of one level into the next", 34, {0, 210}, 2);

  const int levels[] = {1, 8, 20, 35, 60};
  for (int i = 0; i < 5; ++i) {
    // Steps of 170 from -340 centre the five planes in the window: the third stands at x 0 and the
    // last at 340.
    AddSprite(*window, "Plane" + std::to_string(levels[i]), kPlaneAtlas, "plane" + std::to_string(levels[i]),
              {-340.0f + i * 170.0f, 40.0f}, 3);
  }

  engine::Sprite* buttonSprite = AddSprite(*window, "TapButton", kCommonAtlas, "GreenBtn", {0, -220}, 3);
  buttonSprite->SetSize({360, 120});
  // Collider, button and counter all go on the sprite's own object, which is where the counter
  // looks for its button.
  GameObject& buttonObject = buttonSprite->gameObject();
  buttonObject.AddComponent<engine::Collider>();
  auto* button = buttonObject.AddComponent<engine::Button>();
  button->SetClickSound("ButtonPress");
  auto* counter = buttonObject.AddComponent<DemoClickCounter>();
  counter->label = AddLabel(buttonObject, "Caption", "Tap me", 44, {0, 0}, 4);
  counter->coins = AddCoins(buttonObject, "CoinBurst", {0, 0}, false);
  AddCoins(*window, "Sparkle", {0, 120}, true);
  AddShopList(*board);

  engine::Sprite* barBack = AddSprite(*window, "BarBack", kSlicedAtlas, "progress_bg", {0, -330}, 3);
  barBack->SetSize({600, 40});
  // The fill has the place and size of the bar's back and lies one depth above it, so the back
  // shows wherever the fill is not drawn.
  engine::Sprite* bar = AddSprite(*window, "BarFill", kSlicedAtlas, "progress_green", {0, -330}, 4);
  bar->SetSize({600, 40});
  // The animator drives this bar through its fill amount, which the filled type is there to use.
  bar->SetType(engine::SpriteType::Filled);

  // A plane on a loop around the lower half, and one to drag about.
  GameObject& flyer = AddSprite(*board, "Flyer", kPlaneAtlas, "plane12_f", {-300, -300}, 6)->gameObject();
  // The waypoints form a rectangle 0.6 wide and 0.4 high, on a much smaller scale than the local
  // positions used elsewhere here, such as the flyer's -300.
  engine::Tweens::Path(flyer, {{-0.3f, -0.25f}, {0.3f, -0.25f}, {0.3f, -0.65f}, {-0.3f, -0.65f}}, 6.0f)->SetLoops(-1);
  engine::Sprite* dragPlane = AddSprite(*board, "DragPlane", kPlaneAtlas, "plane5", {0, -450}, 7);
  dragPlane->gameObject().AddComponent<engine::Collider>();
  dragPlane->gameObject().AddComponent<DemoDragPlane>();

  GameObject* overlayObject = GameObject::Create("Overlay", board);
  overlayObject->transform().SetLocalPosition({0, -520});
  auto* overlay = overlayObject->AddComponent<engine::TextureWidget>();
  overlay->SetSize({1080, 420});
  overlay->SetColor(engine::Color(0, 0, 0, 0.45f));
  overlay->SetDepth(8);
  auto material = std::make_shared<engine::Material>("DemoOverlay", engine::MaterialEffect::DarkenOverlay);
  material->Set("_Silder", 120.0f);
  // The widget and the animator are given the same material, so the centre set each frame shows on
  // the overlay.
  overlay->SetMaterial(material);

  auto* animator = board->AddComponent<DemoAnimator>();
  animator->overlay = material;
  animator->bar = bar;
}

}  // namespace devtools
