#pragma once

#include <cstdint>

// How a video or interstitial show ended.
enum class AdResult : std::int32_t { AD_SUCCESS = 1, AD_FAILED = 2, AD_Interstitial_SUCCESS = 3 };
