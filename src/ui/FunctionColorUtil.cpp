/*
 * Picks label colours to go with the current level. Both methods ask LevelManager at the moment of
 * the call and keep nothing, so a label has to be passed in again after the level changes.
 */
#include "ui/FunctionColorUtil.h"

#include "engine/ui/Color.h"
#include "engine/ui/Label.h"
#include "foundation/scene/LevelManager.h"

using engine::Color;

void FunctionColorUtil::SetMainBtnEffectColor(engine::Label& label) {
  // There is no default case: a value outside the four levels leaves the label's effect colour
  // untouched.
  switch (LevelManager::Instance().GetCurrentLevel()) {
    case LevelManager::LevelId::level_2:
      label.SetEffectColor(Color::FromBytes(0, 44, 129));
      break;
    case LevelManager::LevelId::level_3:
      label.SetEffectColor(Color::FromBytes(34, 61, 77));
      break;
    case LevelManager::LevelId::level_4:
      label.SetEffectColor(Color::FromBytes(155, 84, 0));
      break;
    case LevelManager::LevelId::level_1:
      label.SetEffectColor(Color::FromBytes(15, 98, 29));
      break;
  }
}

// Sets the text colour itself, not the effect colour; levels 2 and 3 share white.
void FunctionColorUtil::SetSettingInfoColor(engine::Label& label) {
  switch (LevelManager::Instance().GetCurrentLevel()) {
    case LevelManager::LevelId::level_2:
    case LevelManager::LevelId::level_3:
      label.SetColor(Color::White());
      break;
    case LevelManager::LevelId::level_4:
      label.SetColor(Color::FromBytes(166, 173, 255));
      break;
    case LevelManager::LevelId::level_1:
      label.SetColor(Color::FromBytes(175, 213, 255));
      break;
  }
}
