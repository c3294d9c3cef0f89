#pragma once

#include <optional>

#include "ads/OrvoVideoInitializationModel.h"

// The copy of the last started video configuration, kept under a plain key
// of the engine's preference store, so a start without the server's answer
// (a failed sign-in) mediates with what the last start had. api_key is left
// out of the copy: no adapter reads it. Nothing is kept for interstitials.
class OrvoVideoSavedConfig {
 public:
  static constexpr const char* kKey = "orvo_video_local_saved_config_key";

  // Writes the model's JSON and flushes the store at once.
  static void Save(const OrvoVideoInitializationModel& model);
  // The saved model; none when nothing (or "") is saved, or when the text is
  // unreadable (logged).
  static std::optional<OrvoVideoInitializationModel> Load();
};
