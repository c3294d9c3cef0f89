/*
 * Drives the loading window through the real window manager and notification bus and watches when
 * it leaves the screen. A table of cases opens it with one kind of request, sends one result id,
 * then checks whether the window closed and which toast, if one, came up. Two further tests cover
 * a failure that arrives while a toast is already showing, and a window that stays until its
 * opener closes it. Windows are reached by id through the shared manager, so a case has to open
 * its window before it sends the result.
 */
#include "ui/LoadingView.h"

#include <gtest/gtest.h>

#include <optional>

#include "SystemWindowFixture.h"
#include "engine/core/GameObject.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"
#include "ui/ToastView.h"

namespace {
using Varkel::WindowID;

// One row of the table: the kind the window is opened with, the result id sent to it, and what
// should be on screen afterwards.
struct LoadingCase {
  std::optional<LoadingType> type;  // none: opened without a record
  std::uint32_t result;
  bool closes;
  const char* toast;  // nullptr: no toast
};

class LoadingViewTest : public system_windows::SystemWindowFixture,
                        public testing::WithParamInterface<LoadingCase> {
 protected:
  // An empty type passes a null model, which is a different case from a model whose kind ignores
  // the result.
  static void Open(std::optional<LoadingType> type) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_LoadingView,
                              type ? std::make_shared<LoadingModel>(*type) : nullptr);
  }

  static void Send(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

  // Gives an empty string when the toast window or its label is absent, so a missing toast shows
  // up as a text mismatch instead of a null dereference.
  static std::string ToastText() {
    auto* view = dynamic_cast<ToastView*>(
        Varkel::UICenterMasterManager::Instance()->GetGameWindow(WindowID::WindowID_ToastView));
    return view && view->NoMoreLabel() ? view->NoMoreLabel()->Text() : "";
  }
};

TEST_P(LoadingViewTest, ClosesOnTheResultsOfItsKind) {
  const LoadingCase& c = GetParam();
  Open(c.type);
  Host().Step();
  Send(c.result);
  EXPECT_EQ(IsOnScreen(WindowID::WindowID_LoadingView), !c.closes);
  // Checked in both directions: a row with a null toast fails if a toast appears.
  EXPECT_EQ(IsOnScreen(WindowID::WindowID_ToastView), c.toast != nullptr);
  if (c.toast) {
    EXPECT_EQ(ToastText(), c.toast);
  }
}

// Rows pair a kind with its own results and also with foreign ones. Purchase ignores
// CMD_NETWORK_FAIL, for example, while CommonNetworkRequest closes on it and shows the same
// PURCHASE_FAIL text that a failed purchase does. Ad, EventReward and the window without a model
// stay open on the results sent here.
INSTANTIATE_TEST_SUITE_P(
    Results, LoadingViewTest,
    testing::Values(
        LoadingCase{LoadingType::Purchase, NotifyConst::CMD_PURCHSE_SUCCESS, true, nullptr},
        LoadingCase{LoadingType::Purchase, NotifyConst::CMD_PURCHASE_CANCEL, true, nullptr},
        LoadingCase{LoadingType::Purchase, NotifyConst::CMD_PURCHASE_FALI, true, ToastConst::PURCHASE_FAIL},
        LoadingCase{LoadingType::Purchase, NotifyConst::CMD_NETWORK_FAIL, false, nullptr},
        LoadingCase{LoadingType::CommonNetworkRequest, NotifyConst::CMD_NETWORK_SUCCESS, true, nullptr},
        LoadingCase{LoadingType::CommonNetworkRequest, NotifyConst::CMD_NETWORK_FAIL, true, ToastConst::PURCHASE_FAIL},
        LoadingCase{LoadingType::ChangeNameRequest, NotifyConst::CMD_CHANGE_NAME_NETWORK_SUCCEED, true,
                    ToastConst::CHANGE_NAME_SUCCEEDED},
        LoadingCase{LoadingType::ChangeNameRequest, NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED, true,
                    ToastConst::CHANGE_NAME_FAILED},
        LoadingCase{LoadingType::FBLogin, NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS, true, nullptr},
        LoadingCase{LoadingType::FBLogin, NotifyConst::CMD_FACEBOOK_LOGIN_CANCEL, true, nullptr},
        LoadingCase{LoadingType::FBLogin, NotifyConst::CMD_FACEBOOK_LOGIN_FAIL, true, nullptr},
        LoadingCase{LoadingType::Ad, NotifyConst::CMD_PURCHSE_SUCCESS, false, nullptr},
        LoadingCase{LoadingType::EventReward, NotifyConst::CMD_NETWORK_SUCCESS, false, nullptr},
        LoadingCase{std::nullopt, NotifyConst::CMD_NETWORK_FAIL, false, nullptr}));

class LoadingViewWindow : public system_windows::SystemWindowFixture {};

// The toast has to be open before the failure is sent. The loading window still closes, but the
// label keeps NO_VIDEO, which shows that PURCHASE_FAIL did not replace it.
TEST_F(LoadingViewWindow, AFailureToastIsSkippedWhileAToastShows) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::NO_VIDEO));
  GameUIUtils::OnShowWindow(WindowID::WindowID_LoadingView, std::make_shared<LoadingModel>(LoadingType::Purchase));
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_PURCHASE_FALI);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_LoadingView));
  auto* toast = dynamic_cast<ToastView*>(manager->GetGameWindow(WindowID::WindowID_ToastView));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->NoMoreLabel()->Text(), ToastConst::NO_VIDEO);
}

TEST_F(LoadingViewWindow, StaysForItsOpenerAndTurnsItsSpinner) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_LoadingView, std::make_shared<LoadingModel>(LoadingType::Ad));
  engine::Transform* spinner =
      GameUIUtils::GetWindowObject(WindowID::WindowID_LoadingView)->transform().FindDeep(LoadingView::SPINNER);
  ASSERT_NE(spinner, nullptr);
  // Ten seconds pass without a result, so a window that closed by itself within that time would
  // fail the next check.
  Host().RunFor(10.0);
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_LoadingView));
  // Only a nonzero angle is required, which leaves the speed and direction of the turn free.
  EXPECT_NE(spinner->LocalRotation(), 0.0f);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_LoadingView);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_LoadingView));
}

}  // namespace
