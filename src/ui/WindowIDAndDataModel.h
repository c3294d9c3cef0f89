#pragma once

#include <memory>

#include "ui/BaseWindowContextData.h"
#include "ui/WindowID.h"

// One waiting request of the pop-up queue: the window and the record it is
// to be opened with (may be null).
struct WindowIDAndDataModel {
  Varkel::WindowID windowID = Varkel::WindowID::WindowID_Invaild;
  std::shared_ptr<BaseWindowContextData> contextData;
};
