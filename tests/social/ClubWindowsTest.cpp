/*
 * Drives the club windows through taps, drags and notifications, and checks what their lists show.
 * Most tests first replace the club and member files with small JSON texts and open the list
 * afterwards, since the content has to be in place when the window reads it. From the list a
 * club's card opens, and joining swaps the list for the view of the player's own club until the
 * player leaves. The helpers look parts up by name and pass null along, so a missing part fails a
 * comparison instead of crashing it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "SocialWindowFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetBounds.h"
#include "engine/ui/WrapList.h"
#include "social/ClubController.h"
#include "social/ClubInfoView.h"
#include "social/ClubModel.h"
#include "social/ClubUserController.h"
#include "social/ClubView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastConst.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "social/ClubView.h"
#include "support/KeptShot.h"
#include "support/WidgetRects.h"

namespace {
using Varkel::WindowID;

// Builds the member file for a club of any size. Member i is called "Pilot i" and has level 40 -
// i, so the order in the file is also the order by level. The club header stays the same whatever
// the count.
std::string Members(int count) {
  std::string members;
  for (int i = 1; i <= count; ++i) {
    if (!members.empty()) members += ",";
    members += R"({"user_id": "u)" + std::to_string(i) + R"(", "user_name": "Pilot )" + std::to_string(i) +
               R"(", "level": )" + std::to_string(40 - i) + "}";
  }
  return R"({"club": {"club_name": "Any", "player_count": 3}, "members": [)" + members + "]}";
}

// With a limit of 5, the first club has one place left and the second is full.
const char* kTwoClubs = R"({"max_player_count": 5, "club_list": [
  {"club_name": "Open Skies", "club_id": "c1", "player_count": 4, "img_id": 3},
  {"club_name": "Packed Hangar", "club_id": "c2", "player_count": 5, "img_id": 7}]})";

// Common base of the plain tests and of the parameterised member list tests.
class ClubWindowsTest : public social_testing::SocialWindowFixture {
 protected:
  void UseClubs(int members = 3) { UseConfig({{"club.json", kTwoClubs}, {"clubInfo.json", Members(members)}}); }

  // Gives null when the window has no table or the index is past its last row, so asking for row 1
  // also tells whether two rows exist.
  static engine::GameObject* ClubRow(int index) {
    engine::GameObject* table = InWindow(WindowID::WindowID_ClubView, "ClubTable");
    return table != nullptr && index < static_cast<int>(table->transform().ChildCount())
               ? &table->transform().GetChild(static_cast<std::size_t>(index))->gameObject()
               : nullptr;
  }
  // Accepts a null root, which allows calls such as Below(ClubRow(0), ...) without a check in
  // between.
  static engine::GameObject* Below(engine::GameObject* root, const char* name) {
    engine::Transform* found = root != nullptr ? root->transform().FindDeep(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  // A missing object or component yields an empty name, which no expected sprite name equals.
  static std::string SpriteOf(engine::GameObject* object) {
    return object != nullptr && object->GetComponent<engine::Sprite>() != nullptr
               ? object->GetComponent<engine::Sprite>()->SpriteName()
               : "";
  }
  static std::string TextOf(engine::GameObject* object) {
    return object != nullptr && object->GetComponent<engine::Label>() != nullptr
               ? object->GetComponent<engine::Label>()->Text()
               : "";
  }
  // Sends the join command itself and skips the card and its button. The payload must hold a
  // ClubModel by value, as std::any matches the exact type. One frame passes so that the view can
  // react.
  void Join(const ClubModel& club) {
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_JOIN_CLUB, std::vector<std::any>{club});
    Host().Step();
  }
};

// Uses the shipped files, as no replacement is set. The counts are lower bounds, so adding clubs
// or members does not break the test.
TEST_F(ClubWindowsTest, ShippedAssetsLoadByTheirNames) {
  ClubController clubs;
  EXPECT_GT(ClubController::MaxPlayerCount(), 0);
  EXPECT_GE(clubs.ClubModelList().size(), 10u);
  ClubUserController members;
  EXPECT_GE(members.ClubUserModelList().size(), 8u);
  EXPECT_FALSE(members.CurrentClubModel().club_name.empty());
}

TEST_F(ClubWindowsTest, OnlyClubsBelowTheLimitOpenTheirCardTheFullOneShowsItsToast) {
  UseClubs();
  Open(WindowID::WindowID_ClubView);
  ASSERT_NE(ClubRow(1), nullptr);
  EXPECT_EQ(TextOf(Below(ClubRow(0), "ClubUserNum")), "4/5");
  EXPECT_EQ(SpriteOf(Below(ClubRow(0), "JoinButton")), "Club/join_btn");
  EXPECT_EQ(SpriteOf(Below(ClubRow(1), "JoinButton")), "Club/join_btn_n");
  EXPECT_EQ(SpriteOf(Below(ClubRow(1), "ClubIcon")), "Icons/7");

  // The full club is tapped first, while no card has been opened yet, so the check that no card is
  // shown cannot be confused by an earlier one.
  TapObject(Below(ClubRow(1), "JoinButton"));
  Host().RunFor(0.2);
  EXPECT_TRUE(IsOnScreen(WindowID::WindowID_ToastView));
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_ClubInfoView));

  TapObject(Below(ClubRow(0), "JoinButton"));
  Host().RunFor(1.0);
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_ClubInfoView));
  // The name comes from the tapped row's club; the member file calls its club "Any".
  EXPECT_EQ(TextOf(InWindow(WindowID::WindowID_ClubInfoView, "ClubName")), "Open Skies");
  EXPECT_TRUE(InWindow(WindowID::WindowID_ClubInfoView, "JoinLabel")->ActiveSelf());
  EXPECT_EQ(SpriteOf(InWindow(WindowID::WindowID_ClubInfoView, "JoinButton")), "Club/join_btn");
}

// How many members the file holds, how many row objects that should make, and whether the wrap
// list should be switched on to reuse them.
struct MemberCase {
  int members;
  int rows;
  bool recycles;
};

class ClubMemberRowsTest : public ClubWindowsTest, public testing::WithParamInterface<MemberCase> {};

TEST_P(ClubMemberRowsTest, AtMostSevenRowsAreMadeAndLongerListsRecycleThem) {
  UseClubs(GetParam().members);
  Open(WindowID::WindowID_ClubView);
  TapObject(Below(ClubRow(0), "JoinButton"));
  Host().RunFor(1.0);
  engine::GameObject* table = InWindow(WindowID::WindowID_ClubInfoView, "UserTable");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(static_cast<int>(table->transform().ChildCount()), GetParam().rows);
  auto* wrap = table->GetComponent<engine::WrapList>();
  EXPECT_EQ(wrap->Enabled(), GetParam().recycles);
  engine::GameObject* first = &table->transform().GetChild(0)->gameObject();
  // The first place is marked by an icon in place of a number, so its rank label is hidden.
  EXPECT_TRUE(Below(first, "UserRank")->ActiveSelf());
  EXPECT_FALSE(Below(first, "RankLabel")->ActiveSelf());
  EXPECT_EQ(SpriteOf(Below(first, "UserRank")), "Club/member_rank_icon_1");
  // Recycled or not, the first row stands whole inside the list's clip, at its top.
  engine::GameObject* scroll = InWindow(WindowID::WindowID_ClubInfoView, "UserScroll");
  // The row is measured in the scroll object's space, the same space as its clip, so the edges can
  // be compared directly.
  const auto row = engine::WidgetBounds::Of(*first, scroll->transform());
  ASSERT_TRUE(row.has_value());
  const engine::Rect clip = scroll->GetComponent<engine::Panel>()->BaseClipRegion();
  EXPECT_GE(row->xMin, clip.xMin);
  EXPECT_LE(row->xMax, clip.xMax);
  EXPECT_LE(row->yMax, clip.yMax);
  // The row's foot lies less than two row heights below the clip's top, so the gap above the row
  // is smaller than one row.
  EXPECT_GT(row->yMin, clip.yMax - 2.0f * row->Height()) << "the first row at the list's top";
  if (!GetParam().recycles) return;
  // Indices run downwards from 0, so 8 members end at index -7.
  EXPECT_EQ(wrap->MinIndex(), 1 - GetParam().members);
  // A finger moves the longer list up: the seven rows fill the clip, yet the list goes on.
  const engine::Vec2 listAt = table->transform().WorldPosition();
  // The finger's path is given in screen pixels, so the row's world position is converted first.
  const engine::Vec2 from = engine::Screen::WorldToScreen(first->transform().WorldPosition());
  Host().Drag(from, from + engine::Vec2{0.0f, 300.0f});
  Host().RunFor(0.5);
  EXPECT_GT(table->transform().WorldPosition().y, listAt.y) << "the list did not move up under the finger";
  // Jumps to the last member. Rows are named by position counted from 0: with 8 members the row is
  // called "7" and shows rank 8 and "Pilot 8".
  wrap->JumpTo(1 - GetParam().members);
  Host().Step();
  engine::Transform* last = table->transform().FindDeep(std::to_string(GetParam().members - 1));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(TextOf(Below(&last->gameObject(), "RankLabel")), std::to_string(GetParam().members));
  EXPECT_EQ(TextOf(Below(&last->gameObject(), "UserName")), "Pilot " + std::to_string(GetParam().members));
}

// Seven and eight members stand on either side of the point where recycling begins; three and
// twenty lie well away from it.
INSTANTIATE_TEST_SUITE_P(Counts, ClubMemberRowsTest,
                         testing::Values(MemberCase{3, 3, false}, MemberCase{7, 7, false}, MemberCase{8, 7, true},
                                         MemberCase{20, 7, true}));

TEST_F(ClubWindowsTest, LeavingReturnsToTheSameRowsAndAnotherClubCanBeJoined) {
  UseClubs();
  Open(WindowID::WindowID_ClubView);
  // Kept to prove later that leaving shows the same row objects again and does not build new ones.
  engine::GameObject* firstRow = ClubRow(0);
  // The fields are name, id, player count and picture number, matching the first club of the test
  // file.
  Join(ClubModel{"Open Skies", "c1", 4, 3});
  EXPECT_TRUE(InWindow(WindowID::WindowID_ClubView, "BoxListView")->ActiveSelf());
  EXPECT_FALSE(InWindow(WindowID::WindowID_ClubView, "ClubListView")->ActiveSelf());
  EXPECT_EQ(TextOf(InWindow(WindowID::WindowID_ClubView, "MyClubName")), "Open Skies");

  TapObject(InWindow(WindowID::WindowID_ClubView, "MyClubInfoButton"));
  // Each tap is followed by a second of running time, so that one window has opened or closed
  // before the next is used.
  Host().RunFor(1.0);
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_ClubInfoView));
  EXPECT_TRUE(InWindow(WindowID::WindowID_ClubInfoView, "LeaveLabel")->ActiveSelf());
  EXPECT_EQ(SpriteOf(InWindow(WindowID::WindowID_ClubInfoView, "JoinButton")), "Club/leave_btn");
  TapObject(InWindow(WindowID::WindowID_ClubInfoView, "JoinButton"));
  Host().RunFor(1.0);
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_LeaveClubView));
  TapObject(InWindow(WindowID::WindowID_LeaveClubView, "YesButton"));
  Host().RunFor(1.0);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_LeaveClubView));
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_ClubInfoView));
  EXPECT_TRUE(InWindow(WindowID::WindowID_ClubView, "ClubListView")->ActiveSelf());
  EXPECT_FALSE(InWindow(WindowID::WindowID_ClubView, "BoxListView")->ActiveSelf());
  EXPECT_EQ(ClubRow(0), firstRow);
  // Still two rows: returning to the list must not append the clubs a second time.
  EXPECT_EQ(InWindow(WindowID::WindowID_ClubView, "ClubTable")->transform().ChildCount(), 2u);

  // This club is full, but the command goes straight to the view, so the limit checked by the
  // row's button plays no part. Name and icon must replace those of the club just left.
  Join(ClubModel{"Packed Hangar", "c2", 5, 7});
  EXPECT_EQ(TextOf(InWindow(WindowID::WindowID_ClubView, "MyClubName")), "Packed Hangar");
  EXPECT_EQ(SpriteOf(InWindow(WindowID::WindowID_ClubView, "MyClubSpr")), "Icons/7");
}

TEST_F(ClubWindowsTest, TheListMovesOnceByHalfTheClipsDifference) {
  UseClubs();
  Open(WindowID::WindowID_ClubView);
  engine::GameObject* table = InWindow(WindowID::WindowID_ClubView, "ClubTable");
  EXPECT_EQ(table->transform().LocalPosition().y, 446.0f);  // the layout's own clip: no move
  auto* panel = InWindow(WindowID::WindowID_ClubView, "ClubScroll")->GetComponent<engine::Panel>();
  // Makes the clip 100 taller than the layout's own height. Half of that is 50, which moves the
  // table from 446 to 496.
  panel->SetClip(panel->BaseClipRegion().Center(), {900.0f, ClubView::UI_SCROLL_VIEW_SIXE_Y + 100.0f});
  // Three frames, not one: a move repeated on each frame would overshoot 496.
  Host().Step(3);
  EXPECT_FLOAT_EQ(table->transform().LocalPosition().y, 496.0f);
}

// The list starts right under the title and runs to the frame's foot: no
// band of empty frame above its first row or below its last.
TEST_F(ClubWindowsTest, TheListFillsTheFrameFromUnderTheTitleToItsFoot) {
  using testing_support::WorldRect;
  UseClubs();
  Open(WindowID::WindowID_ClubView);
  testing_support::KeepShot(Host().runtime(), "SKYPORT_CLUB_SHOTS", "club-list");
  auto* panel = InWindow(WindowID::WindowID_ClubView, "ClubScroll")->GetComponent<engine::Panel>();
  const engine::Rect clip = panel->FinalClipRegion();
  // The clip's edges are turned into world points, so that they compare with the world rectangles
  // of the title, frame and row below.
  const engine::Vec2 clipTop = panel->transform().TransformPoint({clip.Center().x, clip.yMax});
  const engine::Vec2 clipFoot = panel->transform().TransformPoint({clip.Center().x, clip.yMin});
  const engine::Rect title = WorldRect(*InWindow(WindowID::WindowID_ClubView, "Title"));
  const engine::Rect frame = WorldRect(*InWindow(WindowID::WindowID_ClubView, "BGTexture"));
  const engine::Rect firstRow = WorldRect(*InWindow(WindowID::WindowID_ClubView, "ClubTable")->transform().GetChild(0)->gameObject().GetComponentInChildren<engine::Widget>());
  // The title is taken as 130 layout pixels high, which lets the allowed gaps of 40 and 60 be
  // written in layout pixels whatever the screen scale. Changing the title's height in the layout
  // would shift both limits.
  const float unit = title.Height() / 130.0f;  // world units per layout pixel

  EXPECT_LE(clipTop.y, title.yMin) << "the list starts below the title";
  EXPECT_LT(title.yMin - firstRow.yMax, 40.0f * unit) << "the first row sits right under the title";
  EXPECT_GE(clipFoot.y, frame.yMin) << "the list ends inside the frame";
  EXPECT_LT(clipFoot.y - frame.yMin, 60.0f * unit) << "and runs to its foot";
}

TEST_F(ClubWindowsTest, AMissingOrBrokenAssetIsLoggedAndShowsAnEmptyList) {
  // Three ways to fail: no file at all, valid JSON of the wrong shape, and JSON that breaks off
  // early.
  for (const char* broken : {"", "[1, 2]", "{\"club_list\": 3"}) {
    // Created before the window opens so that it catches errors logged while loading, and anew for
    // each case so that an earlier error cannot satisfy a later check.
    engine::LogCapture log;
    if (*broken == '\0') {
      UseConfig({});
    } else {
      UseConfig({{"club.json", broken}});
    }
    Open(WindowID::WindowID_ClubView);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "config/club")) << broken;
    EXPECT_EQ(InWindow(WindowID::WindowID_ClubView, "ClubTable")->transform().ChildCount(), 0u) << broken;
    // The next case opens the same window again, so this one has to be closed first to make it
    // load anew.
    GameUIUtils::OnCloseWindow(WindowID::WindowID_ClubView);
    Host().RunFor(1.0);
  }
}

// The file leaves out max_player_count. Even a club with 0 players then shows the sprite of a full
// one.
TEST_F(ClubWindowsTest, WithoutALimitEveryClubIsFull) {
  UseConfig({{"club.json", R"({"club_list": [{"club_name": "A", "club_id": "a", "player_count": 0, "img_id": 1}]})"}});
  Open(WindowID::WindowID_ClubView);
  EXPECT_EQ(SpriteOf(Below(ClubRow(0), "JoinButton")), "Club/join_btn_n");
}

}  // namespace

