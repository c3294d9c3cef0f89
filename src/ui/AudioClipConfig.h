#pragma once

#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipTable.h"

// The clip configuration: the game's clip names mapped to its sound files by
// the asset "Config/AudioClipConfig". It is the engine audio's clip table,
// so the source plays exactly the clips listed here.
class AudioClipConfig {
 public:
  static constexpr std::string_view ASSET = engine::AudioClipTable::kDefaultAsset;

  const engine::AudioClipTable& AudioClips() const { return engine::Audio::Clips(); }
};
