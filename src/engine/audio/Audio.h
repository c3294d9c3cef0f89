#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipTable.h"
#include "engine/audio/AudioSource.h"

namespace engine {

// The process's sound: its audio source, the clip table and the backend.
// Until a host installs another backend, sound goes to a recorder (headless
// runs and tests); the clip table is loaded on first use (the table asset,
// else the sound folder). Main thread only.
class Audio {
 public:
  static AudioSource& Source();
  static AudioBackend& Backend();
  static void UseBackend(std::shared_ptr<AudioBackend> backend);

  static const AudioClipTable& Clips();
  static void SetClips(AudioClipTable table);
  // The clip of that name; null (logged the first time per name) when the
  // table lacks it.
  static const AudioClip* FindClip(std::string_view name);
};

}  // namespace engine
