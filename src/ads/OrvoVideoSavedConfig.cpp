/*
 * Carries the video configuration from one start to the next as a single JSON text in the
 * preference store. Save replaces the text, and Load parses it and rebuilds the model.
 */
#include "ads/OrvoVideoSavedConfig.h"

#include "ads/AdsConfigJson.h"
#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"

void OrvoVideoSavedConfig::Save(const OrvoVideoInitializationModel& model) {
  const std::string text = engine::JsonText::Write(model.ToJson(OrvoVideoSingleSDKConfig::ApiKey::Omit));
  // Nothing was written out, so the copy saved earlier stays as it is.
  if (text.empty()) return;
  engine::PrefStore& prefs = engine::Prefs::Instance();
  prefs.SetString(kKey, text);
  engine::Prefs::Flush();
}

std::optional<OrvoVideoInitializationModel> OrvoVideoSavedConfig::Load() {
  const std::string text = engine::Prefs::Instance().GetString(kKey);
  if (text.empty()) return std::nullopt;
  const auto json = AdsConfigJson::ParseObject(text, "the saved video ads configuration");
  if (!json) return std::nullopt;
  // Text can be valid JSON and still hold a member of the wrong type, which shows only here.
  try {
    return OrvoVideoInitializationModel::FromJson(*json);
  } catch (const engine::JsonError& error) {
    engine::Log::Warning(std::string("the saved video ads configuration is unreadable: ") + error.what());
    return std::nullopt;
  }
}
