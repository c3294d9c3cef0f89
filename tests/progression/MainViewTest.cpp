/*
 * Boots the whole game headless and drives the main screen as a player would, with taps at screen
 * points and time run forward. Each test starts with StartGame, which needs the loading screen
 * gone before the taps mean anything. The tests then compare what a label shows with what the
 * managers behind InstanceManager and CommonDataManager hold, so display and saved state are
 * checked against each other.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "foundation/BigNumber.h"
#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/MainView.h"
#include "support/StartupFixture.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastView.h"
#include "ui/UICenterMasterManager.h"

namespace {

using testing_support::StartupFixture;

class MainViewTest : public StartupFixture {
 protected:
  // Boots the game and waits until the loading screen is gone.
  void StartGame() {
    // The assertions below are fatal only to this helper: a failed ASSERT returns from StartGame,
    // and the calling test carries on with its next line.
    Boot();
    host.RunFor(3.5);
    ASSERT_FALSE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_SplashView));
    ASSERT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_MainView));
  }
  static std::string CoinLabel() {
    engine::GameObject* label = engine::GameObject::Find("MoneyLabel");
    return label ? label->GetComponent<engine::Label>()->Text() : "";
  }
  static std::string ToastText() {
    // The window is cast to ToastView because its label is read directly. With no such window or
    // no label the result is a marker text, so a comparison fails readably instead of
    // dereferencing null.
    auto* toast = dynamic_cast<ToastView*>(
        Varkel::UICenterMasterManager::Instance()->GetGameWindow(Varkel::WindowID::WindowID_ToastView));
    return toast && toast->NoMoreLabel() ? toast->NoMoreLabel()->Text() : "<no toast>";
  }
  static std::string Coins() {
    BigNumber coins = InstanceManager::Instance().MoneyDataManager()->CurrentUserMoney();
    return coins.ToString();
  }
};

TEST_F(MainViewTest, ShowsTheBoardsCoins) {
  StartGame();

  EXPECT_EQ(CoinLabel(), Coins());
  EXPECT_EQ(CoinLabel(), "20,000");
}

// The purchase is checked at two moments. Ten frames after the tap the balance has already dropped
// while the label is still between the old and the new amount; half a second later both agree.
// Changing the speed of the count-down can break the middle check.
TEST_F(MainViewTest, TheBuyButtonBuysAPlaneAndTheCoinLabelCountsDownToTheBalance) {
  StartGame();
  UserDataManager& planes = *InstanceManager::Instance().UserDataManager();
  const std::size_t before = planes.UserOwnedPlaneDic().Size();

  host.Tap({540.0f, 160.0f});
  host.Step(10);

  EXPECT_EQ(planes.UserOwnedPlaneDic().Size(), before + 1);
  EXPECT_NE(Coins(), "20,000");
  EXPECT_NE(CoinLabel(), "20,000");
  EXPECT_NE(CoinLabel(), Coins()) << "still counting";
  host.RunFor(0.5);
  EXPECT_EQ(CoinLabel(), Coins());
}

TEST_F(MainViewTest, OnAFullApronTheBuyButtonSaysSoAndSpendsNothing) {
  StartGame();
  UserDataManager& planes = *InstanceManager::Instance().UserDataManager();
  PositionManager& positions = *InstanceManager::Instance().PositionManager();
  // The limit of 40 taps ends the loop even if the apron does not fill, and the assertion after it
  // then reports that.
  for (int tap = 0; tap < 40 && positions.HasEmptyPos(); ++tap) host.Tap({540.0f, 160.0f});
  ASSERT_FALSE(positions.HasEmptyPos()) << "the taps filled the apron";
  host.RunFor(3.0);  // any earlier toast has closed
  // These values are read after the wait, so whatever changed during those three seconds is not
  // mistaken for an effect of the refused tap.
  const std::string coins = Coins();
  const double price = planes.GetPlanePrice(planes.MaxCanBuyPlaneLevel()).number;
  const std::size_t owned = planes.UserOwnedPlaneDic().Size();

  host.Tap({540.0f, 160.0f});

  EXPECT_EQ(ToastText(), "No More Parking Apron");
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(CoinLabel(), coins);
  EXPECT_EQ(planes.GetPlanePrice(planes.MaxCanBuyPlaneLevel()).number, price);
  EXPECT_EQ(planes.UserOwnedPlaneDic().Size(), owned);
}

}  // namespace

namespace {

TEST_F(MainViewTest, ThePlayerNameOpensTheCareerWindowInTheMainScene) {
  StartGame();
  engine::GameObject* button = engine::GameObject::Find(MainView::USER_ID);
  ASSERT_NE(button, nullptr);
  const engine::Vec2 world = button->transform().WorldPosition();

  // World units become screen pixels around the centre (540, 960), with 960 pixels to a unit. A
  // button at (0.25, -0.5) is tapped at (780, 480).
  host.Tap({540.0f + world.x * 960.0f, 960.0f + world.y * 960.0f});

  EXPECT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_MainSettingView));
}

}  // namespace

namespace {

// The language has to be in the environment before the boot, and it is removed again right after,
// so that later code in this process does not inherit it.
TEST_F(MainViewTest, TheNamePlateCaptionSpeaksThePlayersLanguageUntilThePlayerHasAName) {
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  StartGame();
  ::unsetenv("LC_ALL");
  ASSERT_TRUE(CommonDataManager::Instance().UserName().empty()) << "a new offline player has no name";
  const auto plate = [] {
    engine::GameObject* label = engine::GameObject::Find(MainView::USER_ID_LABEL);
    return label ? label->GetComponent<engine::Label>()->Text() : "<no plate>";
  };
  EXPECT_EQ(plate(), "Kapitän");

  // Storing the name and telling the view are two steps. The plate is read without running a frame
  // in between, so the notification has to update the label at once.
  CommonDataManager::Instance().SetUserName("Ace");
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CHNAGE_USER_NAME);
  EXPECT_EQ(plate(), "Ace");
}

}  // namespace
