#pragma once

#include "foundation/Singleton.h"

// The legacy quest system. Until its quests are built it starts without any
// and follows none of the game's progress callbacks.
class TaskManager : public Singleton<TaskManager> {
 public:
  void Init() { started = true; }
  bool Started() const { return started; }

 private:
  friend class foundation::BasicSingleton<TaskManager, foundation::GameSingletonFamily>;
  TaskManager() = default;

  bool started = false;
};
