#pragma once

#include <cstdint>

#include "foundation/Singleton.h"
#include "foundation/save/CommonDataManager.h"

// The legacy quest system. Until its quests are built it starts without any
// and follows none of the game's progress callbacks.
class TaskManager : public Singleton<TaskManager> {
 public:
  void Init() { started = true; }
  bool Started() const { return started; }

  // Daily-quest messages the player has not read yet (saved account-wide).
  std::int32_t UnreadDailyQuestsMessageCount() const {
    return CommonDataManager::Instance().UnreadDailyQuestsMessageCount();
  }

 private:
  friend class foundation::BasicSingleton<TaskManager, foundation::GameSingletonFamily>;
  TaskManager() = default;

  bool started = false;
};
