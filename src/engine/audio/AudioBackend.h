#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

// What makes the sound: the mixer of the desktop window, or a recorder for
// headless runs and tests. Volumes are 0 to 1, already combined.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts the music from the beginning, replacing what played.
  virtual void PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual bool IsMusicPlaying() const = 0;
  // Plays over the music and over other one-shots.
  virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
};

}  // namespace engine
