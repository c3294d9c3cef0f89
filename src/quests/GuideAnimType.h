#pragma once

#include <cstdint>

// The kind of hint a tutorial step plays (there is no 2).
enum class GuideAnimType : std::int32_t { None = -1, UITweenClick = 0, UITweenDrag = 1, IntroAnim = 3 };
