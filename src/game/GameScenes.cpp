/*
 * Gives the scene manager a builder for each board scene and makes the objects that a scene starts
 * with. Register comes first: it installs the game assembly and the component types, then stores
 * the builders, which the scene manager runs later. The event scenes share one builder, because
 * the only part that differs between them, the StarPath template, is found through the active
 * scene's name. The main scene wraps the same common objects in a check of the save settings
 * before them and the start-up controller after them.
 */
#include "game/GameScenes.h"

#ifdef GAME_DEV_TOOLS
#include "devtools/tools/DevToolsComponentTypes.h"
#endif

#include "ads/AdsComponentTypes.h"
#include "game/BoardComponentTypes.h"
#include "game/GameAssembly.h"
#include "game/GameControllor.h"
#include "board/PresentBoxComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/resource/ComponentRegistry.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Resources.h"
#include "engine/resource/Atlas.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UIRoot.h"
#include "foundation/save/SaveStoreSettings.h"
#include "foundation/scene/BoardBuildFailure.h"
#include "foundation/tables/ConfigTableError.h"
#include "game/HudComponentTypes.h"
#include "game/ProgressComponentTypes.h"
#include "progression/MainView.h"
#include "progression/ShopComponentTypes.h"
#include "progression/UpgradeComponentTypes.h"
#include "rewards/OfflineMoneyManager.h"
#include "rewards/PendingRewardChecker.h"
#include "quests/QuestComponentTypes.h"
#include "rewards/RewardComponentTypes.h"
#include "social/SocialComponentTypes.h"
#include "store/StoreComponentTypes.h"
#include "ui/shell/AppShellComponentTypes.h"
#include "ui/shell/SettingComponentTypes.h"
#include "ui/SoundManager.h"
#include "ui/UICenterMasterManager.h"
#include "ui/UIComponentTypes.h"

namespace {

using engine::GameObject;

// What every board's scene holds, in the order the scene makes it.
void BuildCommonObjects() {
  // A scene's own root; in an event scene the window manager of the start
  // scene lives on, and this scene's manager removes itself with this root.
  GameObject& uiRoot = *GameObject::Create(engine::UIRoot::kObjectName);
  uiRoot.AddComponent<engine::UIRoot>();
  GameObject::Create(GameScenes::CAMERA, &uiRoot);
  // The scene's own layout data under the UI root (the star window's badge path).
  const std::string scene = engine::SceneManager::Current().ActiveSceneName();
  // The path follows the active scene: "MainScene" gives "Prefabs/Scene/MainScene/StarPath". A
  // scene without that template gets no such object and the build goes on. The copy is renamed so
  // that it has the same name in every scene.
  if (auto starPath = engine::Resources::LoadTemplate("Prefabs/Scene/" + scene + "/StarPath")) {
    engine::Instantiate(starPath, &uiRoot)->SetName("StarPath");
  }

  GameObject* windows = GameObject::Create("UICenterMasterManager");
  // The window manager sits on an object of its own, outside the UI root, and receives this
  // scene's root as a constructor argument, so the root has to be made first.
  auto* manager = windows->AddComponent<Varkel::UICenterMasterManager>(&uiRoot);
  manager->SetMaskAtlas(engine::Atlas::Load(GameScenes::MASK_ATLAS));

  GameObject* sound = GameObject::Create("SoundManager");
  // The volume is set once the component exists; code that runs inside AddComponent still sees the
  // class's own default.
  sound->AddComponent<SoundManager>()->volume = GameScenes::SOUND_VOLUME;

  GameObject::Create("OfflineMoneyManager")->AddComponent<OfflineMoneyManager>();
  GameObject::Create("PendingRewardChecker")->AddComponent<PendingRewardChecker>();
}

}  // namespace

// Templates refer to components by registered name, so this has to run before any template that
// carries them is loaded. The developer tools' types are there only in builds that define
// GAME_DEV_TOOLS.
void GameScenes::RegisterComponentTypes() {
  RegisterUIComponentTypes();
  RegisterAppShellComponentTypes();
  RegisterBoardComponentTypes();
  RegisterSettingComponentTypes();
  RegisterPresentBoxComponentTypes();
  RegisterHudComponentTypes();
  RegisterProgressComponentTypes();
  RegisterUpgradeComponentTypes();
  RegisterShopComponentTypes();
  RegisterSocialComponentTypes();
  RegisterRewardComponentTypes();
  RegisterQuestComponentTypes();
  RegisterAdsComponentTypes();
  RegisterStoreComponentTypes();
#ifdef GAME_DEV_TOOLS
  RegisterDevToolsComponentTypes();
#endif
  engine::ComponentRegistry::Register<MainView>("MainView");
}

void GameScenes::Register(engine::SceneManager& scenes) {
  GameAssembly::Install();
  RegisterComponentTypes();
  scenes.Register(LevelManager::MAIN_SCENE_NAME, &GameScenes::BuildMainScene);
  scenes.Register(LevelManager::SPACE_EVENT_SCENE_NAME, &GameScenes::BuildEventScene);
  scenes.Register(LevelManager::WAR_EVENT_SCENE_NAME, &GameScenes::BuildEventScene);
  scenes.Register(LevelManager::REVOLUTION_EVENT_SCENE_NAME, &GameScenes::BuildEventScene);
}

void GameScenes::BuildMainScene() {
  // Without the save store's settings no saved value can be read or written:
  // the game stops before anything reaches the save.
  try {
    (void)SaveStoreSettings::Load();
  } catch (const ConfigTableError& error) {
    // Returning here leaves the scene without its UI root, its managers and the start-up
    // controller, so no service starts. Only ConfigTableError is handled; any other exception
    // leaves the builder.
    BoardBuildFailure::Tell(error);
    return;
  }
  BuildCommonObjects();
  // Made last, so the window manager, the sound manager and the reward objects already exist when
  // the controller is attached.
  GameObject::Create("GameControllor")->AddComponent<Orvo::Tarrow::Execute::GameControllor>();
}

void GameScenes::BuildEventScene() { BuildCommonObjects(); }
