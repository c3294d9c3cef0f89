#include "quests/MSTaskManager.h"

void MSTaskManager::InitTaskManger() { achieveTaskController = std::make_shared<MSAchieveTaskController>(); }
