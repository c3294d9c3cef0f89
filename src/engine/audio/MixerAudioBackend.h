#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The desktop's sound, on SDL2_mixer: one music channel and as many
// overlapping one-shots as there are free mixer channels. Clips are decoded
// once and kept. If no audio device can be opened, Open() fails and the host
// keeps the recording backend (the game runs silent).
class MixerAudioBackend final : public AudioBackend {
 public:
  MixerAudioBackend() = default;
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  bool Open();

  void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool IsMusicPlaying() const override;
  void PlayOneShot(const AudioClip& clip, float volume) override;

 private:
  void* Chunk(const AudioClip& clip);
  void* Music(const AudioClip& clip);

  bool open_ = false;
  std::map<std::string, void*> chunks_;
  std::map<std::string, void*> music_;
};

}  // namespace engine
