#pragma once

#include "foundation/BasicMonoSingleton.h"
#include "foundation/BasicSingleton.h"

// The UI framework's own copies of the two singleton bases. They behave like
// the game's but keep separate storage, so a type is a singleton only of the
// copy it derives from.
namespace Varkel {

struct SingletonFamily {};
struct MonoSingletonFamily {};

template <typename T>
using Singleton = foundation::BasicSingleton<T, SingletonFamily>;

template <typename T>
using MonoSingleton = foundation::BasicMonoSingleton<T, MonoSingletonFamily>;

}  // namespace Varkel
