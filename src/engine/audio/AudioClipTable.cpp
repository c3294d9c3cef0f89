/*
 * Builds the name-to-clip map from a JSON table or a folder scan. Load reads and parses the text,
 * then passes it to FromJson, which adds entries one by one through Add. Failures are logged and
 * give an empty or shorter table, not an exception to the caller.
 */
#include "engine/audio/AudioClipTable.h"

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"

namespace engine {
namespace {

const std::vector<std::string> kExtensions = {".wav", ".ogg", ".mp3"};

}  // namespace

AudioClipTable AudioClipTable::FromJson(const Json& table) {
  AudioClipTable clips;
  if (!table.is_object()) {
    Log::Error("Audio clip table is not a JSON object");
    return clips;
  }
  for (const auto& [name, path] : table.items()) {
    if (!path.is_string()) {
      Log::Error("Audio clip \"" + name + "\": the asset path is not a string");
      // One bad entry is skipped; the rest still load.
      continue;
    }
    clips.Add(name, path.get<std::string>());
  }
  return clips;
}

AudioClipTable AudioClipTable::Load(std::string_view assetPath) {
  const auto text = Resources::LoadText(assetPath);
  if (!text) {
    Log::Error("Audio clip table " + std::string(assetPath) + " is missing");
    return {};
  }
  std::string error;
  const auto json = JsonText::TryParse(*text, &error);
  if (!json) {
    Log::Error("Audio clip table " + std::string(assetPath) + ": " + error);
    return {};
  }
  return FromJson(*json);
}

AudioClipTable AudioClipTable::FromFolder(std::string_view folder) {
  AudioClipTable clips;
  const auto directory = Resources::ResolveFolder(folder);
  if (!directory) return clips;
  std::error_code ec;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(*directory, ec)) {
    const auto& file = entry.path();
    for (const auto& extension : kExtensions) {
      // The match is case-sensitive, so a file ending in ".WAV" is passed over.
      if (file.extension() == extension) {
        const std::string name = file.stem().string();
        // "ButtonPress.wav" in "Sound" becomes the name "ButtonPress" with the path
        // "Sound/ButtonPress". Of two files that differ only in extension, the one visited last
        // wins.
        clips.clips_.insert_or_assign(name, AudioClip{name, std::string(folder) + "/" + name, file});
      }
    }
  }
  return clips;
}

AudioClipTable AudioClipTable::LoadDefault() {
  // Only existence decides: a table asset that is there but fails to parse gives an empty table,
  // not the folder's clips.
  if (Resources::Exists(kDefaultAsset)) return Load(kDefaultAsset);
  return FromFolder(kDefaultFolder);
}

bool AudioClipTable::Add(std::string name, std::string assetPath) {
  const auto file = Resources::ResolveFile(assetPath, kExtensions);
  if (!file) {
    Log::Error("Audio clip \"" + name + "\": no sound file for " + assetPath);
    return false;
  }
  // A repeated name replaces the earlier clip.
  clips_.insert_or_assign(name, AudioClip{name, std::move(assetPath), *file});
  return true;
}

const AudioClip* AudioClipTable::Find(std::string_view name) const {
  // The result points into the map and stays valid while other clips are added.
  const auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace engine
