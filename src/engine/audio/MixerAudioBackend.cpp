/*
 * Plays clips through SDL_mixer, loading each on first use and caching the handle by clip name
 * until destruction. Open must succeed first; until then the playback calls do nothing.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Adding 0.5 rounds to the nearest step: 0.7 * 128 = 89.6 becomes 90, where plain truncation would
// give 89.
int ToMixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
  // Nothing can have been loaded while closed, so there is nothing to free.
  if (!open_) return;
  // Playback halts before the sounds are freed, and they are freed before the mixer closes.
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  for (auto& [name, m] : music_) Mix_FreeMusic(static_cast<Mix_Music*>(m));
  for (auto& [name, c] : chunks_) Mix_FreeChunk(static_cast<Mix_Chunk*>(c));
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No sound: ") + Mix_GetError());
    // Undone here because the destructor skips its cleanup while open_ is false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(16);
  open_ = true;
  return true;
}

void* MixerAudioBackend::Chunk(const AudioClip& clip) {
  if (auto it = chunks_.find(clip.name); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file.c_str());
  if (!chunk) Log::Warning("The sound '" + clip.name + "' couldn't be loaded: " + Mix_GetError());
  // A failed load is cached as null too, so it is logged once and not tried again.
  chunks_[clip.name] = chunk;
  return chunk;
}

void* MixerAudioBackend::Music(const AudioClip& clip) {
  if (auto it = music_.find(clip.name); it != music_.end()) return it->second;
  Mix_Music* music = Mix_LoadMUS(clip.file.c_str());
  if (!music) Log::Warning("The music '" + clip.name + "' couldn't be loaded: " + Mix_GetError());
  music_[clip.name] = music;
  return music;
}

void MixerAudioBackend::PlayMusic(const AudioClip& clip, bool loop, float volume) {
  if (!open_) return;
  auto* music = static_cast<Mix_Music*>(Music(clip));
  if (!music) return;
  // Set before the start so the music begins at the right volume.
  Mix_VolumeMusic(ToMixVolume(volume));
  // For the mixer, -1 repeats without end and 1 plays once.
  Mix_PlayMusic(music, loop ? -1 : 1);
}

void MixerAudioBackend::StopMusic() {
  if (open_) Mix_HaltMusic();
}

void MixerAudioBackend::SetMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(ToMixVolume(volume));
}

bool MixerAudioBackend::IsMusicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }

void MixerAudioBackend::PlayOneShot(const AudioClip& clip, float volume) {
  if (!open_) return;
  auto* chunk = static_cast<Mix_Chunk*>(Chunk(clip));
  if (!chunk) return;
  // The first -1 picks any free channel, and 0 means no repeats. With no channel free the result
  // is -1 and the sound is dropped.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  // Set for each sound, since a channel keeps the volume of the one before.
  if (channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

}  // namespace engine
