/*
 * Reads the colours from the template, then applies them in two separate ways: Start sets the text
 * colour once from the current level, and SetStateColor sets the outline colour whenever it is
 * called. A level change after Start does not recolour the label.
 */
#include "ui/UILabelColorUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Props.h"
#include "foundation/scene/LevelManager.h"

void UILabelColorUtils::ReadProperties(const engine::Json& props) {
  engine::props::Read(props, "mainColor", _MainLevelColor);
  engine::props::Read(props, "spaceColor", _SpaceLevelColor);
  engine::props::Read(props, "warColor", _WarLevelColor);
  engine::props::Read(props, "revolutionColor", _RevolutionLevelColor);
  if (auto it = props.find("stateColors"); it != props.end() && it->is_array()) {
    _StateEffectColors.clear();
    for (const auto& entry : *it) {
      engine::Color color;
      // Read looks a value up by name, so the bare list entry is wrapped in a small object first.
      if (!engine::props::Read(engine::Json{{"c", entry}}, "c", color)) {
        engine::Log::Error("A label colour list holds a malformed colour " + entry.dump());
      }
      // A malformed entry still takes its place, so the colours after it keep their index: with a
      // bad second entry, the third is still index 2.
      _StateEffectColors.push_back(color);
    }
  }
}

void UILabelColorUtils::Start() {
  mLabel = gameObject().GetComponent<engine::Label>();
  engine::Label* label = mLabel.Get();
  if (label == nullptr) return;
  switch (LevelManager::Instance().GetCurrentLevel()) {
    case LevelManager::LevelId::level_1:
      label->SetColor(_MainLevelColor);
      break;
    case LevelManager::LevelId::level_2:
      label->SetColor(_SpaceLevelColor);
      break;
    case LevelManager::LevelId::level_3:
      label->SetColor(_WarLevelColor);
      break;
    case LevelManager::LevelId::level_4:
      label->SetColor(_RevolutionLevelColor);
      break;
  }
}

void UILabelColorUtils::SetStateColor(int index) {
  engine::Label* label = mLabel.Get();
  // Before Start has run mLabel is still empty, so the label is looked up here.
  if (label == nullptr) label = gameObject().GetComponent<engine::Label>();
  if (label == nullptr || index < 0 || static_cast<std::size_t>(index) >= _StateEffectColors.size()) return;
  label->SetEffectColor(_StateEffectColors[static_cast<std::size_t>(index)]);
}
