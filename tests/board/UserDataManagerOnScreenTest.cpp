/*
 * Merges two planes of the highest level on the full board and reads the toast text from the
 * window actually on screen, with the real window manager in place of a recorded call. The board
 * is built from a save by the instance container, so the save has to be written before
 * InitGameData runs. A frame is stepped after each change before the toast is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonText.h"
#include "engine/resource/Resources.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "support/SaveStoreFixture.h"
#include "ui/shell/AppShellComponentTypes.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"
#include "ui/ToastView.h"
#include "ui/UICenterMasterManager.h"
#include "ui/UIComponentTypes.h"

namespace {

using Varkel::WindowID;

// Bases are constructed in the order they are listed, so this member keeps the resource root as it
// was before SaveStoreFixture is set up. The test's constructor then sets that root again.
struct ShippedAssets {
  std::filesystem::path shippedRoot = engine::Resources::Root();
};

// The game's main board built by its container on the shipped tables, with
// the window manager and the game's own neighbours behind the board.
class UserDataManagerOnScreenTest : public ShippedAssets, public testing_support::SaveStoreFixture {
 protected:
  UserDataManagerOnScreenTest() {
    engine::Resources::SetRoot(shippedRoot);
    RegisterUIComponentTypes();
    RegisterAppShellComponentTypes();
    engine::GameObject::Create("WindowManager")->AddComponent<Varkel::UICenterMasterManager>();
  }

  // Two planes of the top level on cells 0 and 1, then the board.
  UserDataManager& BoardWithTwoTopPlanes() {
    LevelManager::Instance().GetCurrentLevel();
    CSVModelManager tables;
    // The top level is the number of rows in the shipped table, so the test keeps working when
    // levels are added.
    const int top = static_cast<int>(tables.PlanesDataList().size());
    engine::Json planes = engine::Json::object();
    for (int cell : {0, 1}) {
      UserOwnedPlane plane;
      plane.OwnedPlaneLevel = top;
      plane.OwnedPlanePos = cell;
      planes[std::to_string(cell)] = plane.ToJson();
    }
    NativeDataManager::Instance().SetUserOwnedPlaneDic(engine::JsonText::Write(planes));
    InstanceManager::Instance().InitGameData(LevelManager::LevelId::level_1);
    topLevel = top;
    return *InstanceManager::Instance().UserDataManager();
  }

  static std::string ShownToast() {
    auto* view = dynamic_cast<ToastView*>(
        Varkel::UICenterMasterManager::Instance()->GetGameWindow(WindowID::WindowID_ToastView));
    if (view == nullptr || view->NoMoreLabel() == nullptr) return "<none>";
    return view->NoMoreLabel()->Text();
  }

  int topLevel = 0;
};

TEST_F(UserDataManagerOnScreenTest, TwoTopLevelPlanesReplaceTheToastOnScreenWithTheNoHigherLevelOne) {
  UserDataManager& inventory = BoardWithTwoTopPlanes();
  // Another toast is already up, so the merge has to replace its text, not merely open a window.
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::NO_MORE_SPACE));
  Host().Step();
  ASSERT_EQ(ShownToast(), ToastConst::NO_MORE_SPACE);

  inventory.MergePlane(topLevel, 0, topLevel, 1);
  Host().Step();

  EXPECT_EQ(ShownToast(), ToastConst::NO_HIGH_LEVEL_PLANE);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView));
}

}  // namespace
