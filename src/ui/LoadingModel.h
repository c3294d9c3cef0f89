#pragma once

#include "ui/BaseWindowContextData.h"
#include "ui/LoadingType.h"

// The open record of the loading window: what it waits for.
class LoadingModel : public BaseWindowContextData {
 public:
  explicit LoadingModel(::LoadingType type) : LoadingType(type) {}

  ::LoadingType LoadingType;
};
