#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace UI::View::Task {

// The right end of a legacy quest line: the lock, the claimed tick, the
// claim mark and the claim button, by the quest's status.
// Parts by name below it: "UnfinishedObj", "GotObj", "ClaimObj", "LockObj", "Button".
class TaskStatusBar : public engine::Component {
 public:
  void SetTaskStatus(std::int32_t taskStatus, bool isLocked);
  engine::GameObject* Button();

 private:
  void Bind();

  engine::Ref<engine::GameObject> UnfinishedObj;
  engine::Ref<engine::GameObject> GotObj;
  engine::Ref<engine::GameObject> ClaimObj;
  engine::Ref<engine::GameObject> LockObj;
  engine::Ref<engine::GameObject> ButtonObj;
  bool bound = false;
};

}  // namespace UI::View::Task
