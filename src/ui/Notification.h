#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "ui/NotiEventArgs.h"

namespace Varkel {

// The record every bus listener receives. One record is built per send and
// shared by all its listeners; `param` is the sender's own payload array (plain
// values wrapped, objects as they are), valid for the duration of the send.
struct Notification {
  // The sending object; null for every ordinary send.
  engine::Ref<engine::Object> sender;
  std::vector<std::any>& param;
  // The id (a NotifyConst value).
  std::uint32_t name;

  // The first payload element when it is a NotiEventArgs, else the shared
  // empty arguments.
  const NotiEventArgs& Args() const;

  // Payload element `index` as T; std::bad_any_cast when it holds another
  // type, std::out_of_range past the end.
  template <typename T>
  const T& Param(std::size_t index) const {
    return std::any_cast<const T&>(param.at(index));
  }
};

}  // namespace Varkel
