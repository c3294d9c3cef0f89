// The leaderboard window, its rows and its friends' view on the shipped
// templates, art and texts, against a scripted backend. SKYPORT_RANK_SHOTS=<dir>
// saves a picture of the window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <cstdlib>

#include "EventBackendFixture.h"
#include "board/GameStateManager.h"
#include "foundation/debug/DebugManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetBounds.h"
#include "engine/ui/WrapList.h"
#include "engine/time/DeviceClock.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "platform/social/SocialSdk.h"
#include "social/EventManager.h"
#include "social/FriendsRankItem.h"
#include "social/RankItem.h"
#include "social/RankView.h"
#include "support/AnalyticsRecords.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "support/KeptShot.h"

namespace {

using engine::Json;
using platform::SocialSdk;
using Varkel::WindowID;

// Tests script a backend answer, let EventManager query and hold it, and then open the real
// window, which fills itself from what is held. The static helpers search the open window by name,
// so pointers they return are of use just while that window stays open.
class RankViewTest : public social_testing::EventBackendFixture {
 protected:
  RankViewTest() {
    EventLogger::Init("Group_0");
    SocialSdk::Init({.appId = "app"}, {}, {});
    SocialSdk::SetCurrentAccessToken(std::nullopt);
  }
  // The language source and the access token are static and outlive the fixture. They are reset
  // here as well because a failed ASSERT leaves a test before its own clean-up.
  ~RankViewTest() override {
    GameStateManager::SetUiLanguageSource(nullptr);
    SocialSdk::SetCurrentAccessToken(std::nullopt);
  }

  // The token runs out one hour after the device's local time, in seconds. The same expiry goes
  // into the token's text and into its own field.
  static void LogIn() {
    const std::int64_t local = engine::DeviceClock::Current().LocalMillis() / 1000 + 3600;
    SocialSdk::SetCurrentAccessToken(SocialSdk::AccessToken{"simfb:1042:" + std::to_string(local), local, "1042"});
  }
  // A board of `length` rows ("Pilot 1" ...), the player ranked `ownRank`
  // with a score of 7 K in the rows around the player.
  static Json Board(int length, int ownRank) {
    // A rank of 0 or one beyond length leaves the player out of the top rows. The player is then
    // found just in user_rank and nearby_list.
    Json top = Json::array();
    for (int i = 1; i <= length; ++i) {
      top.push_back({{"user_id", i == ownRank ? std::string(kUserId) : "cap_" + std::to_string(i)},
                     {"user_name", "Pilot " + std::to_string(i)},
                     {"rank", i},
                     {"score_number_part", "2.5"},
                     {"score_unit_part", "1"},
                     {"vip_user", i == 2 ? 1 : 0}});
    }
    // The player's score here is 7 while the top rows say 2.5, so a test can tell which list a
    // shown score came from.
    Json nearby = Json::array({{{"user_id", kUserId}, {"rank", ownRank}, {"score_number_part", "7"},
                                {"score_unit_part", "1"}}});
    return {{"top_list", top}, {"nearby_list", nearby}, {"total_player_count", length}, {"user_rank", ownRank}};
  }
  // The answer must be in place before the query runs, and the settle lets the reply arrive before
  // a window is opened on it.
  void HoldBoard(RankType type, const Json& board) {
    Answer("leader_board", board);
    EventManager::Instance().QueryLeaderboard("season", type);
    Settle(0.1);
  }
  void OpenBoard() {
    GameUIUtils::OnShowWindow(WindowID::WindowID_RankView);
    Settle(0.6);
  }
  // Null while the window is not open. Tests assert on this first, because several helpers below
  // use the result of Part without a check.
  static RankView* View() {
    engine::GameObject* window = GameUIUtils::GetWindowObject(WindowID::WindowID_RankView);
    return window != nullptr ? window->GetComponent<RankView>() : nullptr;
  }
  static engine::GameObject* Part(const std::string& name) { return InWindow(WindowID::WindowID_RankView, name); }
  // The friends' view has objects of the same names, such as _EmptyView and _PersonalRank, so the
  // search starts below _GlobalView to get the right one.
  static engine::GameObject* GlobalPart(const std::string& name) {
    engine::Transform* found = Part("_GlobalView")->transform().FindDeep(name);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  static std::string Text(engine::GameObject* object) {
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }
  // Like Text, this gives a marker for a missing object or component, so that a wrong name fails a
  // comparison instead of crashing.
  static std::string SpriteOf(engine::GameObject* object) {
    auto* sprite = object != nullptr ? object->GetComponent<engine::Sprite>() : nullptr;
    return sprite != nullptr ? sprite->SpriteName() : "<no sprite>";
  }
  static bool Shown(engine::GameObject* object) { return object != nullptr && object->ActiveInHierarchy(); }
  // Lists the table's row objects, not the rows of the board: a long board has fewer objects than
  // entries. After scrolling the objects have been reused, so read the rank from RankItem and not
  // from the position in this vector.
  static std::vector<engine::GameObject*> Rows(const char* table = "_RankTable") {
    std::vector<engine::GameObject*> rows;
    engine::Transform& at = Part(table)->transform();
    for (std::size_t i = 0; i < at.ChildCount(); ++i) rows.push_back(&at.GetChild(i)->gameObject());
    return rows;
  }
  // An object of the row named `row` (its list index).
  static engine::GameObject* RowPart(const char* row, const char* name) {
    // Null when no row object carries that index at the moment, for example after it was scrolled
    // away and refilled.
    engine::Transform* found = Part("_RankTable")->transform().Find(row);
    engine::Transform* part = found != nullptr ? found->FindDeep(name) : nullptr;
    return part != nullptr ? &part->gameObject() : nullptr;
  }
  // Expects the part to exist, as it takes its object without a check.
  static engine::GameObject* OwnRowPart(const std::string& name) {
    return &GlobalPart("_PersonalRank")->transform().FindDeep(name)->gameObject();
  }
  // 1 means that the pinned strip is fully visible, 0 that it gives way to the player's row in the
  // list.
  static float PinnedAlpha() { return GlobalPart("_PersonalRank")->GetComponent<engine::Panel>()->Alpha(); }
  static engine::ScrollView& Scroll(const char* name = "_ItemScrollView") {
    return *Part(name)->GetComponent<engine::ScrollView>();
  }
  // Moves the list so that row `index` (0-based) stands at the top.
  void ScrollTo(int index, const char* name = "_ItemScrollView") {
    engine::ScrollView& scroll = Scroll(name);
    // Starting from the top makes index absolute, whatever an earlier step scrolled. ScrollTo(19)
    // then moves 19 * 150 = 2850 units and brings rank 20 to the top.
    scroll.ResetPosition();
    // A row's height at a time, as a finger moves: the wrap list moves each
    // row once per move.
    for (int i = 0; i < index; ++i) scroll.MoveRelative({0.0f, 150.0f});
    Settle(0.05);
  }
  static std::shared_ptr<EventOutputModel> Event(const char* status, std::int64_t deadlineIn) {
    auto event = std::make_shared<EventOutputModel>();
    event->EventId = "season";
    event->Status = status;
    // Counted from the fixed kNow, not from the game's clock at the time of the call.
    event->DeadlineTimestamp = kNow + deadlineIn;
    // The first entry rewards rank 1 with 500, the second ranks 2 to 10 with 100. Ranks beyond 10
    // get nothing.
    event->RewardList = {{1, 1, {{"diamond", "500"}}}, {10, 2, {{"diamond", "100"}}}};
    return event;
  }
  void Shot(const std::string& name) {
    testing_support::KeepShot(Host().runtime(), "SKYPORT_RANK_SHOTS", name);
  }

};

TEST_F(RankViewTest, RowObjectsRecyclingClipAndPinnedPlaceFollowTheListTheRankTheLoginAndTheLanguage) {
  struct Case {
    const char* name;
    int length;
    int ownRank;
    bool loggedIn;
    bool chinese;
    std::size_t rowObjects;
    bool recycle;
    int minIndex;
    float clipHeight;
    float pinnedY;
    bool prompt;
  };
  // Being logged in or using Chinese removes the login prompt. The list then grows from 900 to
  // 1050, exactly one row of 150, so nine row objects fit instead of eight and the pinned strip
  // moves down. The lowest index follows the same rule as RankListRules::PlanRows: rank 47 is
  // beyond 49 + 3 - 8 = 44, and with nine rows rank 44 is beyond 43, so both cases lose the spacer
  // row and end at -48.
  for (const Case& c : {
           Case{"short", 5, 3, false, false, 5, false, 0, 900, -204, true},
           Case{"long", 49, 20, false, false, 8, true, -49, 900, -204, true},
           Case{"near the end", 49, 47, false, false, 8, true, -48, 900, -204, true},
           Case{"logged in", 49, 20, true, false, 9, true, -49, 1050, -268, false},
           Case{"chinese", 49, 44, false, true, 9, true, -48, 1050, -268, false},
       }) {
    SCOPED_TRACE(c.name);
    if (c.loggedIn) LogIn();
    if (c.chinese) GameStateManager::SetUiLanguageSource([] { return std::string("Chinese"); });
    HoldBoard(RankType::Permanent, Board(c.length, c.ownRank));
    OpenBoard();
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(Rows().size(), c.rowObjects);
    auto* wrap = Part("_RankTable")->GetComponent<engine::WrapList>();
    EXPECT_EQ(wrap->Enabled(), c.recycle);
    EXPECT_EQ(wrap->MinIndex(), c.minIndex);
    EXPECT_EQ(wrap->MaxIndex(), 0);
    // Nine rows fit without the login prompt and eight with it. Dragging is disabled just for a
    // list shorter than that.
    EXPECT_EQ(Scroll().DisableDragIfFits(), c.length < (c.loggedIn || c.chinese ? 9 : 8));
    EXPECT_FLOAT_EQ(Part("_ItemScrollView")->GetComponent<engine::Panel>()->BaseClipRegion().Height(), c.clipHeight);
    EXPECT_FLOAT_EQ(GlobalPart("_PersonalRank")->transform().LocalPosition().y, c.pinnedY);
    EXPECT_EQ(Shown(Part("_FaceBookBottom")), c.prompt);
    // Rows are named by their list index, so "0" is the row of rank 1.
    EXPECT_EQ(Text(RowPart("0", "_NameLabel")),
              "Pilot 1");
    if (std::string(c.name) == "long") Shot("rank_view_main");
    GameUIUtils::OnCloseAllWindows();
    Settle(0.1);
    // The next case may need to be logged out and in the default language, so both are undone
    // after each round.
    SocialSdk::SetCurrentAccessToken(std::nullopt);
    GameStateManager::SetUiLanguageSource(nullptr);
  }
}

// At rest the list shows whole rows: none peeks out between the last whole
// row and the own-rank strip, with the login prompt and without it.
TEST_F(RankViewTest, AtRestTheListShowsWholeRowsAboveTheOwnRankStrip) {
  for (const bool loggedIn : {false, true}) {
    SCOPED_TRACE(loggedIn ? "logged in" : "with the login prompt");
    if (loggedIn) LogIn();
    HoldBoard(RankType::Permanent, Board(49, 20));
    OpenBoard();
    ASSERT_NE(View(), nullptr);
    Host().RunFor(1.0);
    engine::GameObject* scroll = Part("_ItemScrollView");
    const engine::Rect clip = scroll->GetComponent<engine::Panel>()->FinalClipRegion();
    // The clip edges and the row edges below are both turned into world coordinates, since the
    // scroll view and the row backgrounds have different local ones.
    const float clipTop = scroll->transform().TransformPoint({0.0f, clip.yMax}).y;
    const float clipBottom = scroll->transform().TransformPoint({0.0f, clip.yMin}).y;
    // Half a unit of the window's layout, in the world's units.
    const float slack = 0.5f * std::fabs(scroll->transform().TransformPoint({0.0f, 1.0f}).y -
                                         scroll->transform().TransformPoint({0.0f, 0.0f}).y);
    int whole = 0;
    for (engine::GameObject* row : Rows()) {
      auto* bg = row->transform().FindDeep("_Bg")->gameObject().GetComponent<engine::Widget>();
      const float top = bg->transform().TransformPoint({0.0f, bg->LocalRect().yMax}).y;
      const float bottom = bg->transform().TransformPoint({0.0f, bg->LocalRect().yMin}).y;
      // A row has to lie fully between the clip edges or fully beyond one of them. One that is
      // neither is cut by an edge, which is what the test forbids.
      const bool inside = top <= clipTop + slack && bottom >= clipBottom - slack;
      const bool outside = bottom >= clipTop - slack || top <= clipBottom + slack;
      EXPECT_TRUE(inside || outside) << "row " << row->Name() << " from " << top << " to " << bottom
                                     << " in a list from " << clipTop << " to " << clipBottom;
      if (inside) ++whole;
    }
    // Without this the loop would also pass with no rows at all, or with every row outside the
    // list.
    EXPECT_GE(whole, 6);
    GameUIUtils::OnCloseWindow(WindowID::WindowID_RankView);
    Host().RunFor(1.0);
  }
}

TEST_F(RankViewTest, ScrolledRowsAreRefilledFromTheirRealIndexAndThePinnedRowFadesAroundTheOwnRow) {
  HoldBoard(RankType::Permanent, Board(49, 20));
  OpenBoard();
  ASSERT_NE(View(), nullptr);
  EXPECT_FLOAT_EQ(PinnedAlpha(), 1.0f) << "the own row is far below";

  ScrollTo(19);
  EXPECT_FLOAT_EQ(PinnedAlpha(), 0.0f) << "the own row at the top of the list";
  bool ownRowShown = false;
  for (engine::GameObject* row : Rows()) {
    auto* item = row->GetComponent<RankItem>();
    ASSERT_NE(item, nullptr);
    // The name is the list index and ranks start at 1, so the row of rank 20 must be called "19".
    EXPECT_EQ(row->Name(), std::to_string(item->Rank() - 1)) << "rows are named by their list index";
    // Rank and user id are checked together: the reused object must carry the data of the player's
    // entry and not just a new number.
    ownRowShown |= item->Rank() == 20 && item->UserId() == kUserId;
  }
  EXPECT_TRUE(ownRowShown) << "row 19 was refilled with the player";

  // 75 is half of a row's 150, so the own row stands 75 above the top and the alpha becomes 75 /
  // 150.
  Scroll().MoveRelative({0.0f, 75.0f});
  Settle(0.05);
  EXPECT_NEAR(PinnedAlpha(), 0.5f, 0.01f) << "half a row above the top";

  // Together with the 19.5 rows already scrolled this asks for 49.5 rows, more than the list has.
  // The row of rank 49 must still be loaded at the end.
  for (int i = 0; i < 30; ++i) Scroll().MoveRelative({0.0f, 150.0f});
  Settle(0.05);
  bool lastShown = false;
  for (engine::GameObject* row : Rows()) lastShown |= row->GetComponent<RankItem>()->Rank() == 49;
  EXPECT_TRUE(lastShown) << "the end of the list is reached";
}

TEST_F(RankViewTest, TheOwnRowShowsScoreMedalDiamondAndRewardAndARankOfZeroAsNoRank) {
  EventManager::Instance().HoldEventForTesting(RankType::Permanent, Event("ongoing", 3600));
  struct Case {
    int rank;
    const char* text;
    bool medal;
    const char* diamond;
    bool reward;
    const char* rewardText;
  };
  // Ranks 2 and 7 fall into the reward range of 2 to 10, while 30 and 0 fall outside. Rank 7 also
  // shows that a reward does not bring a medal with it.
  for (const Case& c : {Case{2, "2", true, "diamond_2", true, "100"}, Case{7, "7", false, "diamond", true, "100"},
                        Case{30, "30", false, "diamond", false, ""}, Case{0, "--", false, "diamond", false, ""}}) {
    SCOPED_TRACE(c.rank);
    // The board has 12 rows, so for ranks 30 and 0 the own row cannot be filled from a row of the
    // top list.
    HoldBoard(RankType::Permanent, Board(12, c.rank));
    OpenBoard();
    EXPECT_EQ(Text(Part("_CurrentRank")), c.text);
    EXPECT_EQ(Shown(Part("_MyRankPosSprite")), c.medal);
    // Medal and number take turns: where the medal shows, the label must be hidden, and the other
    // way round.
    EXPECT_EQ(Shown(Part("_MyRankPosLabel")), !c.medal);
    if (c.medal) {
      EXPECT_EQ(SpriteOf(Part("_MyRankPosSprite")), "medal_" + std::to_string(c.rank));
    } else {
      EXPECT_EQ(Text(Part("_MyRankPosLabel")), c.text);
    }
    EXPECT_EQ(SpriteOf(OwnRowPart("_DiamondPic")), c.diamond);
    EXPECT_EQ(Shown(OwnRowPart("_Reward")), c.reward);
    if (c.reward) {
      EXPECT_EQ(Text(Part("_DiamondReward")), c.rewardText);
    }
    // 7 with unit 1 reads as 7,000. Taking the score from the top rows would give 2,500 for ranks
    // 2 and 7.
    EXPECT_EQ(Text(Part("_MyStarLabel")), "7,000") << "the score of the row around the player at that rank";
    if (c.rank == 0) {
      // Even at the very top, where row 1 is in view, a player without a rank has no row that
      // could replace the pinned one.
      ScrollTo(0);
      EXPECT_FLOAT_EQ(PinnedAlpha(), 1.0f) << "no rank: no fade";
    }
    GameUIUtils::OnCloseAllWindows();
    Settle(0.1);
  }
}

TEST_F(RankViewTest, RowsShowMedalsRewardsAndOtherPlayersNamesAsPlainText) {
  EventManager::Instance().HoldEventForTesting(RankType::Permanent, Event("ongoing", 3600));
  Json board = Board(6, 5);
  // Index 1 is rank 2. The name looks like colour markup, and the label must show it letter by
  // letter with markup switched off, or a player could colour the text of the row.
  board["top_list"][1]["user_name"] = "[FF0000]Red[-]";
  board["top_list"][2]["user_name"] = "";
  // With an empty name the row makes one from the user id, so cap_3 is expected as Captain_3.
  board["top_list"][2]["user_id"] = "cap_3";
  HoldBoard(RankType::Permanent, board);
  OpenBoard();
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  // Takes the object without a check, so the name has to exist in the row.
  auto part = [](engine::GameObject* row, const char* name) { return &row->transform().FindDeep(name)->gameObject(); };
  EXPECT_TRUE(Shown(part(rows[0], "_MedalPic")));
  EXPECT_FALSE(Shown(part(rows[0], "_RankLabel")));
  EXPECT_EQ(SpriteOf(part(rows[0], "_MedalPic")), "medal_1");
  // Rank 1 earns 500. The list rows put an x before the amount, which the own row's _DiamondReward
  // does not.
  EXPECT_EQ(Text(part(rows[0], "_RewardLabel")), "x500");
  EXPECT_EQ(Text(part(rows[3], "_RankLabel")), "4");
  EXPECT_EQ(Text(part(rows[1], "_NameLabel")), "[FF0000]Red[-]");
  EXPECT_FALSE(part(rows[1], "_NameLabel")->GetComponent<engine::Label>()->MarkupEnabled());
  EXPECT_EQ(Text(part(rows[2], "_NameLabel")), "Captain_3") << "no name: the captain id";
  // Board marks the player of rank 2 as VIP, which is the row at index 1.
  EXPECT_TRUE(Shown(part(rows[1], "_VipFrame")));
  EXPECT_FALSE(Shown(part(rows[0], "_VipFrame")));
  // The player holds rank 5, so the row at index 4 has the background for the own row and its
  // neighbour the ordinary one.
  EXPECT_EQ(SpriteOf(part(rows[4], "_Bg")), RankItem::MY_RANK_NAME);
  EXPECT_EQ(SpriteOf(part(rows[3], "_Bg")), RankItem::RANK_NAME);
  // 2.5 with unit 1 is 2,500.
  EXPECT_EQ(Text(part(rows[0], "_StarLabel")), "2,500");
}

TEST_F(RankViewTest, NoBoardShowsTheEmptyViewAlsoAfterALoginAndTheTestSwitchShowsTheTestBoard) {
  // No board was queried before, so the window has nothing to show and reports rank -1.
  OpenBoard();
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(Shown(GlobalPart("_EmptyView")));
  EXPECT_FALSE(Shown(Part("_ContentView")));
  EXPECT_EQ(View()->Rank(), -1);
  // A login makes no board appear by itself. The check follows at once, so the empty view must
  // hold right after the notification was handled.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);
  EXPECT_TRUE(Shown(GlobalPart("_EmptyView")));
  GameUIUtils::OnCloseAllWindows();
  Settle(0.1);

  DebugManager::Instance().SetIsDebug(true);
  DebugManager::Instance().SetConfig(static_cast<int>(DebugName::isUseTestRankData_11), true);
  OpenBoard();
  // The window has already been filled by now, so debug mode can go off again. DebugManager is a
  // singleton, and leaving it on would reach into later tests.
  DebugManager::Instance().SetIsDebug(false);
  ASSERT_NE(View(), nullptr);
#if GAME_DEV_TOOLS
  // The test board puts the player at rank 20 and is longer than the list: nobody is logged in, so
  // eight row objects stand for it.
  EXPECT_EQ(View()->Rank(), 20);
  EXPECT_EQ(Rows().size(), 8u);
  EXPECT_EQ(Text(RowPart("0", "_NameLabel")), "name 1");
  EXPECT_EQ(Text(Part("_MyStarLabel")), "0");
#else
  EXPECT_TRUE(Shown(GlobalPart("_EmptyView"))) << "no test switches without developer tools";
#endif
}

TEST_F(RankViewTest, TheOwnRowsCoinStandsBesideItsScoreOnTheMainAndTheEventBoards) {
  for (const char* scene : {"MainScene", "WarEventScene", "SpaceEventScene"}) {
    SCOPED_TRACE(scene);
    EnterScene(scene);
    // The main scene shows the permanent board and the two event scenes the timed one, so event
    // and board have to be held under the matching type.
    const RankType type = std::string(scene) == "MainScene" ? RankType::Permanent : RankType::Timed;
    EventManager::Instance().HoldEventForTesting(type, Event("ongoing", 3600));
    // Rank 40 lies beyond the 12 rows, so the player appears in the pinned strip alone.
    HoldBoard(type, Board(12, 40));
    OpenBoard();
    engine::GameObject* row = GlobalPart("_PersonalRank");
    // Both bounds are measured in the space of the same row, which makes their edges comparable.
    const auto coin = engine::WidgetBounds::Of(*OwnRowPart("_GoldSprite"), row->transform());
    const auto score = engine::WidgetBounds::Of(*Part("_MyStarLabel"), row->transform());
    ASSERT_TRUE(coin.has_value() && score.has_value());
    // Touching edges are allowed, overlapping ones are not.
    EXPECT_LE(coin->xMax, score->xMin) << "the coin covers the score";
    // The two height ranges must overlap, which means that coin and score share a line even when
    // their sizes differ.
    EXPECT_TRUE(coin->yMin < score->yMax && score->yMin < coin->yMax) << "the coin on the score's line";
    GameUIUtils::OnCloseAllWindows();
    Settle(0.1);
  }
}

TEST_F(RankViewTest, TheEventBoardsWindowCountsDownAndClosesAtTheEndOrAtOnceWhenTheEventIsOver) {
  EnterScene("WarEventScene");
  LevelManager::Instance().GetCurrentLevel();
  // 3661 seconds are one hour, one minute and one second. The window takes a second off as it
  // opens, so the first text is 01:01:00.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("ongoing", 3661));
  HoldBoard(RankType::Timed, Board(12, 4));
  GameUIUtils::OnShowWindow(WindowID::WindowID_RankView);
  Settle(0.05);
  EXPECT_EQ(Text(Part("_CountLabel")), "01:01:00") << "one second is taken at once";
  EXPECT_TRUE(Shown(Part("_TimeBg")));
  EXPECT_FALSE(Shown(Part("_FinishSpr")));
  Settle(1.0);
  EXPECT_EQ(Text(Part("_CountLabel")), "01:00:59");
  Shot("rank_view_war");
  GameUIUtils::OnCloseAllWindows();
  Settle(0.1);

  auto ending = Event("ongoing", 0);
  // Replaces the deadline from Event, which counts from kNow, by one exactly two seconds ahead of
  // the game's clock. The label then shows 1 on opening and 0 a second later, and the window
  // closes one second after that.
  ending->DeadlineTimestamp = GameStateManager::Instance().CurrentUTCTimeSeconds() + 2;
  EventManager::Instance().HoldEventForTesting(RankType::Timed, ending);
  GameUIUtils::OnShowWindow(WindowID::WindowID_RankView);
  Settle(0.05);
  EXPECT_EQ(Text(Part("_CountLabel")), "00:00:01");
  Settle(1.0);
  EXPECT_EQ(Text(Part("_CountLabel")), "00:00:00");
  Settle(1.0);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_RankView)) << "closed at the end";

  // The status and the passed deadline both say that the event is over, so the window must not
  // stay open for a countdown.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("finished", -10));
  GameUIUtils::OnShowWindow(WindowID::WindowID_RankView);
  Settle(0.5);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_RankView)) << "a finished event closes the window at once";
}

TEST_F(RankViewTest, TheEntryAnalyticsAreSentOncePerOpeningWithTheScenesEvents) {
  const auto countIn = [](const std::deque<LoggedEvent>& events, const std::string& event, const std::string& value) {
    int n = 0;
    for (const auto& logged : events) n += logged.event == event && logged.parameterValue == value;
    return n;
  };
  // This has to be a copy. A reference would grow with the records, and the differences taken in
  // count would then be zero.
  const std::deque<LoggedEvent> before = testing_support::StatisticsEvents();
  const auto count = [&](const std::string& event, const std::string& value) {
    return countIn(testing_support::StatisticsEvents(), event, value) - countIn(before, event, value);
  };
  // 7259 seconds are two whole hours and 59 seconds. The main board must still log no
  // endtime_leaderboard, although an event with time left is held.
  EventManager::Instance().HoldEventForTesting(RankType::Permanent, Event("ongoing", 7200 + 59));
  HoldBoard(RankType::Permanent, Board(5, 3));
  OpenBoard();
  EXPECT_EQ(count("new_lose_funnel", "first_enter_leaderboard"), 1);
  // The value is the number of the opening, so a first entry logs "1".
  EXPECT_EQ(count("enter_leaderboard_funnel", "1"), 1);
  EXPECT_EQ(count("enter_permanent_leaderboard", "1"), 1);
  EXPECT_EQ(count("endtime_leaderboard", "2"), 0) << "not on the main board";
  // A new board while it shows rebuilds it behind the loading window, without a new entry.
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_LEADERBOARD_UPDATE);
  // The loading window is caught shortly after the update, then the longer settle lets the rebuild
  // finish and close it.
  Settle(0.05);
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_LoadingView));
  Settle(1.5);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_LoadingView));
  // Both values are added so that a wrongly logged second entry shows up whether it was numbered
  // "1" or "2".
  EXPECT_EQ(count("enter_leaderboard_funnel", "1") + count("enter_leaderboard_funnel", "2"), 1);
  GameUIUtils::OnCloseAllWindows();
  Settle(0.1);

  EnterScene("SpaceEventScene");
  LevelManager::Instance().GetCurrentLevel();
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("ongoing", 7200 + 59));
  OpenBoard();
  // The entry count starts again at 1 in the new scene, so the first-entry event is logged a
  // second time in total.
  EXPECT_EQ(count("new_lose_funnel", "first_enter_leaderboard"), 2) << "the count is the scene's own";
  EXPECT_EQ(count("enter_space_leaderboard", "1"), 1);
  // 7259 / 3600 rounds down to 2, and the remaining 59 seconds do not count.
  EXPECT_EQ(count("endtime_leaderboard", "2"), 1) << "two whole hours left";
  GameUIUtils::OnCloseAllWindows();
  Settle(0.1);

  // The status is "waiting", as a finished event would close the window at once. This is the
  // scene's second opening, so the general funnel logs "2", while the scene's own event is left
  // out because the deadline has passed.
  EventManager::Instance().HoldEventForTesting(RankType::Timed, Event("waiting", -5));
  OpenBoard();
  EXPECT_EQ(count("enter_space_leaderboard", "2"), 0) << "an event past its deadline logs no scene event";
  EXPECT_EQ(count("enter_leaderboard_funnel", "2"), 1);
}

TEST_F(RankViewTest, TheTabBarIsHiddenAndItsHandlersSwitchViewsWithTheirLook) {
  HoldBoard(RankType::Permanent, Board(5, 3));
  OpenBoard();
  EXPECT_FALSE(Shown(Part("_PagingView")));
  EXPECT_TRUE(Shown(Part("_CompeteInfo")));
  EXPECT_FLOAT_EQ(Part("_CardBg")->transform().LocalPosition().y, 530.0f);
  // The tab bar is hidden and cannot be tapped, so the handlers are called directly. Each switch
  // must turn one view on and the other off, and swap the button sprites with them.
  View()->OnClickFriendsBtn();
  EXPECT_TRUE(Part("_FriendsView")->ActiveSelf());
  EXPECT_FALSE(Part("_GlobalView")->ActiveSelf());
  EXPECT_EQ(SpriteOf(Part("_FriendsBtn")), RankView::BTN_ON_NAME);
  EXPECT_EQ(SpriteOf(Part("_GlobalBtn")), RankView::BTN_OFF_NAME);
  View()->OnClickGlobalBtn();
  EXPECT_TRUE(Part("_GlobalView")->ActiveSelf());
  EXPECT_FALSE(Part("_FriendsView")->ActiveSelf());
  EXPECT_EQ(SpriteOf(Part("_GlobalBtn")), RankView::BTN_ON_NAME);
}

TEST_F(RankViewTest, ARowsInfoControlWithoutAHeldEventOpensTheLoadingWindowAndItClosesWithTheToast) {
  HoldBoard(RankType::Permanent, Board(5, 3));
  OpenBoard();
  auto* item = Rows()[0]->GetComponent<RankItem>();
  item->OnClickCaptainInfoBtn();
  // No event is held, so the request ends quickly. After 0.3 seconds just the end state is
  // checked: the loading window is gone and the toast is up.
  Settle(0.3);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_LoadingView));
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_ToastView));
}

// The friends' view, shown through its tab handler (the window keeps the tab
// bar hidden).
class FriendsRankTest : public RankViewTest {
 protected:
  // Unlike Board, this list has no user_rank, so the panel must find the player by user id among
  // the rows. An ownRank of 0 matches no row and gives a list without the player. ownScore may be
  // text that is not a number.
  static Json Friends(int length, int ownRank, const char* ownScore = "3") {
    Json rows = Json::array();
    for (int i = 1; i <= length; ++i) {
      const bool own = i == ownRank;
      rows.push_back({{"user_id", own ? std::string(kUserId) : "fb_" + std::to_string(i)},
                      {"user_name", "Friend " + std::to_string(i)},
                      {"rank", i},
                      {"score_number_part", own ? ownScore : "1"},
                      {"score_unit_part", "1"}});
    }
    return {{"friends_list", rows}};
  }
  void HoldFriends(const Json& list) {
    Answer("facebook_friends_leader_board", list);
    EventManager::Instance().QueryFBLeaderboard("season");
    Settle(0.1);
  }
  // The friends' view is switched on by the handler, and the settle after it lets the rows be
  // built before they are read.
  FriendsRankItem* OpenFriends() {
    OpenBoard();
    View()->OnClickFriendsBtn();
    Settle(0.1);
    return Part("_FriendsView")->GetComponent<FriendsRankItem>();
  }
  // The counterpart of GlobalPart: it searches below _FriendsView, because the global view has
  // parts of the same names.
  static engine::GameObject* FriendsPart(const std::string& name) {
    engine::Transform* found = Part("_FriendsView")->transform().FindDeep(name);
    return found != nullptr ? &found->gameObject() : nullptr;
  }
};

TEST_F(FriendsRankTest, NotLoggedInNoListAndAListShowTheirThreeViews) {
  // No token is set yet, so the panel shows its empty view and neither the list nor the own row.
  OpenFriends();
  EXPECT_TRUE(Shown(FriendsPart("_EmptyView")));
  EXPECT_FALSE(Shown(FriendsPart("_FriendsScrollView")));
  EXPECT_FALSE(Shown(FriendsPart("_PersonalRank")));
  GameUIUtils::OnCloseAllWindows();
  Settle(0.1);

  // Now there is a login but no friends' list has been held, which must show the network error
  // instead of the empty view.
  LogIn();
  OpenFriends();
  EXPECT_TRUE(Shown(FriendsPart("_NetWorkError")));
  EXPECT_FALSE(Shown(FriendsPart("_EmptyView")));
  EXPECT_FALSE(Shown(FriendsPart("_FriendsScrollView")));
  GameUIUtils::OnCloseAllWindows();
  Settle(0.1);

  // The only row is the player's own. The list shows it, and the hint about missing friends
  // appears beside it.
  HoldFriends(Friends(1, 1));
  FriendsRankItem* panel = OpenFriends();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(FriendsPart("_FriendsScrollView")));
  EXPECT_TRUE(Shown(FriendsPart("_NoFriendView"))) << "only the player";
  EXPECT_EQ(Rows("_FriendsTable").size(), 1u);
  Settle(0.1);
  EXPECT_FLOAT_EQ(FriendsPart("_PersonalRank")->GetComponent<engine::Panel>()->Alpha(), 0.0f)
      << "the own row shows in the list";
  EXPECT_TRUE(panel->IsInTop3());
  Shot("rank_view_friends");
}

TEST_F(FriendsRankTest, RowObjectsRecyclingOwnRowAndScoresFollowTheList) {
  LogIn();
  struct Case {
    int length;
    int ownRank;
    const char* ownScore;
    std::size_t rowObjects;
    bool recycle;
    bool medal;
    const char* scoreText;
  };
  // Logged in, nine rows fit, so 9 is the longest list without recycling and 10 the shortest with
  // it. The score "bad" cannot be read and becomes 0, while 3 with unit 1 gives 3,000. The cases
  // with own rank 0 have no row of the player.
  for (const Case& c : {Case{0, 0, "3", 0, false, false, ""}, Case{9, 2, "3", 9, false, true, "3,000"},
                        Case{10, 5, "bad", 9, true, false, "0"}, Case{4, 0, "3", 4, false, false, ""}}) {
    SCOPED_TRACE(testing::Message() << c.length << " rows, own rank " << c.ownRank);
    HoldFriends(Friends(c.length, c.ownRank, c.ownScore));
    FriendsRankItem* panel = OpenFriends();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Rows("_FriendsTable").size(), c.rowObjects);
    auto* wrap = Part("_FriendsTable")->GetComponent<engine::WrapList>();
    EXPECT_EQ(wrap->Enabled(), c.recycle);
    EXPECT_EQ(Scroll("_FriendsScrollView").DisableDragIfFits(), c.length < 9);
    // Lists of zero and of one row both count as having no friends, as the single row may be the
    // player's own.
    EXPECT_EQ(Shown(FriendsPart("_NoFriendView")), c.length <= 1);
    if (c.ownRank > 0) {
      EXPECT_EQ(panel->SelfRank(), c.ownRank);
      EXPECT_EQ(Shown(FriendsPart("_PersonalRankSprite")), c.medal);
      EXPECT_EQ(Shown(FriendsPart("_PersonalRankLabel")), !c.medal);
      EXPECT_EQ(Text(FriendsPart("_PersonalMoneyNumLabel")), c.scoreText);
    } else {
      EXPECT_EQ(panel->SelfRank(), -1) << "no own row: nothing to fade";
    }
    if (c.recycle) {
      // Five rows are more than a list of ten can scroll with nine in view, so this reaches the
      // end, where a reused object must have been filled with rank 10.
      ScrollTo(5, "_FriendsScrollView");
      bool lastShown = false;
      for (engine::GameObject* row : Rows("_FriendsTable")) {
        auto* item = row->GetComponent<RankItem>();
        lastShown |= item->Rank() == 10;
        // Friends' rows use the same RankItem as the global board, so a reused row must keep its
        // reward hidden too.
        EXPECT_FALSE(Shown(&row->transform().FindDeep("_Reward")->gameObject())) << "no rewards on friends' rows";
      }
      EXPECT_TRUE(lastShown);
    }
    // The window fills itself on opening, so it is closed before the next case holds another list.
    GameUIUtils::OnCloseAllWindows();
    Settle(0.1);
  }
}

}  // namespace
