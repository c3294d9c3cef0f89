/*
 * Chooses once, at start, which of two upgrade objects the board shows, by the game's version
 * flag; on the main scene it switches itself off before touching either.
 */
#include "progression/EventPropItem.h"

#include "board/GameStateManager.h"
#include "foundation/scene/LevelManager.h"
#include "ui/WidgetParts.h"

void EventPropItem::OnItemStart() {
  if (LevelManager::Instance().IsMainScene()) {
    gameObject().SetActive(false);
    return;
  }
  engine::Transform& root = transform();
  const bool newVersion = GameStateManager::Instance().UseNewQuestAndUpgradeVersion();
  widgets::Show(widgets::Object(root, "_Card"), newVersion);
  widgets::Show(widgets::Object(root, "_Equipemnt"), !newVersion);
  widgets::SceneAtlas(root, "_CardIcon");
}
