#include "progression/EventPropItem.h"

#include "progression/HudItemParts.h"

void EventPropItem::OnItemStart() {
  if (hud::IsMainScene()) {
    gameObject().SetActive(false);
    return;
  }
  engine::Transform& root = transform();
  const bool newVersion = hud::NewVersion();
  hud::Show(hud::Object(root, "_Card"), newVersion);
  hud::Show(hud::Object(root, "_Equipemnt"), !newVersion);
  hud::SceneAtlas(root, "_CardIcon");
}
