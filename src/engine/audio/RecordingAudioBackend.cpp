/*
 * Stands in for a real mixer by appending an event for each playback command. Apart from that log
 * it tracks only the current music name and a playing flag.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace engine {

void RecordingAudioBackend::Record(Kind kind, std::string clip, bool loop, float volume) {
  // Without a current Runtime, the frame and time are recorded as 0.
  const bool running = Runtime::HasCurrent();
  events_.push_back({kind, std::move(clip), loop, volume, running ? Time::FrameCount() : 0,
                     running ? Time::Realtime() : 0.0});
}

void RecordingAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  currentMusic_ = clip.name;
  // Stays set until StopMusic; even music that does not loop never ends by itself here.
  musicPlaying_ = true;
  Record(Kind::MusicStart, clip.name, loop, volume);
}

void RecordingAudioBackend::StopMusic() {
  currentMusic_.clear();
  musicPlaying_ = false;
  Record(Kind::MusicStop, {}, false, 0.0f);
}

// Logged even when no music plays, and without a clip name.
void RecordingAudioBackend::SetMusicVolume(float volume) { Record(Kind::MusicVolume, {}, false, volume); }

void RecordingAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
  Record(Kind::OneShot, clip.name, false, volume);
}

std::vector<std::string> RecordingAudioBackend::OneShots() const {
  std::vector<std::string> names;
  for (const auto& e : events_) {
    if (e.kind == Kind::OneShot) names.push_back(e.clip);
  }
  return names;
}

}  // namespace engine
