#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing and writes down what would have played, when (frame and
// realtime) and how loud. The backend of headless runs and tests.
class RecordingAudioBackend : public AudioBackend {
 public:
  enum class Kind { MusicStart, MusicStop, MusicVolume, OneShot };

  struct Event {
    Kind kind;
    std::string clip;  // empty for stop and volume changes
    bool loop = false;
    float volume = 0.0f;
    std::uint64_t frame = 0;
    double realtime = 0.0;
  };

  void PlayMusic(const AudioClip& clip, bool loop, float volume) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool IsMusicPlaying() const override { return musicPlaying_; }
  void PlayOneShot(const AudioClip& clip, float volume) override;

  const std::vector<Event>& Events() const { return events_; }
  // The clip names of the one-shots, in order.
  std::vector<std::string> OneShots() const;
  // The music playing now, or "".
  const std::string& CurrentMusic() const { return currentMusic_; }
  void Clear() { events_.clear(); }

 private:
  void Record(Kind kind, std::string clip, bool loop, float volume);

  std::vector<Event> events_;
  std::string currentMusic_;
  bool musicPlaying_ = false;
};

}  // namespace engine
