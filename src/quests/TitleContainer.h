#pragma once

#include <string>

#include "engine/core/Component.h"

namespace UI::View::Task {

// A title line of the legacy quest list ("DAILY QUESTS", "ACHIEVEMENTS"):
// at its first frame its label shows the text of "quest_" + the title.
// Part by name below it: "_titleNameLabel".
class TitleContainer : public engine::Component {
 public:
  static constexpr const char* KEY_ROOT = "quest_";

  std::string TitleName;

 protected:
  void Start() override;
};

}  // namespace UI::View::Task
