#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/resource/Resources.h"
#include "support/SaveStoreFixture.h"
#include "ui/UICenterMasterManager.h"
#include "ui/WindowID.h"

namespace social_testing {

struct ShippedRoot {
  std::filesystem::path shippedRoot = engine::Resources::Root();
};

// A headless game on the shipped templates, art and texts with the window
// manager and the club windows' types. UseConfig swaps the "config/" text
// assets for a test's own (the rest stays the shipped one).
class SocialWindowFixture : public ShippedRoot, public testing_support::SaveStoreFixture {
 protected:
  SocialWindowFixture();
  ~SocialWindowFixture() override;

  // name (below "config/", with extension) -> contents; a missing entry has
  // no file at all.
  void UseConfig(const std::map<std::string, std::string>& files);

  static bool IsOnScreen(Varkel::WindowID id);
  static engine::GameObject* InWindow(Varkel::WindowID id, const std::string& name);
  // Taps the centre of an object (its collider) and lets a frame run.
  void TapObject(engine::GameObject* object);
  void Open(Varkel::WindowID id);
  // The named part of the main window's template, made on its own and
  // active (null, with a failure, when the template has no such part).
  static engine::GameObject* BuildMainWindowPart(const std::string& name);

  std::shared_ptr<engine::RecordingAudioBackend> recorder = std::make_shared<engine::RecordingAudioBackend>();
  Varkel::UICenterMasterManager* manager = nullptr;

 private:
  std::filesystem::path ownRoot;
};

}  // namespace social_testing
