/*
 * Answers, from a step id or from the windows on screen, whether a tutorial step can play now.
 * PlaysOnMainScreen and WindowOf are fixed tables with no id in common; an id found in neither
 * gives false and no window. HasNothingToTap asks the quest manager, and MainScreenIsFree combines
 * three private checks on the window system and the main window. No result is stored, so an answer
 * holds just for the moment of the call.
 */
#include "quests/GuideScreen.h"

#include "engine/core/GameObject.h"
#include "progression/MainView.h"
#include "quests/GuideID.h"
#include "quests/MSTaskManager.h"
#include "ui/GameUIUtils.h"

namespace GuideScreen {

// A step missing from this list counts as playing elsewhere, so a new main-screen step has to be
// added here.
bool PlaysOnMainScreen(int guideId) {
  switch (static_cast<_GuideID>(guideId)) {
    // The opening tutorial: the board, the buy button and the runway.
    case _GuideID::StartIntro_1:
    case _GuideID::StartIntro_2:
    case _GuideID::BuyPlane_1:
    case _GuideID::BuyPlane_2:
    case _GuideID::MergePlaneIntro_1:
    case _GuideID::MergePlane_1:
    case _GuideID::PutPlaneIntro_1:
    case _GuideID::PutPlane_1:
    case _GuideID::EndStartIntro_1:
    case _GuideID::OpenBox_1:
    case _GuideID::ReturnPlaneIntro_1:
    case _GuideID::ReturnPlane_1:
    case _GuideID::MergePlane_2:
    case _GuideID::PutPlane_2:
    // The later lessons' lines and the main-screen buttons they point at.
    case _GuideID::SpeedUpIntro_1:
    case _GuideID::ClickSpeedUp_1:
    case _GuideID::EndSpeedUpIntro_1:
    case _GuideID::FreeBonusIntro_1:
    case _GuideID::ClickFreeBonus_1:
    case _GuideID::ClickRankBtn_1:
    case _GuideID::EquipIntro_1:
    case _GuideID::ClickExchangeViewBtn_1:
    case _GuideID::ClickShowShopView_1:
    case _GuideID::EquipFinishIntro_1:
    case _GuideID::ShopIntro_1:
    case _GuideID::ShopBtnClick_1:
    case _GuideID::SuppliesIntro_1:
    case _GuideID::CliclSuppliesBtn_1:
    case _GuideID::MedalIntro_1:
    case _GuideID::ClickMedalBtn_1:
      return true;
    default:
      return false;
  }
}

// Steps of one lesson can differ: SuppliesIntro_1 is in the main-screen list, while
// SuppliesIntro_2 gives the supplies window.
std::optional<Varkel::WindowID> WindowOf(int guideId) {
  switch (static_cast<_GuideID>(guideId)) {
    case _GuideID::CostDiamondToSpeedUp_1:
    case _GuideID::ClickCloseSpeedUp_1:
      return Varkel::WindowID::WindowID_SpeedUpView;
    case _GuideID::ClickDialyAirdropBoxBtn_1:
    case _GuideID::SuppliesIntro_2:
    case _GuideID::SuppliesIntro_3:
    case _GuideID::ClickUpgradePageBtn_1:
    case _GuideID::ClickUpgradeAirlineLevel_1:
      return Varkel::WindowID::WindowID_SuppliesView;
    case _GuideID::ClickMedalHighBox_1:
    case _GuideID::MedalIntro_2:
      return Varkel::WindowID::WindowID_MSTaskView;
    default:
      return std::nullopt;
  }
}

bool HasNothingToTap(int guideId) {
  // Other steps return here, before the quest manager is asked.
  if (guideId != static_cast<int>(_GuideID::ClickMedalHighBox_1)) return false;
  return !MSTaskManager::Instance().ShowQuestReddot();
}

namespace {

bool MainWindowIsUp() {
  return GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_MainView) ||
         GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_EventMainView);
}

bool QueueHoldsAWindowNotYetShown() {
  for (const WindowIDAndDataModel& request : GameUIUtils::WindowsQueue()) {
    // A queued request whose window is already shown does not count; an empty queue gives false.
    if (!GameUIUtils::IsShowWindow(request.windowID)) return true;
  }
  return false;
}

bool MainWindowOwesAWindow() {
  engine::GameObject* object = GameUIUtils::GetWindowObject(Varkel::WindowID::WindowID_MainView);
  const MainView* main = object != nullptr ? object->GetComponent<MainView>() : nullptr;
  // Without a main window object or its MainView component nothing is owed, so an event's main
  // window can still pass.
  return main != nullptr && (main->IsShowLevelUp() || main->UnlockPending());
}

}  // namespace

bool MainScreenIsFree() {
  return MainWindowIsUp() && GameUIUtils::IsMainWindowInTopUnderTutorial() && !QueueHoldsAWindowNotYetShown() &&
         !MainWindowOwesAWindow();
}

}  // namespace GuideScreen
