#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "foundation/MonoSingleton.h"
#include "ui/AudioClipConfig.h"

// The game's one sound player: a looping background track and one-shot
// effects through the engine's single audio source. Music plays exactly
// while the saved music switch and the temporary gate are both open,
// effects while the saved effects switch and the gate are both open; the
// gate is closed while an ad or the splash window shows. Every change of
// the music switch, the gate or the track restarts the track from its start
// when music may play. Effects are named by fixed clip names; a name the
// clip configuration lacks plays nothing. Lives for the whole process.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  static constexpr const char* BUY_PLANE = "BuyClip";
  static constexpr const char* EXPLODE_CHEST = "ChestExplode";
  static constexpr const char* LEVEL_UP = "LevelUp";
  static constexpr const char* MERGE_PLANE = "MergePlane";
  static constexpr const char* PUT_PLANE = "PutPlane";
  static constexpr const char* EXCHANGE_PLANE = "ExchangePlane";
  static constexpr const char* SPEED_UP = "SpeedUp";
  static constexpr const char* EXPLODE_COINS = "ExplodeCoins";
  static constexpr const char* NORMAL_BGM = "BGM_Normal";
  static constexpr const char* SPEED_UP_BGM = "BGM_SpeedUp";
  static constexpr const char* BACKWARDS = "Backwards";
  static constexpr const char* BUTTON = "ButtonPress";
  static constexpr const char* UNLOCK = "Unlock";
  static constexpr const char* FREE_UPGRADE = "FreeUpgrade";
  static constexpr const char* BOX_BOOM = "BoxBoom";
  static constexpr const char* FREE_BONUS_UP = "FreeBounsUp";
  static constexpr const char* UNLOCK_PLANE_NUMBER = "UnlockPlaneNumber";
  static constexpr const char* ADD_DIAMOND = "AddDiamond";
  static constexpr const char* ADD_STAR = "AddStar";
  static constexpr const char* SPEED_X2 = "Speedx2";

  // The temporary gate: false while an ad or the splash window shows.
  // Whoever changes it applies MusicStatus.
  bool tmpMusic = true;
  // The manager's volume: the source's volume and the scale of every effect.
  float volume = 1.0f;

  // The switches take their saved values, then MusicStatus.
  void Init();
  // Plays the track from its start when music may play; stops it otherwise.
  void MusicStatus();

  bool MusicSoundState() const { return musicOpen; }
  bool SoundState() const { return soundOpen; }
  // Saves the music switch and reopens the gate.
  void ChangeMusicState(bool isMusicOpen);
  // Saves the effects switch; an effect already playing finishes.
  void ChangeSoundState(bool isSoundOpen);
  void ChangeTmpMusicState(bool isMusicOpen);
  void BgSpeedUP();
  void BgSlowDown();

  const engine::AudioClip* GetAudioClipByName(std::string_view clipName) const;

  const engine::AudioClip* _BuyPlaneClip() const { return GetAudioClipByName(BUY_PLANE); }
  const engine::AudioClip* _ExplodeChestClip() const { return GetAudioClipByName(EXPLODE_CHEST); }
  const engine::AudioClip* _LevelUpClip() const { return GetAudioClipByName(LEVEL_UP); }
  const engine::AudioClip* _MergePlaneClip() const { return GetAudioClipByName(MERGE_PLANE); }
  const engine::AudioClip* _PutPlaneClip() const { return GetAudioClipByName(PUT_PLANE); }
  const engine::AudioClip* _ExchangePlaneClip() const { return GetAudioClipByName(EXCHANGE_PLANE); }
  const engine::AudioClip* _SpeedUpClip() const { return GetAudioClipByName(SPEED_UP); }
  const engine::AudioClip* _ExplodeCoinsClip() const { return GetAudioClipByName(EXPLODE_COINS); }
  const engine::AudioClip* _NormalBGM() const { return GetAudioClipByName(NORMAL_BGM); }
  const engine::AudioClip* _SpeedUpBGM() const { return GetAudioClipByName(SPEED_UP_BGM); }
  const engine::AudioClip* _BackwardsClip() const { return GetAudioClipByName(BACKWARDS); }
  const engine::AudioClip* _ButtonClip() const { return GetAudioClipByName(BUTTON); }
  const engine::AudioClip* _UnlockClip() const { return GetAudioClipByName(UNLOCK); }
  const engine::AudioClip* _FreeUpgradeClip() const { return GetAudioClipByName(FREE_UPGRADE); }
  const engine::AudioClip* _FreeBounsShow() const { return GetAudioClipByName(FREE_UPGRADE); }
  const engine::AudioClip* _BoxBoom() const { return GetAudioClipByName(BOX_BOOM); }
  const engine::AudioClip* _FreeBounsUp() const { return GetAudioClipByName(FREE_BONUS_UP); }
  const engine::AudioClip* _UnlockPlaneNumber() const { return GetAudioClipByName(UNLOCK_PLANE_NUMBER); }
  const engine::AudioClip* _AddDiamond() const { return GetAudioClipByName(ADD_DIAMOND); }
  const engine::AudioClip* _Addstar() const { return GetAudioClipByName(ADD_STAR); }
  const engine::AudioClip* _Speedx2() const { return GetAudioClipByName(SPEED_X2); }

  void PlayBuyPlaneClip() { PlayEffect(BUY_PLANE); }
  void PlayExplodeChestClip() { PlayEffect(EXPLODE_CHEST); }
  void PlayLevelUpClip() { PlayEffect(LEVEL_UP); }
  void PlayMergePlaneClip() { PlayEffect(MERGE_PLANE); }
  void PlayPutPlaneClip() { PlayEffect(PUT_PLANE); }
  void PlayExchangePlaneClip() { PlayEffect(EXCHANGE_PLANE); }
  void PlaySpeedUpClip() { PlayEffect(SPEED_UP); }
  void PlayExplodeCoinsClip() { PlayEffect(EXPLODE_COINS); }
  void PlayBackClip() { PlayEffect(BACKWARDS); }
  void PlayButtonClip() { PlayEffect(BUTTON); }
  void PlayUnlockClip() { PlayEffect(UNLOCK); }
  void PlayFreeUpgradeClip() { PlayEffect(FREE_UPGRADE); }
  void FreeBounsShow() { PlayEffect(FREE_UPGRADE); }
  void FreeBounsUp() { PlayEffect(FREE_BONUS_UP); }
  void UnlockPlaneNum() { PlayEffect(UNLOCK_PLANE_NUMBER); }
  void AddDiamond() { PlayEffect(ADD_DIAMOND); }
  void Addstar() { PlayEffect(ADD_STAR); }
  void Speedx2() { PlayEffect(SPEED_X2); }

  // One effect by clip name, under the effects rule; buttons' click sounds
  // come through here too.
  void PlayEffect(std::string_view clipName);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool musicOpen = true;
  bool soundOpen = true;
  AudioClipConfig _AudioClipConfig;
};
