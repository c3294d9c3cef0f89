/*
 * Reads event arguments out of a notification's payload.
 */
#include "ui/Notification.h"

namespace Varkel {

const NotiEventArgs& NotiEventArgs::Empty() {
  static const NotiEventArgs empty;
  return empty;
}

const NotiEventArgs& Notification::Args() const {
  if (!param.empty()) {
    // The pointer form of any_cast yields null for another type instead of throwing.
    if (const auto* args = std::any_cast<NotiEventArgs>(&param.front())) return *args;
  }
  return NotiEventArgs::Empty();
}

}  // namespace Varkel
