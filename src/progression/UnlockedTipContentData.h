#pragma once

#include <string>
#include <utility>

#include "ui/BaseWindowContextData.h"

namespace UI::View::Event {

// The opening record of the feature-unlocked tip: which feature became
// available, one of the UnlockedTipView::UNLOCK_* texts (also the caption's
// localisation key).
class UnlockedTipContentData : public BaseWindowContextData {
 public:
  explicit UnlockedTipContentData(std::string unlockType) : UnlockType(std::move(unlockType)) {}

  std::string UnlockType;
};

}  // namespace UI::View::Event
