#pragma once

#include "ui/BaseWindowContextData.h"
#include "ui/SplashType.h"

// The open record of the splash window: which loading screen to show.
class SplashModel : public BaseWindowContextData {
 public:
  explicit SplashModel(::SplashType type) : SplashType(type) {}

  ::SplashType SplashType;
};
