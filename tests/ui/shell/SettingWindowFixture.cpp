/*
 * Lets tests open the settings windows for real while the windows behind their buttons are
 * replaced by recording stubs. The fixture installs a prefab loader that builds a small template
 * for the stubbed windows and passes other paths to the engine's loader. A stub notes its id and
 * context when it is initialised, and tests read that shared list. The remaining helpers build the
 * board on demand, find objects by name and turn their world position into a tap.
 */
#include "SettingWindowFixture.h"

#include <gtest/gtest.h>

#include "engine/resource/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "ui/GameUIUtils.h"
#include "ui/shell/SettingComponentTypes.h"
#include "ui/SoundManager.h"
#include "ui/UIResourceDefine.h"
#include "ui/WindowIDName.h"

namespace setting_windows {
namespace {

using Varkel::WindowID;

// Windows listed here open as stubs. An id left out would load its real template instead.
constexpr WindowID kStubbed[] = {WindowID::WindowID_PlaneShopView, WindowID::WindowID_QuestView,
                                 WindowID::WindowID_NameSettingView, WindowID::WindowID_FacebookLogOut,
                                 WindowID::WindowID_DebugView};

std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(std::string_view path) {
  // Keeps what follows the last slash, so "a/b/Name" gives "Name". Without a slash, rfind returns
  // npos, npos + 1 wraps to 0 and the whole path is kept.
  const std::string name(path.substr(path.rfind('/') + 1));
  for (WindowID id : kStubbed) {
    if (*Varkel::UIResourceDefine::TemplateName(id) != name) continue;
    auto made = std::make_shared<engine::ObjectTemplate>();
    made->path = std::string(path);
    // The type name must match the one registered in the fixture's constructor. The window
    // animation is turned off, so a stub adds no opening time of its own.
    made->root = {{"name", name},
                  {"components",
                   {{{"type", "StubWindow"}, {"_WindowID", Varkel::WindowIDName(id)}, {"IsNeedWindowAnima", false}},
                    {{"type", "Panel"}}}}};
    return made;
  }
  return ResourcePool::EngineLoaders().prefab(path);
}

}  // namespace

// The list is a function-local static and outlives a single test, so the fixture's constructor
// empties it.
std::vector<StubWindow::Opening>& StubWindow::Openings() {
  static std::vector<Opening> openings;
  return openings;
}

void StubWindow::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  Openings().push_back({_WindowID, std::move(contextData)});
}

// The component types and the loader must be in place before a test shows its first window, since
// the stub templates name a type that has to be registered.
SettingWindowFixture::SettingWindowFixture() {
  StubWindow::Openings().clear();
  RegisterSettingComponentTypes();
  engine::ComponentRegistry::Register<StubWindow>("StubWindow");
  // Copies the engine's loaders and replaces just the prefab one, so other resources load as
  // usual.
  ResourcePool::Loaders loaders = ResourcePool::EngineLoaders();
  loaders.prefab = LoadTemplate;
  ResourcePool::SetLoaders(std::move(loaders));
  SoundManager::Instance();
  Host().Step();
}

// The loaders are shared state, so the engine's set is put back for tests that use other fixtures.
SettingWindowFixture::~SettingWindowFixture() { ResourcePool::SetLoaders(ResourcePool::EngineLoaders()); }

void SettingWindowFixture::BuildBoard() {
  // An existing container means the board is built. Opening a second window in a test therefore
  // keeps the game data as it is.
  if (InstanceManager::Instance().CurrentContainer() != nullptr) return;
  LevelManager::Instance().GetCurrentLevel();
  InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
}

void SettingWindowFixture::Open(WindowID id) {
  BuildBoard();
  GameUIUtils::OnShowWindow(id);
  Host().RunFor(1.0);
  // Drops the sounds of the opening, so a test sees those from its own taps.
  recorder->Clear();
}

// Throws with a separate message for a closed window and for an unknown name. The reference
// belongs to the window, so it must not be kept after the window is gone.
engine::GameObject& SettingWindowFixture::Find(WindowID id, const std::string& name) {
  engine::GameObject* window = GameUIUtils::GetWindowObject(id);
  if (window == nullptr) throw std::runtime_error("the window is not open");
  engine::Transform* found = window->transform().FindDeep(name);
  if (found == nullptr) throw std::runtime_error("the window has no " + name);
  return found->gameObject();
}

void SettingWindowFixture::Tap(WindowID id, const std::string& name) {
  const engine::Vec2 world = Find(id, name).transform().WorldPosition();
  // Same mapping as in the quit window's test: 960 pixels per world unit around (540, 960). An
  // object at world y -0.25 is tapped at 960 - 240 = 720.
  Host().Tap({540.0f + world.x * 960.0f, 960.0f + world.y * 960.0f});
  Host().Step();
}

std::string SettingWindowFixture::SpriteOf(WindowID id, const std::string& name) {
  return Find<engine::Sprite>(id, name).SpriteName();
}

std::string SettingWindowFixture::TextOf(WindowID id, const std::string& name) {
  return Find<engine::Label>(id, name).Text();
}

// Ids come in the order of opening, and a window opened twice is listed twice.
std::vector<WindowID> SettingWindowFixture::StubsOpened() {
  std::vector<WindowID> ids;
  for (const auto& opening : StubWindow::Openings()) ids.push_back(opening.id);
  return ids;
}

}  // namespace setting_windows
