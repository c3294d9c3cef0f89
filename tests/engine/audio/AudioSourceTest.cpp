/*
 * Drives the shared audio source against a backend that records events instead of playing them,
 * then compares the recorded list with the calls made. The fixture installs the recorder and the
 * clip table before each test body runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"

using engine::Audio;
using engine::RecordingAudioBackend;
using Kind = engine::RecordingAudioBackend::Kind;

namespace {

class AudioSourceTest : public testing::Test {
 protected:
  // The recorder member is already built here, since members are initialised before the
  // constructor's body.
  AudioSourceTest() {
    Audio::UseBackend(recorder);
    Audio::SetClips(engine::AudioClipTable::FromFolder("Sound"));
  }

  std::shared_ptr<RecordingAudioBackend> recorder = std::make_shared<RecordingAudioBackend>();
  engine::AudioSource& source = Audio::Source();
};

// Nine calls follow the first check, but just six leave an event: setting a clip, volume or loop
// while nothing plays records nothing, and neither does the second Stop. Changing the clip during
// play records the stop by itself.
TEST_F(AudioSourceTest, MusicPlaysFromTheStartLoopsAndStops) {
  source.SetClip("BGM_Normal");
  source.SetVolume(0.8f);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  source.Play();
  source.SetVolume(0.5f);
  source.SetClip("BGM_SpeedUp");  // stops the old track
  EXPECT_FALSE(source.IsPlaying());
  source.SetLoop(false);
  source.Play();
  source.Stop();
  source.Stop();

  const auto& events = recorder->Events();
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].kind, Kind::MusicStart);
  EXPECT_EQ(events[0].clip, "BGM_Normal");
  EXPECT_TRUE(events[0].loop);
  EXPECT_FLOAT_EQ(events[0].volume, 0.8f);
  EXPECT_EQ(events[1].kind, Kind::MusicStart);  // a restart from the beginning
  EXPECT_EQ(events[2].kind, Kind::MusicVolume);
  EXPECT_FLOAT_EQ(events[2].volume, 0.5f);
  EXPECT_EQ(events[3].kind, Kind::MusicStop);
  EXPECT_EQ(events[4].clip, "BGM_SpeedUp");
  EXPECT_FALSE(events[4].loop);
  EXPECT_EQ(events[5].kind, Kind::MusicStop);
  EXPECT_EQ(recorder->CurrentMusic(), "");
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMusicAtTheScaledVolume) {
  source.SetClip("BGM_Normal");
  source.SetVolume(0.5f);
  source.Play();
  source.PlayOneShot("ButtonPress", 0.6f);
  source.PlayOneShot("MergePlane");
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(recorder->CurrentMusic(), "BGM_Normal");
  EXPECT_EQ(recorder->OneShots(), (std::vector<std::string>{"ButtonPress", "MergePlane"}));
  // Event 0 is the music start. A one-shot's own scale multiplies the source's volume, 0.5 * 0.6 =
  // 0.3, and without a scale it plays at 0.5.
  EXPECT_FLOAT_EQ(recorder->Events()[1].volume, 0.3f);
  EXPECT_FLOAT_EQ(recorder->Events()[2].volume, 0.5f);
}

// Three attempts to use the same unknown name give a single warning, and nothing reaches the
// backend.
TEST_F(AudioSourceTest, AMissingClipIsLoggedOnceAndSkipped) {
  engine::LogCapture capture;
  source.PlayOneShot("NoSuchClip");
  source.PlayOneShot("NoSuchClip");
  source.SetClip("NoSuchClip");
  source.Play();
  EXPECT_EQ(capture.Count(engine::LogType::Warning), 1);
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "NoSuchClip"));
  EXPECT_TRUE(recorder->Events().empty());
  EXPECT_FALSE(source.IsPlaying());
}

// Frames are counted from the new host's start, so the sounds fall on frames 3 and 3 + 2 = 5.
TEST_F(AudioSourceTest, TheRecorderNotesTheFrameOfEachSound) {
  engine::HeadlessHost host;
  host.Step(3);
  source.PlayOneShot("Coin");
  host.Step(2);
  source.PlayOneShot("Coin");
  ASSERT_EQ(recorder->Events().size(), 2u);
  EXPECT_EQ(recorder->Events()[0].frame, 3u);
  EXPECT_EQ(recorder->Events()[1].frame, 5u);
  EXPECT_GT(recorder->Events()[1].realtime, recorder->Events()[0].realtime);
}

}  // namespace
