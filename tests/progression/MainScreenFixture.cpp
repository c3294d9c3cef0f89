#include "MainScreenFixture.h"

#include <memory>

#include "board/Airport.h"
#include "board/PresentBoxCounter.h"
#include "engine/resource/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/MoneyLabel.h"
#include "ui/GameUIUtils.h"
#include "ui/UIResourceDefine.h"

namespace main_screen_testing {

// The registered name must equal the component type written into the templates by PlainWindows.
MainScreenFixture::MainScreenFixture() { engine::ComponentRegistry::Register<PlainWindow>("PlainWindow"); }

// The loaders outlive the fixture, so without this a later test would still get the plain
// templates.
MainScreenFixture::~MainScreenFixture() { ResourcePool::SetLoaders(ResourcePool::EngineLoaders()); }

// Both waits are capped at 600 frames, so a stuck start ends instead of hanging. A failed
// assertion leaves only this function, not the test that called it.
void MainScreenFixture::StartGame(const std::function<void()>& afterBoot) {
  Boot();
  if (afterBoot) afterBoot();
  bool started = false;
  for (int frame = 0; frame < 600 && !started; ++frame) {
    host.Step();
    auto* board = engine::GameObject::FindObjectOfType<Airport>();
    // The board object can exist before it has cells, so it counts as started only once its
    // dictionary is filled.
    started = board != nullptr && !board->AirportDic().empty();
  }
  ASSERT_TRUE(started) << "the board never started";
  if (auto* boxes = engine::GameObject::FindObjectOfType<PresentBoxCounter>()) engine::Destroy(*boxes);
  for (int frame = 0; frame < 600 && GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_SplashView); ++frame) {
    host.Step();
  }
  host.RunFor(0.5);
}

void MainScreenFixture::PlainWindows(std::vector<Varkel::WindowID> ids) {
  // Begins from the engine's loaders each time, so a second call replaces the first list of ids.
  // Pass all ids in one call.
  ResourcePool::Loaders loaders = ResourcePool::EngineLoaders();
  auto engineLoader = loaders.prefab;
  // The ids and the engine loader are captured by copy because the loader is called long after
  // this function returns.
  loaders.prefab = [engineLoader, ids](std::string_view path) -> std::shared_ptr<const engine::ObjectTemplate> {
    for (Varkel::WindowID id : ids) {
      const std::string& name = *Varkel::UIResourceDefine::TemplateName(id);
      // Matches the end of the path, whatever folder precedes it. The length test comes first
      // because the unsigned subtraction would wrap for a path shorter than the name.
      if (path.size() < name.size() || path.substr(path.size() - name.size()) != name) continue;
      auto tmpl = std::make_shared<engine::ObjectTemplate>();
      tmpl->path = std::string(path);
      tmpl->root = {{"name", name},
                    {"components", nlohmann::ordered_json::array({{{"type", "PlainWindow"},
                                                                   {"_WindowID", static_cast<int>(id)},
                                                                   {"IsNeedWindowAnima", false}},
                                                                  {{"type", "Panel"}, {"depth", 0}}})}};
      return tmpl;
    }
    return engineLoader(path);
  };
  ResourcePool::SetLoaders(std::move(loaders));
}

MoneyManager& MainScreenFixture::Money() { return *InstanceManager::Instance().MoneyDataManager(); }

engine::GameObject& MainScreenFixture::Hud(const std::string& name) {
  engine::GameObject* main = GameUIUtils::GetWindowObject(Varkel::WindowID::WindowID_MainView);
  EXPECT_NE(main, nullptr);
  engine::Transform* found = main->transform().FindDeep(name);
  EXPECT_NE(found, nullptr) << name;
  return found->gameObject();
}

std::string MainScreenFixture::LabelText(const std::string& objectName) {
  auto* label = Hud(objectName).GetComponent<engine::Label>();
  return label != nullptr ? label->Text() : "<no label>";
}

engine::Vec2 MainScreenFixture::ScreenOf(const engine::GameObject& object) {
  return engine::Screen::WorldToScreen(object.transform().WorldPosition());
}

// Changes the number in place and refreshes the label directly, so the HUD is right without
// running a frame.
void MainScreenFixture::SetCoins(double mantissa, int units) {
  Money().CurrentUserMoney().SetNumber(mantissa, units);
  Hud("MoneyLabel").GetComponent<MoneyLabel>()->UpdateMoneyLabel();
}

}  // namespace main_screen_testing
