/*
 * Loads a JSON text asset and turns both a missing text and unusable content into a logged error
 * and an empty object.
 */
#include "social/SocialTextAsset.h"

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

engine::Json SocialTextAsset::LoadObject(const std::string& path) {
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    engine::Log::Error("The text asset \"" + path + "\" is missing");
    return engine::Json::object();
  }
  // With exceptions switched off, malformed text gives a discarded value, which is not an object,
  // so the check below catches bad syntax as well as a wrong top level.
  engine::Json parsed = engine::Json::parse(*text, nullptr, false);
  if (!parsed.is_object()) {
    engine::Log::Error("The text asset \"" + path + "\" is not a JSON object");
    return engine::Json::object();
  }
  return parsed;
}
