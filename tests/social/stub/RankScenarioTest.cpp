// The permanent leaderboard in the real game against the stub backend
// running in this process: the board button opens the intro card, then the
// board with the stub's players; a row's info control asks for that player
// behind the loading window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>


#include "StubGameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"
#include "foundation/save/CommonDataManager.h"
#include "social/EventManager.h"
#include "social/PermanentRankButton.h"
#include "social/RankItem.h"
#include "social/RankView.h"
#include "social/UserProfileView.h"
#include "ui/GameUIUtils.h"
#include "support/KeptShot.h"

namespace {

using Varkel::WindowID;

class RankScenarioTest : public social_testing::StubGameFixture {
 protected:
  static engine::GameObject* InWindow(WindowID id, const std::string& name) {
    engine::GameObject* window = GameUIUtils::GetWindowObject(id);
    engine::Transform* found = window != nullptr ? window->transform().FindDeep(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    host.Tap(engine::Screen::WorldToScreen(object->transform().WorldPosition()));
    host.Step();
  }
  void Shot(const std::string& name) {
    testing_support::KeepShot(host.runtime(), "SKYPORT_RANK_SHOTS", name);
  }
};

TEST_F(RankScenarioTest, TheBoardButtonOpensTheIntroThenTheStubsBoardAndARowAsksForItsPlayer) {
  // The stub's timed events follow the calendar: on the days one runs, its
  // unlock tip would stand over the main window. This case is about the
  // permanent board, so no timed event runs.
  ASSERT_TRUE(Control("/stub/events/end", engine::Json::object()).has_value());
  Boot();
  CommonDataManager::Instance().SetMaxPlaneLevelInMainScene(15);
  ASSERT_TRUE(StepUntil([] { return EventManager::Instance().GetLeaderboardModel(RankType::Permanent) != nullptr; }))
      << "the permanent board came from the stub";
  ASSERT_TRUE(StepUntil([] {
    return !GameUIUtils::IsShowWindow(WindowID::WindowID_SplashView) && GameUIUtils::WindowsQueue().empty() &&
           GameUIUtils::IsMainWindowInTop();
  })) << "the start-up windows are gone";
  // Let the sign-in's score upload and board refresh come and go.
  host.RunFor(3.0);
  ASSERT_TRUE(StepUntil([] { return !GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView); }));

  auto* button = engine::GameObject::FindObjectOfType<PermanentRankButton>();
  ASSERT_NE(button, nullptr);
  engine::Transform* rankButton = button->transform().FindDeep("_RankButton");
  ASSERT_NE(rankButton, nullptr);
  ASSERT_TRUE(rankButton->gameObject().ActiveInHierarchy()) << "the board is open to the player";
  Tap(&rankButton->gameObject());
  host.RunFor(0.6);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_EnterRankView)) << "the first tap: the intro card";
  Tap(InWindow(WindowID::WindowID_EnterRankView, "EnterButton"));
  host.RunFor(0.8);
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_RankView)) << "Enter: the board";
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_EnterRankView));
  auto* view = GameUIUtils::GetWindowObject(WindowID::WindowID_RankView)->GetComponent<RankView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ItemDic().size(), 8u) << "eight rows of the stub's many players, not logged in";
  Shot("scenario_rank_view");
  // A board answer that came meanwhile rebuilds the rows behind the loading window.
  ASSERT_TRUE(StepUntil([] { return !GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView); }));

  engine::Transform* firstRow = InWindow(WindowID::WindowID_RankView, "_RankTable")->transform().Find("0");
  ASSERT_NE(firstRow, nullptr);
  engine::Ref<RankItem> item(firstRow->gameObject().GetComponent<RankItem>());
  ASSERT_NE(item.Get(), nullptr);
  EXPECT_EQ(item->Rank(), 1);
  Tap(&firstRow->FindDeep("_HeadPic")->gameObject());
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView) || item->PlayerInfo().has_value())
      << "the info control waits behind the loading window";
  ASSERT_TRUE(StepUntil([] { return !GameUIUtils::IsShowWindow(WindowID::WindowID_LoadingView); }))
      << "the answer closes it";
  ASSERT_TRUE(item->PlayerInfo().has_value());
  EXPECT_EQ(item->PlayerInfo()->UserId, item->UserId()) << "the player of that row";
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_CaptainInfoView)) << "the player's captain card";
  host.RunFor(0.5);
  Shot("scenario_captain_card");
  GameUIUtils::OnCloseWindow(WindowID::WindowID_CaptainInfoView);
  host.RunFor(0.3);

  // The row's view control: the player's profile with the mini airport.
  Tap(&firstRow->FindDeep("_ViewButton")->gameObject());
  ASSERT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_UserProfileView));
  auto* profile = GameUIUtils::GetWindowObject(WindowID::WindowID_UserProfileView)->GetComponent<UserProfileView>();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->ViewUserId(), item->UserId());
  ASSERT_TRUE(StepUntil([profile] { return profile->PlayerData().has_value(); })) << "the stub's record of that player";
  host.RunFor(0.5);
  Shot("scenario_profile");
}

}  // namespace
