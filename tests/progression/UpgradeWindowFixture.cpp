/*
 * Boots the game for the upgrade window tests and gives them helpers to open windows and to read
 * or tap objects by name. StartGame comes first, since the other helpers need a running game; Open
 * and Close then wait out the animations, so reads and taps meet a settled layout.
 */
#include "UpgradeWindowFixture.h"

#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "ui/GameUIUtils.h"

namespace progression_testing {

void UpgradeWindowFixture::StartGame(const char* firstInstallVersion) {
  // The store was made by an earlier install when the version is not the build's own.
  if (firstInstallVersion) CommonDataManager::Instance().SetVersionCode(firstInstallVersion);
  // The version has to be stored before booting, as the game reads it on start; a null version
  // leaves the store as a new install.
  Boot();
  host.RunFor(3.5);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_MainView));
}

void UpgradeWindowFixture::Open(Varkel::WindowID window) {
  GameUIUtils::OnShowWindow(window);
  host.RunFor(0.5);
  // A failed ASSERT leaves only this helper, not the calling test, which carries on with its next
  // line.
  ASSERT_TRUE(GameUIUtils::IsShowWindow(window));
}

void UpgradeWindowFixture::Close(Varkel::WindowID window) {
  GameUIUtils::OnCloseWindow(window);
  host.RunFor(0.3);
}

engine::GameObject* UpgradeWindowFixture::Named(const std::string& name) {
  if (engine::GameObject* found = engine::GameObject::Find(name)) return found;
  // Records the failure and still returns null, so callers check the result; the text readers
  // below answer with a placeholder instead of crashing.
  ADD_FAILURE() << "no object named " << name;
  return nullptr;
}

std::string UpgradeWindowFixture::LabelText(const std::string& name) {
  engine::GameObject* object = Named(name);
  auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
  return label ? label->Text() : "<no label>";
}

std::string UpgradeWindowFixture::SpriteName(const std::string& name) {
  engine::GameObject* object = Named(name);
  auto* sprite = object ? object->GetComponent<engine::Sprite>() : nullptr;
  return sprite ? sprite->SpriteName() : "<no sprite>";
}

bool UpgradeWindowFixture::IsActive(const std::string& name) {
  // Uses Find directly because a missing object is a valid answer here, namely false, and should
  // not fail the test.
  engine::GameObject* object = engine::GameObject::Find(name);
  return object != nullptr && object->ActiveInHierarchy();
}

void UpgradeWindowFixture::TapOn(const std::string& name) {
  engine::GameObject* object = Named(name);
  if (object == nullptr) return;
  // The UI root maps the 1080 x 1920 screen onto y in [-1, 1].
  const engine::Vec2 world = object->transform().WorldPosition();
  // Both axes share the factor 960, so the 1080 pixel width spans x from -0.5625 to 0.5625:
  // -0.5625 * 960 + 540 = 0.
  host.Tap({world.x * 960.0f + 540.0f, world.y * 960.0f + 960.0f});
}

void UpgradeWindowFixture::Shot(const std::string& file) {
  engine::OffscreenRenderer renderer;
  renderer.SaveScreenshot(host.runtime(), file);
}

}  // namespace progression_testing
