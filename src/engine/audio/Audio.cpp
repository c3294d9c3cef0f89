/*
 * Keeps the process's audio state in one function-local static, created on first use. The backend
 * and the clip table are filled in only when first asked for, so installing them earlier avoids
 * the defaults.
 */
#include "engine/audio/Audio.h"

#include <optional>
#include <set>
#include <string>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AudioState {
  AudioSource source;
  std::shared_ptr<AudioBackend> backend;
  std::optional<AudioClipTable> clips;
  std::set<std::string, std::less<>> reportedMissing;
};

AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

AudioSource& Audio::Source() { return State().source; }

AudioBackend& Audio::Backend() {
  auto& backend = State().backend;
  if (!backend) backend = std::make_shared<RecordingAudioBackend>();
  return *backend;
}

void Audio::UseBackend(std::shared_ptr<AudioBackend> backend) { State().backend = std::move(backend); }

const AudioClipTable& Audio::Clips() {
  auto& clips = State().clips;
  if (!clips) clips = AudioClipTable::LoadDefault();
  return *clips;
}

void Audio::SetClips(AudioClipTable table) {
  // Clip pointers handed out from the previous table must not be used after this.
  State().clips = std::move(table);
  // Names are reported afresh against the new table.
  State().reportedMissing.clear();
}

const AudioClip* Audio::FindClip(std::string_view name) {
  if (const AudioClip* clip = Clips().Find(name)) return clip;
  // The insertion succeeds only for a name not yet reported, which limits the warning to one.
  if (State().reportedMissing.emplace(name).second) {
    Log::Warning("Audio clip \"" + std::string(name) + "\" is not in the clip table; it is skipped");
  }
  return nullptr;
}

}  // namespace engine
