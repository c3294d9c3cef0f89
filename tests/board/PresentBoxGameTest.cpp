/*
 * Boots the whole game through the start-up fixture, lets time run and checks that every present
 * box announced by the add-plane notification is of the normal type and leaves one more owned
 * plane.
 */
#include <gtest/gtest.h>

#include <any>

#include "board/BoxType.h"
#include "board/PresentBoxManager.h"
#include "board/UserDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "support/StartupFixture.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

class PresentBoxGameTest : public testing_support::StartupFixture {};

TEST_F(PresentBoxGameTest, WhileThePlayerIsOnTheBoardBoxesDropOntoFreeCells) {
  std::vector<BoxType> arrivals;
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_ADD_PLANE, Varkel::NotificationDelegate([&](const Varkel::Notification& notification) {
        arrivals.push_back(notification.Param<BoxType>(1));
      }));
  Boot();
  host.RunFor(3.5);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_MainView));
  // The final sum holds only if no box has dropped by now, since an earlier one would count in
  // both `before` and `arrivals`.
  const std::size_t before = InstanceManager::Instance().UserDataManager()->UserOwnedPlaneDic().Size();

  // Waiting the longest interval and a little more leaves room for at least one drop.
  host.RunFor(BoxController::MAX_BOX_INTERVAL + 0.5);

  ASSERT_FALSE(arrivals.empty());
  for (BoxType box : arrivals) EXPECT_EQ(box, BoxType::NormalType);
  EXPECT_EQ(InstanceManager::Instance().UserDataManager()->UserOwnedPlaneDic().Size(), before + arrivals.size());
}

}  // namespace
