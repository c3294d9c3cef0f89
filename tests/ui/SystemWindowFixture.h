#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/resource/Resources.h"
#include "support/SaveStoreFixture.h"
#include "ui/UICenterMasterManager.h"
#include "ui/WindowID.h"

namespace system_windows {

// The shipped assets folder, taken before the save-store fixture points the
// resource root at a folder of its own.
struct ShippedAssets {
  std::filesystem::path shippedRoot = engine::Resources::Root();
};

// A headless game on the shipped assets (templates, art, texts, clips) with
// the save store of the save-store fixture, the window manager and the
// component types of the framework and the app shell; sound goes to a
// recorder.
class SystemWindowFixture : public ShippedAssets, public testing_support::SaveStoreFixture {
 protected:
  SystemWindowFixture();

  // Steps frames until the window is gone or `seconds` have passed; the
  // game time at which it was gone, or a negative number.
  double RunUntilClosed(Varkel::WindowID id, double seconds);
  static bool IsOnScreen(Varkel::WindowID id);
  double Now() const;

  std::shared_ptr<engine::RecordingAudioBackend> recorder = std::make_shared<engine::RecordingAudioBackend>();
  Varkel::UICenterMasterManager* manager = nullptr;
};

}  // namespace system_windows
