/*
 * Creates the UI pieces shared by developer scenes, as game objects configured before they are
 * handed back. A board hangs from the UI root and carries the panel and background; sprites,
 * labels and buttons are then placed under a parent by local position. A button is built from the
 * other helpers: a sprite that takes clicks, with a label as its child.
 */
#include "devtools/DevSceneWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIRoot.h"

namespace devtools {

engine::Sprite* DevSceneWidgets::AddSprite(engine::GameObject& parent, const std::string& name, const char* atlas,
                                           const std::string& sprite, engine::Vec2 position, int depth) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().SetLocalPosition(position);
  auto* s = object->AddComponent<engine::Sprite>();
  s->SetAtlasPath(atlas);
  s->SetSpriteName(sprite);
  s->SetDepth(depth);
  s->Snap();
  return s;
}

// The panel and the background both sit at depth 0, so content added to the board needs a higher
// depth to be drawn over them; the scenes use 2 and up.
engine::GameObject& DevSceneWidgets::AddBoard(const std::string& name) {
  engine::GameObject* board = engine::GameObject::Create(name, &engine::UIRoot::Ensure());
  board->AddComponent<engine::Panel>()->SetDepth(0);
  auto* background = engine::GameObject::Create("Background", board)->AddComponent<engine::TextureWidget>();
  background->SetTexturePath("Atlas/Texture/Common/backGround");
  background->SetSize({1080, 1920});
  background->SetDepth(0);
  return *board;
}

engine::Label* DevSceneWidgets::AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                                         int size, engine::Vec2 position, int depth) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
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

// The click handler takes over onClick and drops the game object it is given. It calls onClick
// without a check, so pass a non-empty function: calling an empty std::function throws.
engine::GameObject& DevSceneWidgets::AddButton(engine::GameObject& parent, const std::string& name,
                                               const std::string& caption, engine::Vec2 position, engine::Vec2 size,
                                               std::function<void()> onClick) {
  engine::Sprite* sprite = AddSprite(parent, name, kCommonAtlas, "GreenBtn", position, 3);
  // Set after AddSprite has run its Snap, so the caller's size is the last one applied.
  sprite->SetSize(size);
  engine::GameObject& object = sprite->gameObject();
  object.AddComponent<engine::Collider>();
  auto* button = object.AddComponent<engine::Button>();
  button->SetClickSound("ButtonPress");
  (void)button->OnClicked().Add([onClick = std::move(onClick)](engine::GameObject&) { onClick(); });
  // The caption is a child of the button, so {0, 0} is the button's own origin and the text moves
  // with it. Depth 4 puts it one above the sprite's 3.
  AddLabel(object, "Caption", caption, 34, {0, 0}, 4);
  return object;
}

}  // namespace devtools
