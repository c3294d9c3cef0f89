#include "foundation/scene/LevelManager.h"

#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "board/PresentBoxManager.h"
#include "engine/core/Runtime.h"
#include "engine/routine/MainThread.h"
#include "engine/scene/SceneManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/scene/InstanceManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/MSTaskManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SplashModel.h"

namespace {

std::string ActiveSceneName() {
  if (!engine::Runtime::HasCurrent()) return {};
  return engine::SceneManager::Current().ActiveSceneName();
}

}  // namespace

LevelManager::LevelId LevelManager::GetCurrentLevel() {
  const std::string name = ActiveSceneName();
  if (name == SPACE_EVENT_SCENE_NAME) {
    currentLevelId = LevelId::level_2;
  } else if (name == WAR_EVENT_SCENE_NAME) {
    currentLevelId = LevelId::level_3;
  } else if (name == REVOLUTION_EVENT_SCENE_NAME) {
    currentLevelId = LevelId::level_4;
  } else {
    currentLevelId = LevelId::level_1;
  }
  return currentLevelId;
}

std::string LevelManager::GetLevelName(LevelId level) {
  switch (level) {
    case LevelId::level_1:
      return MAIN_SCENE_NAME;
    case LevelId::level_2:
      return SPACE_EVENT_SCENE_NAME;
    case LevelId::level_3:
      return WAR_EVENT_SCENE_NAME;
    case LevelId::level_4:
      return REVOLUTION_EVENT_SCENE_NAME;
  }
  return {};
}

void LevelManager::SwitchSences(LevelId level) {
  if (level == GetCurrentLevel()) return;
  engine::MainThread::Post(SwitchRoutine(level));
}

void LevelManager::OnSceneDataLoaded() { engine::MainThread::Post(SceneDataLoadedRoutine()); }

SplashType LevelManager::SplashTypeOf(LevelId level) {
  switch (level) {
    case LevelId::level_1:
      return SplashType::EnterMain;
    case LevelId::level_2:
      return SplashType::EnterSpaceEvent;
    case LevelId::level_3:
      return SplashType::EnterWarEvent;
    case LevelId::level_4:
      return SplashType::EnterRevoEvent;
  }
  return SplashType::EnterMain;
}

engine::Routine LevelManager::SwitchRoutine(LevelId level) {
  GameUIUtils::OnCloseAllWindows();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_SplashView, std::make_shared<SplashModel>(SplashTypeOf(level)));
  // Coins held back by the ledger's throttle go under the leaving board's
  // key while its scene is still the active one.
  if (MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) money->SavePendingMoney();
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  co_await LoadSceneRoutine(level);
}

engine::Routine LevelManager::LoadSceneRoutine(LevelId level) {
  const auto load = engine::SceneManager::Current().LoadScene(GetLevelName(level));
  while (Instance().GetCurrentLevel() != level) {
    // A later switch replaced this one's load before it swapped: that switch
    // builds its own board, and this one must never build (its scene may be
    // entered much later, by a switch of its own).
    if (!load || load->superseded) co_return;
    co_await engine::WaitForEndOfFrame{};
  }
  BuildScene(level);
}

void LevelManager::BuildScene(LevelId level) {
  GameStateManager& state = GameStateManager::Instance();
  state.ClearDataForScene();
  InstanceManager::Instance().InitGameData(level);
  InstanceManager::Instance().LoadPlayableAssets();
  // The waiting boxes were dropped with the old board's state; the new
  // board's own list comes back from its save, so its queued boxes still drop.
  PresentBoxManager::Instance().OnBoardSelected();
  if (state.UseNewQuestAndUpgradeVersion()) MSTaskManager::Instance().InitTaskManger();
  Instance().OnSceneDataLoaded();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_MainView, nullptr);
  QoBehaviorEventHelper::TrackEnterMap();
}

engine::Routine LevelManager::SceneDataLoadedRoutine() {
  co_await engine::WaitForSeconds{SCENE_DATA_LOADED_DELAY};
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_ON_SCENE_DATA_LOADED);
}
