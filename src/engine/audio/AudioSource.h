#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game's one audio source: a music clip that plays (looping or not)
// until stopped, and one-shot effects that play over it and over each
// other. Clips are named by the clip table; a name it lacks is logged once
// and plays nothing. Owned by Audio; main thread only.
class AudioSource {
 public:
  // Changing the clip stops the music; Play starts the new one.
  void SetClip(std::string_view clipName);
  const std::string& Clip() const { return clip_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  bool Loop() const { return loop_; }
  // 0 to 1; applies to the music at once and to later one-shots.
  void SetVolume(float volume);
  float Volume() const { return volume_; }

  // The clip from its start, also when it already plays.
  void Play();
  void Stop();
  bool IsPlaying() const;
  // At the source's volume times the scale.
  void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);

 private:
  std::string clip_;
  bool loop_ = true;
  float volume_ = 1.0f;
};

}  // namespace engine
