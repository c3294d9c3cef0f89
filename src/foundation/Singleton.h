#pragma once

#include "foundation/BasicSingleton.h"

namespace foundation {
struct GameSingletonFamily {};
}  // namespace foundation

// The game's lazily created process-wide managers (data facades, the save
// store, the scene context, analytics and ads managers):
//   class LevelManager : public Singleton<LevelManager> { ... };
template <typename T>
using Singleton = foundation::BasicSingleton<T, foundation::GameSingletonFamily>;
