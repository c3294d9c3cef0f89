/*
 * Sets up a game with the shipped assets, recorded audio and a window manager, and gives tests the
 * means to open windows, find objects in them and tap them. A test that needs other config texts
 * calls UseConfig, which moves the resource root to a temporary folder that the destructor
 * deletes. Text must be swapped before the code that reads it runs.
 */
#include "SocialWindowFixture.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Screen.h"
#include "foundation/resource/ResourcePool.h"
#include "social/SocialComponentTypes.h"
#include "ui/shell/AppShellComponentTypes.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/UIComponentTypes.h"

namespace social_testing {

// The ShippedRoot base is built before the save store base, so the root is noted first. The
// component types are registered before the manager exists, ahead of any window being made from a
// template.
SocialWindowFixture::SocialWindowFixture() {
  engine::Resources::SetRoot(shippedRoot);
  engine::Localization::Reload();
  engine::Audio::UseBackend(recorder);
  engine::Audio::SetClips(engine::AudioClipTable::LoadDefault());
  RegisterUIComponentTypes();
  RegisterAppShellComponentTypes();
  RegisterSocialComponentTypes();
  SoundManager::Instance();
  manager = engine::GameObject::Create("WindowManager")->AddComponent<Varkel::UICenterMasterManager>();
}

SocialWindowFixture::~SocialWindowFixture() {
  // The path is empty unless UseConfig ran. remove_all deletes the links themselves and leaves the
  // shipped files they point to.
  if (!ownRoot.empty()) std::filesystem::remove_all(ownRoot);
}

void SocialWindowFixture::UseConfig(const std::map<std::string, std::string>& files) {
  namespace fs = std::filesystem;
  std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '-');  // parameterised names carry a slash
  // Process id and test name keep tests running side by side in separate folders.
  ownRoot = fs::temp_directory_path() / ("social-assets-" + std::to_string(::getpid()) + "-" + test);
  fs::remove_all(ownRoot);
  fs::create_directories(ownRoot / "config");
  for (const auto& entry : fs::directory_iterator(shippedRoot)) {
    if (entry.path().filename() == "config") continue;
    fs::create_symlink(entry.path(), ownRoot / entry.path().filename());
  }
  // Each stream is a temporary that closes at the end of its statement, so the texts are written
  // out before the root changes.
  for (const auto& [name, text] : files) std::ofstream(ownRoot / "config" / name) << text;
  engine::Resources::SetRoot(ownRoot);
}

bool SocialWindowFixture::IsOnScreen(Varkel::WindowID id) { return GameUIUtils::GetWindowObject(id) != nullptr; }

namespace {

// Searches depth first, a node before its children, so the first of several equal names wins. The
// result points into the given tree and is valid only as long as that is.
const engine::Json* FindNode(const engine::Json& node, const std::string& name) {
  if (node.value("name", "") == name) return &node;
  if (!node.contains("children")) return nullptr;
  for (const engine::Json& child : node["children"]) {
    if (const engine::Json* found = FindNode(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

engine::GameObject* SocialWindowFixture::BuildMainWindowPart(const std::string& name) {
  const auto main = ResourcePool::Instance().LoadPrefab("PlaneMainView");
  EXPECT_NE(main, nullptr);
  const engine::Json* node = main != nullptr ? FindNode(main->root, name) : nullptr;
  EXPECT_NE(node, nullptr) << name;
  if (node == nullptr) return nullptr;
  engine::ObjectTemplate part;
  part.path = "Prefabs/Main/" + name;
  // The node is copied, so switching it to active leaves the loaded template unchanged.
  part.root = *node;
  part.root["active"] = true;
  return engine::Instantiate(part);
}

engine::GameObject* SocialWindowFixture::InWindow(Varkel::WindowID id, const std::string& name) {
  engine::GameObject* window = GameUIUtils::GetWindowObject(id);
  if (window == nullptr) return nullptr;
  engine::Transform* found = window->transform().FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

void SocialWindowFixture::TapObject(engine::GameObject* object) {
  // A failure here leaves only this function; the calling test goes on.
  ASSERT_NE(object, nullptr);
  Host().Tap(engine::Screen::WorldToScreen(object->transform().WorldPosition()));
  Host().Step();
}

void SocialWindowFixture::Open(Varkel::WindowID id) {
  GameUIUtils::OnShowWindow(id);
  Host().RunFor(1.0);
}

}  // namespace social_testing
