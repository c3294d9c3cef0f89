#pragma once

// Whether a video of the "global" list is filled.
enum class KvRewardVideoStatus { Ready = 0, Loading = 1 };
