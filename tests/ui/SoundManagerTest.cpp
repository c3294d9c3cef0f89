/*
 * Tests which music and effects the sound manager plays under its three controls: the saved music
 * switch, the saved effects switch, and a temporary gate that is closed while a video shows. The
 * fixture loads the shipped clip table and puts a recording backend behind the audio layer, so the
 * tests read clip names and events instead of listening. Start() obtains the manager and runs one
 * frame, and switches that should hold from the beginning have to be saved before it.
 */
#include "ui/SoundManager.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/resource/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/save/CommonDataManager.h"
#include "SystemWindowFixture.h"
#include "support/SaveStoreFixture.h"

namespace {
using engine::RecordingAudioBackend;

class SoundManagerTest : public system_windows::ShippedAssets, public testing_support::SaveStoreFixture {
 protected:
  SoundManagerTest() {
    // The root is copied before it is changed, since only the clip table comes from the shipped
    // assets. Putting it back lets the tests themselves run on the fixture's root.
    const std::filesystem::path fixtureRoot = engine::Resources::Root();
    engine::Resources::SetRoot(shippedRoot);
    engine::Audio::SetClips(engine::AudioClipTable::Load(AudioClipConfig::ASSET));
    engine::Resources::SetRoot(fixtureRoot);
    // The recorder is already built here although it is declared further down, because default
    // member initializers run before the constructor's body.
    engine::Audio::UseBackend(recorder);
  }

  // The sound manager as the game creates it, after the switches were saved.
  SoundManager& Start() {
    SoundManager& sound = SoundManager::Instance();
    // The frame lets the manager start up; the tests read the music right after it.
    Host().Step();
    return sound;
  }

  // An empty string means that no music is playing.
  std::string Music() const { return recorder->CurrentMusic(); }
  std::vector<std::string> Effects() const { return recorder->OneShots(); }

  // Shared with the audio layer, so the tests can keep reading what it recorded.
  std::shared_ptr<RecordingAudioBackend> recorder = std::make_shared<RecordingAudioBackend>();
  CommonDataManager& saved = CommonDataManager::Instance();
};

TEST(SoundManagerClips, EveryClipNameIsInTheShippedClipTable) {
  const auto table = engine::AudioClipTable::Load(AudioClipConfig::ASSET);
  for (const char* name :
       {SoundManager::BUY_PLANE, SoundManager::EXPLODE_CHEST, SoundManager::LEVEL_UP, SoundManager::MERGE_PLANE,
        SoundManager::PUT_PLANE, SoundManager::EXCHANGE_PLANE, SoundManager::SPEED_UP, SoundManager::EXPLODE_COINS,
        SoundManager::NORMAL_BGM, SoundManager::SPEED_UP_BGM, SoundManager::BACKWARDS, SoundManager::BUTTON,
        SoundManager::UNLOCK, SoundManager::FREE_UPGRADE, SoundManager::BOX_BOOM, SoundManager::FREE_BONUS_UP,
        SoundManager::UNLOCK_PLANE_NUMBER, SoundManager::ADD_DIAMOND, SoundManager::ADD_STAR,
        SoundManager::SPEED_X2}) {
    EXPECT_NE(table.Find(name), nullptr) << name;
  }
}

// Effects are recorded apart from the music, so three of them leave the track as it was. An
// unknown clip name gives null instead of failing.
TEST_F(SoundManagerTest, TheNormalTrackLoopsFromTheStartAndEffectsPlayOverIt) {
  SoundManager& sound = Start();
  EXPECT_EQ(Music(), "BGM_Normal");
  EXPECT_TRUE(recorder->Events().front().loop);
  sound.PlayButtonClip();
  sound.PlayBackClip();
  sound.FreeBounsShow();
  EXPECT_EQ(Effects(), (std::vector<std::string>{"ButtonPress", "Backwards", "FreeUpgrade"}));
  EXPECT_EQ(Music(), "BGM_Normal");
  // Two accessors return the same clip, which is why the third effect above is recorded as
  // "FreeUpgrade".
  EXPECT_EQ(sound._FreeBounsShow(), sound._FreeUpgradeClip());
  EXPECT_EQ(sound.GetAudioClipByName("NoSuchClip"), nullptr);
}

// The gate and the saved switch are independent. Reopening the gate sets tmpMusic but does not
// override a switch the player turned off, so music needs both.
TEST_F(SoundManagerTest, WithMusicOffAFinishedVideoReopensTheGateButPlaysNoMusic) {
  SoundManager& sound = Start();
  sound.ChangeMusicState(false);
  sound.ChangeTmpMusicState(false);
  sound.ChangeTmpMusicState(true);
  EXPECT_EQ(Music(), "");
  EXPECT_TRUE(sound.tmpMusic);
  EXPECT_FALSE(saved.CurrentMusicState());
}

// The closed gate stops music and effects alike. The press made meanwhile is dropped, not held
// back, so only the second one is recorded; the track comes back by itself when the gate opens.
TEST_F(SoundManagerTest, NoEffectPlaysWhileAVideoShows) {
  SoundManager& sound = Start();
  sound.ChangeTmpMusicState(false);
  EXPECT_EQ(Music(), "");
  sound.PlayButtonClip();
  EXPECT_TRUE(Effects().empty());
  sound.ChangeTmpMusicState(true);
  sound.PlayButtonClip();
  EXPECT_EQ(Effects(), (std::vector<std::string>{"ButtonPress"}));
  EXPECT_EQ(Music(), "BGM_Normal");
}

// The choice of track is kept even while nothing plays, so turning music on starts the speed-up
// track and not the one that was playing before.
TEST_F(SoundManagerTest, TheSpeedUpTrackChangesSilentlyWhileMusicIsOff) {
  SoundManager& sound = Start();
  sound.ChangeMusicState(false);
  sound.BgSpeedUP();
  EXPECT_EQ(Music(), "");
  sound.ChangeMusicState(true);
  EXPECT_EQ(Music(), "BGM_SpeedUp");
  sound.BgSlowDown();
  EXPECT_EQ(Music(), "BGM_Normal");
}

TEST_F(SoundManagerTest, MusicStatusRestartsTheTrackEveryTime) {
  SoundManager& sound = Start();
  // Forgets the start made by Start(), so only the two calls below are counted. The normal track
  // is already playing at that point, yet each of them starts it again.
  recorder->Clear();
  sound.MusicStatus();
  sound.BgSlowDown();
  int starts = 0;
  // The comparison adds 1 for a music start and 0 for other events.
  for (const auto& e : recorder->Events()) starts += e.kind == RecordingAudioBackend::Kind::MusicStart;
  EXPECT_EQ(starts, 2);
}

TEST_F(SoundManagerTest, TheSavedSwitchesHoldFromTheFirstFrameOfTheNextRun) {
  // Both switches are written before the manager is first asked for, to show that it takes them
  // from the save and not from defaults.
  saved.SetCurrentSoundState(false);
  saved.SetCurrentMusicState(false);
  SoundManager& sound = Start();
  EXPECT_FALSE(sound.SoundState());
  EXPECT_FALSE(sound.MusicSoundState());
  sound.PlayButtonClip();
  EXPECT_TRUE(Effects().empty());
  EXPECT_EQ(Music(), "");
}

// The effects switch is written to the save at once, without waiting for a separate store call,
// and does not touch the music.
TEST_F(SoundManagerTest, TurningEffectsOffIsSavedAndLeavesTheMusic) {
  SoundManager& sound = Start();
  sound.ChangeSoundState(false);
  EXPECT_FALSE(saved.CurrentSoundState());
  sound.PlayMergePlaneClip();
  EXPECT_TRUE(Effects().empty());
  EXPECT_EQ(Music(), "BGM_Normal");
}

// Three taps on a real button leave one sound. The first plays, the second falls while effects are
// off, and the third falls while the video gate is closed.
TEST_F(SoundManagerTest, ButtonClicksFollowTheEffectsSwitch) {
  SoundManager& sound = Start();
  engine::GameObject* object = engine::GameObject::Create("Btn", &engine::UIRoot::Ensure());
  object->AddComponent<engine::Panel>();
  object->AddComponent<engine::Sprite>()->SetSize({200, 100});
  object->AddComponent<engine::Collider>();
  object->AddComponent<engine::Button>()->SetClickSound(SoundManager::BUTTON);

  Host().Tap({540, 960});
  sound.ChangeSoundState(false);
  Host().Tap({540, 960});
  // Effects go back on before the gate closes, so the third tap can only be silenced by the gate.
  sound.ChangeSoundState(true);
  sound.ChangeTmpMusicState(false);
  Host().Tap({540, 960});
  EXPECT_EQ(Effects(), (std::vector<std::string>{"ButtonPress"}));
}

}  // namespace
