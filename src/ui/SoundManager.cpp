/*
 * Drives the single audio source from two saved switches and a temporary gate. Awake sets the
 * track and hooks up button sounds, then Init loads the switches and lets MusicStatus start or
 * stop the music; later changes of the music switch, gate or track end in MusicStatus too.
 */
#include "ui/SoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "foundation/save/CommonDataManager.h"

void SoundManager::Awake() {
  engine::AudioSource& source = engine::Audio::Source();
  // The clip goes in first because Init ends in MusicStatus, which may play at once.
  source.SetClip(NORMAL_BGM);
  source.SetLoop(true);
  engine::Button::SetSoundPlayer([](const std::string& clipName) { SoundManager::Instance().PlayEffect(clipName); });
  Init();
}

void SoundManager::Start() { engine::Audio::Source().SetVolume(volume); }

// Unhooks the player so that button sounds no longer reach for the instance once it is destroyed.
void SoundManager::OnDestroy() { engine::Button::SetSoundPlayer(nullptr); }

void SoundManager::Init() {
  const CommonDataManager& saved = CommonDataManager::Instance();
  musicOpen = saved.CurrentMusicState();
  soundOpen = saved.CurrentSoundState();
  MusicStatus();
}

void SoundManager::MusicStatus() {
  engine::AudioSource& source = engine::Audio::Source();
  if (musicOpen && tmpMusic) {
    source.Play();
  } else {
    source.Stop();
  }
}

void SoundManager::ChangeMusicState(bool isMusicOpen) {
  musicOpen = isMusicOpen;
  // Even switching music off reopens the gate, so effects can sound again if their switch is on.
  tmpMusic = true;
  CommonDataManager::Instance().SetCurrentMusicState(isMusicOpen);
  MusicStatus();
}

void SoundManager::ChangeSoundState(bool isSoundOpen) {
  soundOpen = isSoundOpen;
  CommonDataManager::Instance().SetCurrentSoundState(isSoundOpen);
}

void SoundManager::ChangeTmpMusicState(bool isMusicOpen) {
  tmpMusic = isMusicOpen;
  MusicStatus();
}

void SoundManager::BgSpeedUP() {
  engine::Audio::Source().SetClip(SPEED_UP_BGM);
  MusicStatus();
}

void SoundManager::BgSlowDown() {
  engine::Audio::Source().SetClip(NORMAL_BGM);
  MusicStatus();
}

const engine::AudioClip* SoundManager::GetAudioClipByName(std::string_view clipName) const {
  return _AudioClipConfig.AudioClips().Find(clipName);
}

void SoundManager::PlayEffect(std::string_view clipName) {
  if (!soundOpen || !tmpMusic) return;
  engine::Audio::Source().PlayOneShot(clipName, volume);
}
