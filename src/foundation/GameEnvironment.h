#pragma once

// Where the game runs. The desktop build is a device: behaviour that only a
// device shows (interstitials at the plane shop's close) runs. An editor run
// skips it and answers every rewarded video with an instant success; a build
// with developer tools turns it on with --editor-run.
class GameEnvironment {
 public:
  static bool IsEditorRun() { return editorRun; }
  static void SetEditorRun(bool on) { editorRun = on; }

 private:
  static inline bool editorRun = false;
};
