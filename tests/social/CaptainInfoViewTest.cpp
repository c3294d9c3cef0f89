// The captain card of a leaderboard player on the shipped template, art and
// texts.
#include <gtest/gtest.h>

#include <memory>

#include "EventBackendFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/EquipmentManager.h"
#include "social/CaptainInfoView.h"
#include "social/CaptainInfoViewModel.h"
#include "ui/GameUIUtils.h"

namespace {

using Varkel::WindowID;

// Every test opens the card through OpenCard or OnShowWindow and then reads parts of the live
// window by their template names.
class CaptainInfoViewTest : public social_testing::EventBackendFixture {
 protected:
  // The rank travels beside the player's data, not inside it. Half a second passes before the
  // checks read the card.
  void OpenCard(const OrvoNetwork::LeadboardPlayerInfoModel& info, int rank = 7) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_CaptainInfoView, std::make_shared<CaptainInfoViewModel>(info, rank));
    Settle(0.5);
  }
  // A complete profile that tests alter one field at a time. BigNumber(2.5, 1) is 2.5 with one
  // step of a thousand, which the card shows as "2,500".
  static OrvoNetwork::LeadboardPlayerInfoModel Player() {
    OrvoNetwork::LeadboardPlayerInfoModel info;
    info.UserId = "cap_123";
    info.UserName = "Ace";
    info.UserLevel = 14;
    info.IsVIP = true;
    info.ProfitPerSec = BigNumber(2.5, 1);
    info.TotalEarningMoney = BigNumber(7.0, 2);
    return info;
  }
  static engine::GameObject* Part(const std::string& name) { return InWindow(WindowID::WindowID_CaptainInfoView, name); }
  // A missing part or label gives a marker text instead of a crash, and keeps it distinct from a
  // label that is present but empty.
  static std::string Text(const std::string& name) {
    auto* label = Part(name) != nullptr ? Part(name)->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }
  // A part under a hidden parent counts as hidden too, since the whole chain of parents is
  // considered.
  static bool Shown(const std::string& name) { return Part(name) != nullptr && Part(name)->ActiveInHierarchy(); }
  // The sprite's parent is what gets moved, so its position is the one to compare. The sprite must
  // exist; there is no null check here.
  static engine::Vec2 SlotOf(const std::string& sprite) {
    return Part(sprite)->transform().Parent()->LocalPosition();
  }
  // Needed between two cards of one test, so that the next OpenCard fills a newly opened window.
  void Close() {
    GameUIUtils::OnCloseAllWindows();
    Settle(0.1);
  }
};

// A given name wins. Otherwise the id is split at underscores and its second piece is used, so
// "x_123" gives "Captain_123"; an id without an underscore gives no name at all.
TEST(CaptainInfoViewNames, TheNameFallsBackToTheCaptainIdOrKeepsTheTemplatesText) {
  EXPECT_EQ(CaptainInfoView::ShownName("Ace", "x_123"), "Ace");
  EXPECT_EQ(CaptainInfoView::ShownName("", "x_123"), "Captain_123");
  EXPECT_EQ(CaptainInfoView::ShownName("", "a_b_c"), "Captain_b") << "the second piece";
  EXPECT_EQ(CaptainInfoView::ShownName("", "123"), std::nullopt);
  // Decimals appear only when needed: 0.05 becomes "5%" while 0.125 becomes "12.5%".
  EXPECT_EQ(CaptainInfoView::PercentText(0.05f), "5%");
  EXPECT_EQ(CaptainInfoView::PercentText(0.125f), "12.5%");
  EXPECT_EQ(CaptainInfoView::PercentText(0.0f), "0%");
}

TEST_F(CaptainInfoViewTest, TheCardShowsTheProfileAndThePlayersEarnings) {
  OpenCard(Player(), 7);
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_CaptainInfoView));
  EXPECT_EQ(Text("_CaptainNameLabel"), "Ace");
  EXPECT_EQ(Text("_CaptainLevelLabel"), "14");
  EXPECT_EQ(Text("_CaptainRankLabel"), "7");
  EXPECT_TRUE(Shown("_VipIcon"));
  EXPECT_EQ(Text("_EarningsPerSec"), "2,500");
  EXPECT_EQ(Text("_TotalEarnings"), BigNumber(7.0, 2).ToString());
  Close();

  auto unnamed = Player();
  unnamed.UserName = "";
  // With no name and no underscore in the id there is nothing to build a name from, so the label
  // is left as the template has it.
  unnamed.UserId = "123";
  unnamed.IsVIP = false;
  OpenCard(unnamed);
  EXPECT_EQ(Text("_CaptainNameLabel"), "Captain") << "the template's text stays";
  EXPECT_FALSE(Shown("_VipIcon"));
}

// Each case gives three plane levels and the slots expected for them. Levels 12, 9 and 5 count,
// while 0, -1 and 61 do not. One plane stands in the middle at 0, two stand at -160 and 160, and
// three at -253, 0 and 253.
TEST_F(CaptainInfoViewTest, TopPlaneSlotsFollowWhichLevelsCount) {
  struct Case {
    int l1, l2, l3;
    bool shown[3];
    float x[3];
    bool noPlane;
  };
  const float kept = -99999.0f;  // the template's place
  // With the first level missing, as in 0, 9, 5, the other two are not centred as a pair: they
  // stay at 0 and 253.
  for (const Case& c : {Case{12, 0, 0, {true, false, false}, {0, kept, kept}, false},
                        Case{12, 9, 0, {true, true, false}, {-160, 160, kept}, false},
                        Case{12, 9, 5, {true, true, true}, {-253, 0, 253}, false},
                        Case{0, 9, 5, {false, true, true}, {kept, 0, 253}, false},
                        Case{0, -1, 61, {false, false, false}, {kept, kept, kept}, true}}) {
    SCOPED_TRACE(testing::Message() << c.l1 << "," << c.l2 << "," << c.l3);
    auto info = Player();
    info.TopPlaneLevel1 = c.l1;
    info.TopPlaneLevel2 = c.l2;
    info.TopPlaneLevel3 = c.l3;
    info.TopPlaneNum1 = 4;
    OpenCard(info);
    const char* sprites[3] = {"_FirstSprite", "_SecondSprite", "_ThirdSprite"};
    const float templateX[3] = {-253, 0, 253};
    for (int k = 0; k < 3; ++k) {
      // The slot's own flag is read, not that of the sprite inside it. Positions are compared just
      // for shown slots.
      EXPECT_EQ(Part(sprites[k])->transform().Parent()->gameObject().ActiveSelf(), c.shown[k]) << k;
      if (c.shown[k]) {
        EXPECT_FLOAT_EQ(SlotOf(sprites[k]).x, c.x[k] == kept ? templateX[k] : c.x[k]) << k;
        EXPECT_FLOAT_EQ(SlotOf(sprites[k]).y, -4.0f);
      }
    }
    EXPECT_EQ(Shown("_NoPlane"), c.noPlane);
    // The sprite name is built from the level, and the label below it shows the number of planes,
    // here 4.
    if (c.l1 == 12) {
      EXPECT_EQ(Part("_FirstSprite")->GetComponent<engine::Sprite>()->SpriteName(), "plane12");
      EXPECT_EQ(Text("_FirstLabel"), "4");
    }
    Close();
  }
}

TEST_F(CaptainInfoViewTest, EquipmentLevelsAreClampedAndLevelZeroKeepsThePlaceholder) {
  ::EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  ASSERT_NE(equipment, nullptr);
  auto info = Player();
  // An id of -1 means no equipment: the plus placeholders stay and the equipment sprite is hidden.
  info.DiscountId = -1;
  info.AirlineId = -1;
  OpenCard(info);
  EXPECT_TRUE(Shown("_PlusCard"));
  EXPECT_TRUE(Shown("_PlusTrack"));
  EXPECT_FALSE(Shown("_PlaneEquipSprite"));
  Close();

  info.DiscountId = 2;
  // Far above any track level, to reach the upper clamp; the label must then show the manager's
  // highest level.
  info.AirlineId = 999;
  OpenCard(info);
  const auto card = equipment->GetPlaneEquipModelByLevel(2);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(Shown("_PlusCard"));
  EXPECT_EQ(Part("_PlaneEquipSprite")->GetComponent<engine::Sprite>()->SpriteName(), "card_2");
  EXPECT_EQ(Text("_PlaneEquipLevel"), "Lv.2");
  // Searched for within the label, because the percentage is only part of its text.
  EXPECT_NE(Text("_PlaneEquipLabel").find(CaptainInfoView::PercentText(card->EquipValue)), std::string::npos)
      << Text("_PlaneEquipLabel");
  const int top = equipment->MaxTrackEquipLevel();
  EXPECT_EQ(Text("_TrackEquipLevel"), "Lv." + std::to_string(top)) << "clamped to the highest level";
  EXPECT_FALSE(Shown("_PlusTrack"));
}

TEST_F(CaptainInfoViewTest, OpenedWithoutAPlayerTheCardClosesAtOnceAndFillsNothing) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_CaptainInfoView);
  ASSERT_TRUE(IsOnScreen(WindowID::WindowID_CaptainInfoView));
  // Read before any time passes, while the window is still up: "1" is the template's own text. The
  // window is gone half a second later.
  EXPECT_EQ(Text("_CaptainLevelLabel"), "1") << "nothing filled";
  Settle(0.5);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_CaptainInfoView));
}

}  // namespace
