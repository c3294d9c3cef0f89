#pragma once

// The speed factors of a flying plane's path tween: ordinary flight, the
// speed-up timer, a VIP member, and a VIP member during the speed-up timer.
// The lap income is compensated for exactly these values.
struct PathTimeScale {
  static constexpr float NORMAL_SCALE = 1.0f;
  static constexpr float NORMAL_SPEED_UP_SCALE = 1.5f;
  static constexpr float VIP_NORMAL_SCALE = 1.2f;
  static constexpr float VIP_SPEED_UP_SCALE = 1.8f;
};
