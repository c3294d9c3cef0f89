#include "board/SceneSwitch.h"

#include "board/BoardAssets.h"
#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "board/PresentBoxManager.h"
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

void SceneSwitch::SwitchSences(LevelId level) {
  if (level == LevelManager::Instance().GetCurrentLevel()) return;
  engine::MainThread::Post(SwitchRoutine(level));
}

void SceneSwitch::OnSceneDataLoaded() { engine::MainThread::Post(SceneDataLoadedRoutine()); }

SplashType SceneSwitch::SplashTypeOf(LevelId level) {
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

engine::Routine SceneSwitch::SwitchRoutine(LevelId level) {
  GameUIUtils::OnCloseAllWindows();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_SplashView, std::make_shared<SplashModel>(SplashTypeOf(level)));
  // Coins held back by the ledger's throttle go under the leaving board's
  // key while its scene is still the active one.
  if (MoneyManager* money = InstanceManager::Instance().MoneyDataManager()) money->SavePendingMoney();
  CustomPlayerPrefs::Instance().SaveToDisk(true);
  co_await LoadSceneRoutine(level);
}

engine::Routine SceneSwitch::LoadSceneRoutine(LevelId level) {
  const auto load = engine::SceneManager::Current().LoadScene(LevelManager::GetLevelName(level));
  while (LevelManager::Instance().GetCurrentLevel() != level) {
    // A later switch replaced this one's load before it swapped: that switch
    // builds its own board, and this one must never build (its scene may be
    // entered much later, by a switch of its own).
    if (!load || load->superseded) co_return;
    co_await engine::WaitForEndOfFrame{};
  }
  BuildScene(level);
}

void SceneSwitch::BuildScene(LevelId level) {
  GameStateManager& state = GameStateManager::Instance();
  state.ClearDataForScene();
  InstanceManager::Instance().InitGameData(level);
  BoardAssets::LoadPlayable();
  // The waiting boxes were dropped with the old board's state; the new
  // board's own list comes back from its save, so its queued boxes still drop.
  PresentBoxManager::Instance().OnBoardSelected();
  if (state.UseNewQuestAndUpgradeVersion()) MSTaskManager::Instance().InitTaskManger();
  OnSceneDataLoaded();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_MainView, nullptr);
  QoBehaviorEventHelper::TrackEnterMap();
}

engine::Routine SceneSwitch::SceneDataLoadedRoutine() {
  co_await engine::WaitForSeconds{SCENE_DATA_LOADED_DELAY};
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_ON_SCENE_DATA_LOADED);
}
