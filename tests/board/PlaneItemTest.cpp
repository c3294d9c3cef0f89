// SKYPORT_BOX_SHOTS=<dir> keeps pictures of a box landing.
#include "board/PlaneItem.h"

#include <gtest/gtest.h>

#include <string>

#include "BoardViewFixture.h"
#include "board/BoxType.h"
#include "board/DragPlaneItem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "support/KeptShot.h"
#include "ui/NotifyConst.h"

namespace {

using board_view_testing::BoardViewFixture;
using engine::Vec2;

class PlaneItemTest : public BoardViewFixture {};

TEST_F(PlaneItemTest, ATapOnTheSeatRecallsTheFlyingPlaneWhichFliesHomeAndGrowsBack) {
  SavePlanes({{1, 0, true}});
  StartGame();
  ASSERT_EQ(Planes().CurrentPlaneInPlay(), 1);
  ASSERT_TRUE(Item(0).BackIcon()->ActiveSelf());

  host.Tap(ScreenOfCell(0));

  // The list text drops the trailing star as soon as the tap is handled, while the picture is
  // still flying home. The plane's state is changed first and the animation only follows it.
  EXPECT_EQ(PlaneList(), std::vector<std::string>{"L1@0"});
  EXPECT_EQ(Planes().CurrentPlaneInPlay(), 0);
  engine::GameObject* fly = Item(0).FlyPlane();
  EXPECT_NE(fly->transform().LocalPosition(), Vec2{}) << "on its way home";
  EXPECT_FALSE(Item(0).BackIcon()->ActiveSelf());
  // A quarter of a second has to cover the whole way home. Position and scale are then compared
  // with EXPECT_EQ instead of a tolerance, so the animation must finish on its end values.
  host.RunFor(0.25);
  EXPECT_EQ(fly->transform().LocalPosition(), Vec2{});
  EXPECT_EQ(fly->transform().LocalScale(), (Vec2{1.0f, 1.0f}));
  EXPECT_EQ(SpriteOf(fly), "plane1");
  EXPECT_EQ(fly->Tag(), "Plane");
  EXPECT_TRUE(fly->GetComponent<DragPlaneItem>()->Enabled());
  EXPECT_EQ(Flight(0).DoPath(), nullptr);
}

TEST_F(PlaneItemTest, AHighLevelBoxLandsClosedAndOpensByItselfEightSecondsLater) {
  StartGame();

  Planes().AddPlane(3, BoxType::HighLevelType, false, 2, false);

  PlaneItem& item = Item(2);
  ASSERT_TRUE(item.Box()->ActiveSelf());
  EXPECT_EQ(SpriteOf(item.Box()), "GoldBox");
  EXPECT_FALSE(item.PlaneGroup()->ActiveSelf());
  EXPECT_EQ(Board().AirportDic().at(2)->Tag(), "Cell") << "the landing gives the cell its tag back at once";
  // Half a second in, the box is still coming down. A tap now must neither open it nor be
  // remembered for later, which the destroy count of 0 confirms.
  host.RunFor(0.5);
  host.Tap(ScreenOf(*item.Box()));
  EXPECT_FALSE(item.IsBoxShow()) << "still landing";
  EXPECT_EQ(Count(NotifyConst::CMD_NORMAL_BOX_DESTROY), 0);

  // With the 0.5 s already run this makes about 9.1 s since the drop: roughly 1.1 s of landing,
  // then the 8 s wait before the box opens without a tap.
  host.RunFor(0.6 + 8.0);
  EXPECT_EQ(Count(NotifyConst::CMD_NORMAL_BOX_DESTROY), 1);
  // The opening needs time after its notification before the plane replaces the box. The count is
  // read again at the end because a second notification could come during that second.
  host.RunFor(1.0);
  EXPECT_FALSE(item.Box()->ActiveSelf());
  EXPECT_TRUE(item.PlaneGroup()->ActiveSelf());
  EXPECT_EQ(item.CurrentBoxType(), BoxType::NoBoxType);
  EXPECT_EQ(Count(NotifyConst::CMD_NORMAL_BOX_DESTROY), 1);
}

TEST_F(PlaneItemTest, ALandedBoxOpensOnATap) {
  StartGame();
  Planes().AddPlane(2, BoxType::NormalType, false, 4, false);
  EXPECT_EQ(SpriteOf(Item(4).Box()), "Box_Normal");
  // 1.1 s outlasts the landing, and IsBoxShow turning true marks the box as ready for a tap.
  host.RunFor(1.1);
  ASSERT_TRUE(Item(4).IsBoxShow());

  host.Tap(ScreenOf(*Item(4).Box()));

  EXPECT_FALSE(Item(4).IsBoxShow());
  EXPECT_EQ(Count(NotifyConst::CMD_NORMAL_BOX_DESTROY), 1);
  host.RunFor(1.0);
  EXPECT_TRUE(Item(4).PlaneGroup()->ActiveSelf());
  EXPECT_EQ(SpriteOf(Item(4).FlyPlane()), "plane2");
}

TEST_F(PlaneItemTest, TheDropClipBurstsAtTheLandingThenShowsThePlaneOnTheBox) {
  StartGame();
  Planes().AddPlane(3, BoxType::NormalType, false, 4, false);
  PlaneItem& item = Item(4);
  // FindDeep finds the object although it is inactive at this point. The null check comes before
  // the dereference, so a missing child fails the ASSERT instead of crashing the run.
  engine::GameObject* onBox = item.Box()->transform().FindDeep(PlaneItem::BOX_PLANE_NAME) != nullptr
                                  ? &item.Box()->transform().FindDeep(PlaneItem::BOX_PLANE_NAME)->gameObject()
                                  : nullptr;
  ASSERT_NE(onBox, nullptr);
  auto* burst = item.transform().FindDeep("BoxExplode")->gameObject().GetComponent<engine::ParticleSystem>();
  ASSERT_NE(burst, nullptr);
  EXPECT_FALSE(onBox->ActiveSelf()) << "not while the box falls";
  EXPECT_FALSE(burst->IsAlive());

  // The clip is sampled twice: at 0.4 s the burst has particles and the plane on the box is
  // hidden, at 0.7 s that plane shows. The switch has to fall between the two.
  host.RunFor(0.4);
  testing_support::KeepShot(host.runtime(), "SKYPORT_BOX_SHOTS", "box_landing");
  EXPECT_GT(burst->ParticleCount(), 0) << "the landing's burst";
  EXPECT_FALSE(onBox->ActiveSelf());
  host.RunFor(0.3);
  EXPECT_TRUE(onBox->ActiveInHierarchy());
  testing_support::KeepShot(host.runtime(), "SKYPORT_BOX_SHOTS", "box_landed");
  EXPECT_EQ(SpriteOf(onBox), "plane3");
  EXPECT_FALSE(item.PlaneGroup()->ActiveSelf()) << "the plane itself waits for the opening";

}

TEST_F(PlaneItemTest, APlaneBoughtWithTheBuyButtonPopsIn) {
  StartGame();
  engine::GameObject* buy = engine::GameObject::Find("BuyPlaneBtn");
  ASSERT_NE(buy, nullptr);

  host.Tap(ScreenOf(*buy));

  ASSERT_EQ(Planes().UserOwnedPlaneDic().Size(), 1u);
  // The buy picks the cell itself, so the test reads it from the only entry; the size check above
  // keeps begin() valid.
  const int cell = (*Planes().UserOwnedPlaneDic().begin()).second->OwnedPlanePos;
  EXPECT_LT(Item(cell).transform().LocalScale().x, 1.0f);
  host.RunFor(0.3);
  EXPECT_EQ(Item(cell).transform().LocalScale(), (Vec2{1.0f, 1.0f}));
}

TEST(PlaneItemBoxes, EachBoxTypeHasItsSprite) {
  EXPECT_STREQ(PlaneItem::BoxSpriteName(BoxType::NormalType), "Box_Normal");
  EXPECT_STREQ(PlaneItem::BoxSpriteName(BoxType::HighLevelType), "GoldBox");
  EXPECT_STREQ(PlaneItem::BoxSpriteName(BoxType::BuyPlaneType), "Box_BuyPlane");
  EXPECT_STREQ(PlaneItem::BoxSpriteName(BoxType::AdType), "Box_Normal");
  // No box gives an empty string, not a null pointer: EXPECT_STREQ treats the two as different.
  EXPECT_STREQ(PlaneItem::BoxSpriteName(BoxType::NoBoxType), "");
}

}  // namespace
