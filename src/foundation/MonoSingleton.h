#pragma once

#include "foundation/BasicMonoSingleton.h"

namespace foundation {
struct GameMonoSingletonFamily {};
}  // namespace foundation

// The game's component managers (sound, the event manager, the platform
// bridge front, the tutorial, the back key):
//   class SoundManager : public MonoSingleton<SoundManager> { ... };
template <typename T>
using MonoSingleton = foundation::BasicMonoSingleton<T, foundation::GameMonoSingletonFamily>;
