#pragma once

#include <string>
#include <utility>

#include "ui/BaseWindowContextData.h"

// The open record of the toast window: its message, which is also the
// message's localisation key.
class ToastModel : public BaseWindowContextData {
 public:
  explicit ToastModel(std::string toastStr) : ToastStr(std::move(toastStr)) {}

  std::string ToastStr;
};
