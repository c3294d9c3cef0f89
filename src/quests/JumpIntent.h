#pragma once

#include <string>

#include "ui/BaseWindowContextData.h"

namespace UI::View::Activity {

// The open record that asks the quest window to open on its badge list; the
// window reacts to the record being there, whatever `jump_to` holds.
class JumpIntent : public BaseWindowContextData {
 public:
  static constexpr const char* JUMP_TO_BADGE_ITEM_VIEW = "badge_item_view";

  std::string jump_to;
};

}  // namespace UI::View::Activity
