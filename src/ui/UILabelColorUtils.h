#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Color.h"
#include "engine/ui/Label.h"

// Colours the label beside it for the board on screen (main scene or one of
// the three events) at its first frame, and switches its outline colour
// between the template's state colours on request.
class UILabelColorUtils : public engine::Component {
 public:
  engine::Color _MainLevelColor = engine::Color::White();
  engine::Color _SpaceLevelColor = engine::Color::White();
  engine::Color _WarLevelColor = engine::Color::White();
  engine::Color _RevolutionLevelColor = engine::Color::White();
  std::vector<engine::Color> _StateEffectColors;

  // The label's outline colour becomes state colour `index`; nothing without
  // a label or for an index past the list.
  void SetStateColor(int index);

  // mainColor, spaceColor, warColor, revolutionColor, stateColors (a list)
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Start() override;

 private:
  engine::Ref<engine::Label> mLabel;
};
