#pragma once

#include "foundation/BasicMonoSingleton.h"
#include "foundation/BasicSingleton.h"

// The ads layer's own copies of the two singleton bases. They behave like the
// game's (a plain instance created under a lock per type, never deleted; a
// component found in the scene or made on an object named after the type and
// kept across scene loads) but keep separate storage, so a type is a
// singleton only of the copy it derives from.
namespace OrvoAdsHelper {

struct AdsSingletonFamily {};
struct AdsMonoSingletonFamily {};

template <typename T>
using Singleton = foundation::BasicSingleton<T, AdsSingletonFamily>;

template <typename T>
using MonoSingleton = foundation::BasicMonoSingleton<T, AdsMonoSingletonFamily>;

}  // namespace OrvoAdsHelper
