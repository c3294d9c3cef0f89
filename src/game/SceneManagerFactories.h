#pragma once

#include "foundation/scene/InstanceManager.h"

// The game's list of how to make each manager of a board. A manager class
// that joins the board adds its factory here; a slot without one stays empty
// in every container.
class SceneManagerFactories {
 public:
  static InstanceManager::ManagerFactories Defaults();
};
