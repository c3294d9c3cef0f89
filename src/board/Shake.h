#pragma once

// Tells a shake of the device from the accelerometer: a frame whose y
// reading rose by more than MAX_Y since the previous frame posts
// CMD_INPUT_SHAKE on the bus. Nothing is debounced, so a strong shake may
// post on several frames in a row. Owned by the device input manager, which
// samples it every frame.
class Shake {
 public:
  static constexpr float MAX_Y = 0.7f;

  // Reads the accelerometer and compares it with the last frame.
  void Update();
  // One reading of the accelerometer's y value.
  void Sample(float y);

  float old_y = 0.0f;
  float new_y = 0.0f;
  float current_y = 0.0f;
};
