#pragma once

#include <memory>

#include "ui/BaseWindowContextData.h"

namespace Varkel {

// The options of one show request. The facade makes one only to pass a
// context record and sets nothing else; the flags steer the back-navigation
// stack, which no window of the game uses.
struct ShowWindowData {
  bool forceResetWindow = false;
  bool forceClearBackSeqData = false;
  std::shared_ptr<BaseWindowContextData> contextData;
  bool executeNavLogic = true;
  bool checkNavigation = false;
  bool ignoreAddNavData = false;
};

}  // namespace Varkel
