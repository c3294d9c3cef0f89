#pragma once

// Where the game runs. The desktop build is a device: behaviour that only a
// device shows (interstitials at a window's close) runs. An editor run skips
// it; nothing turns it on yet, so it is false.
class GameEnvironment {
 public:
  static bool IsEditorRun() { return editorRun; }
  static void SetEditorRun(bool on) { editorRun = on; }

 private:
  static inline bool editorRun = false;
};
