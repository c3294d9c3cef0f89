#include "devtools/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resource/Atlas.h"
#include "engine/resource/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIRoot.h"

namespace devtools {
namespace {
using engine::GameObject;
using engine::Vec2;

constexpr const char* kPlaneAtlas = "Atlas/Common/PlaneAtlas";
constexpr const char* kCommonAtlas = "Atlas/Common/CommonAtlas";
constexpr const char* kSlicedAtlas = "Atlas/Common/CommonSlicedAtlas";

engine::Sprite* AddSprite(GameObject& parent, const std::string& name, const char* atlas, const std::string& sprite,
                          Vec2 position, int depth) {
  GameObject* object = GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(position);
  auto* s = object->AddComponent<engine::Sprite>();
  s->SetAtlasPath(atlas);
  s->SetSpriteName(sprite);
  s->SetDepth(depth);
  s->Snap();
  return s;
}

engine::Label* AddLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Vec2 position,
                        int depth) {
  GameObject* object = GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(position);
  auto* label = object->AddComponent<engine::Label>();
  label->SetFontSize(size);
  label->SetOverflow(engine::TextOverflow::Resize);
  label->SetAlignment(engine::TextAlignment::Center);
  label->SetText(text);
  label->SetDepth(depth);
  label->SetEffect(engine::LabelEffect::Outline);
  label->SetEffectColor(engine::Color::FromBytes(20, 50, 90));
  return label;
}

// The plane the player can pick up; reports where it was dropped.
class DemoDragPlane final : public engine::DragDropItem {
 protected:
  void OnDragDropRelease(GameObject* surface) override {
    engine::Log::Info(std::string("Demo plane dropped on ") + (surface ? surface->Name() : "nothing"));
  }
};

// Counts the button's clicks on its label.
class DemoClickCounter final : public engine::Component {
 public:
  engine::Ref<engine::Label> label;
  int clicks = 0;

 protected:
  void Start() override {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
      (void)button->OnClicked().Add([this](GameObject&) {
        ++clicks;
        if (label) label->SetText("Tapped [FFD54A]" + std::to_string(clicks) + "[-] times");
      });
    }
  }
};

// Sweeps the overlay's hole back and forth and fills the bar.
class DemoAnimator final : public engine::Component {
 public:
  std::shared_ptr<engine::Material> overlay;
  engine::Ref<engine::Sprite> bar;

 protected:
  void Update() override {
    const float t = static_cast<float>(engine::Time::ScaledTime());
    if (overlay) overlay->Set("_Center", Vec2{std::sin(t) * 260.0f, -520.0f});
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
    AddSprite(*window, "Plane" + std::to_string(levels[i]), kPlaneAtlas, "plane" + std::to_string(levels[i]),
              {-340.0f + i * 170.0f, 40.0f}, 3);
  }

  engine::Sprite* buttonSprite = AddSprite(*window, "TapButton", kCommonAtlas, "GreenBtn", {0, -220}, 3);
  buttonSprite->SetSize({360, 120});
  GameObject& buttonObject = buttonSprite->gameObject();
  buttonObject.AddComponent<engine::Collider>();
  auto* button = buttonObject.AddComponent<engine::Button>();
  button->SetClickSound("ButtonPress");
  auto* counter = buttonObject.AddComponent<DemoClickCounter>();
  counter->label = AddLabel(buttonObject, "Caption", "Tap me", 44, {0, 0}, 4);

  engine::Sprite* barBack = AddSprite(*window, "BarBack", kSlicedAtlas, "progress_bg", {0, -330}, 3);
  barBack->SetSize({600, 40});
  engine::Sprite* bar = AddSprite(*window, "BarFill", kSlicedAtlas, "progress_green", {0, -330}, 4);
  bar->SetSize({600, 40});
  bar->SetType(engine::SpriteType::Filled);

  // A plane on a loop around the lower half, and one to drag about.
  GameObject& flyer = AddSprite(*board, "Flyer", kPlaneAtlas, "plane12_f", {-300, -300}, 6)->gameObject();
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
  overlay->SetMaterial(material);

  auto* animator = board->AddComponent<DemoAnimator>();
  animator->overlay = material;
  animator->bar = bar;
}

}  // namespace devtools
