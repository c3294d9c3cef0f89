#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/json/Json.h"

namespace engine {

// The game's clips by name. Read from a JSON asset that maps each name to
// an asset path ({"ButtonPress": "Sound/ButtonPress", ...}), or made from a
// folder of sound files, each named after its file. Entries whose file is
// missing are left out (and logged), so a missing clip is just absent.
class AudioClipTable {
 public:
  static constexpr std::string_view kDefaultAsset = "Config/AudioClipConfig";
  static constexpr std::string_view kDefaultFolder = "Sound";

  static AudioClipTable FromJson(const Json& table);
  static AudioClipTable Load(std::string_view assetPath);
  static AudioClipTable FromFolder(std::string_view folder);
  // The table asset when it exists, else the sound folder.
  static AudioClipTable LoadDefault();

  // False (logged) when the asset does not exist.
  bool Add(std::string name, std::string assetPath);
  const AudioClip* Find(std::string_view name) const;
  std::size_t Size() const { return clips_.size(); }

 private:
  std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace engine
