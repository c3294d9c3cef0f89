/*
 * Keeps the chosen music clip, loop flag and volume, and forwards playback to the current Audio
 * backend. Whether music plays is always asked of the backend, not stored here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::SetClip(std::string_view clipName) {
  // Setting the same clip again leaves its music running.
  if (clipName == clip_) return;
  if (IsPlaying()) Audio::Backend().StopMusic();
  clip_ = std::string(clipName);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (IsPlaying()) Audio::Backend().SetMusicVolume(volume_);
}

void AudioSource::Play() {
  if (clip_.empty()) return;
  const AudioClip* clip = Audio::FindClip(clip_);
  // An unknown name leaves any current music untouched.
  if (!clip) return;
  Audio::Backend().PlayMusic(*clip, loop_, volume_);
}

void AudioSource::Stop() {
  if (IsPlaying()) Audio::Backend().StopMusic();
}

bool AudioSource::IsPlaying() const { return Audio::Backend().IsMusicPlaying(); }

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
  const AudioClip* clip = Audio::FindClip(clipName);
  if (!clip) return;
  // Volume 0.5 with scale 3 gives 1.5, clamped to 1.
  Audio::Backend().PlayOneShot(*clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

}  // namespace engine
