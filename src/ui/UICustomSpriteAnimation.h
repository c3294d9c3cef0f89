#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

// A flip-book on the sprite beside it: the frames are the sprites of the
// sprite's atlas whose names begin with a prefix, sorted as text (so "fx_10"
// comes before "fx_2"). Steps at a rate in frames per second of real time (a
// frame's time counts at most 1 s, so a hitch skips at most a second of
// frames). A looping animation starts over; one that does not loop stops on
// its last frame and removes its object.
class UICustomSpriteAnimation : public engine::Component {
 public:
  int frameIndex = 0;

  int frames() const { return static_cast<int>(mSpriteNames.size()); }
  int framesPerSecond() const { return mFPS; }
  void setFramesPerSecond(int fps) { mFPS = fps; }
  const std::string& namePrefix() const { return mPrefix; }
  // A different prefix rebuilds the frame list.
  void setNamePrefix(const std::string& prefix);
  bool loop() const { return mLoop; }
  void setLoop(bool loop) { mLoop = loop; }
  bool isPlaying() const { return mActive; }
  const std::vector<std::string>& SpriteNames() const { return mSpriteNames; }

  void Play() { mActive = true; }
  void Pause() { mActive = false; }
  // Plays again from frame 0, showing it at once.
  void ResetToBeginning();
  void RebuildSpriteList();

  // fps, prefix, loop, snap
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Start() override { RebuildSpriteList(); }
  void Update() override;

 private:
  void ShowFrame(const std::string& name);

  int mFPS = 30;
  std::string mPrefix;
  bool mLoop = true;
  bool mSnap = true;
  engine::Ref<engine::Sprite> mSprite;
  float mDelta = 0.0f;
  bool mActive = true;
  std::vector<std::string> mSpriteNames;
};
