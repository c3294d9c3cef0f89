/*
 * Runs the equipment tab of the plane shop from opening to purchase and checks its order, row
 * states and logs. The table model gives the full order, while a small set of recycled rows shows
 * just part of it, so the helpers look rows up by the equipment they show at that moment. Stars
 * are set directly and purchases go through taps on the rows. Statistics, attribution events and
 * tutorial requests are then counted separately, because one purchase can reach all three.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaneShopFixture.h"
#include "board/SceneSwitch.h"
#include "engine/ui/Button.h"
#include "board/GameStateManager.h"
#include "engine/ui/Sprite.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/EventLogger.h"
#include "progression/EquipPage.h"
#include "progression/EquipShopItem.h"
#include "progression/EquipmentManager.h"
#include "progression/ExchangeStarManager.h"
#include "quests/GuideManager_S.h"
#include "ui/GameUIUtils.h"
#include "support/AnalyticsRecords.h"

namespace progression_testing {
namespace {

using Varkel::WindowID;
using State = EquipShopItem::ButtonState;

// The equipment tab on a store of the older generation (the tab shows only
// there), opened straight on the equipment page.
class EquipShopTest : public PlaneShopFixture {
 protected:
  void OpenEquipTab() {
    GameUIUtils::OnShowWindow(WindowID::WindowID_PlaneShopView,
                              std::make_shared<ShopWindowContextData>(CurrentChoosenBar::Equipment));
    host.RunFor(0.5);
    // A fatal failure here leaves only this helper, not the test that called it, so the test goes
    // on after it.
    ASSERT_TRUE(IsActive(Shop()->GetObject("_EquipShopPagging")));
  }
  void CloseShop() {
    TapObject(Shop()->GetObject("_Backwards"));
    host.RunFor(0.5);
  }
  static void SetStars(double stars) {
    // Writes the owned amount directly. Tests that change it with the tab open call
    // UpdateItemState on the row before they read its state.
    InstanceManager::Instance().ExchangeStarManager()->UserOwnedEventStarNum().SetNumber(stars);
  }
  static std::vector<std::int32_t> TableOrder() {
    std::vector<std::int32_t> ids;
    // The ids come from the shared table model and not from the rows, so the order includes
    // equipment that no row shows at the moment.
    for (const auto& row : InstanceManager::Instance().CSVModelManager()->EquipInfoModel()) ids.push_back(row->EquipId);
    return ids;
  }
  static std::vector<EquipShopItem*> Rows() {
    return Shop()->gameObject().GetComponentsInChildren<EquipShopItem>(true);
  }
  // Rows are recycled, so the row for an id can change as the list moves and should be looked up
  // again instead of kept. An id that no row shows records a failure and gives null, so ask only
  // for equipment in view.
  static EquipShopItem* RowOf(std::int32_t equipId) {
    for (EquipShopItem* row : Rows()) {
      if (row->EquipId() == equipId) return row;
    }
    ADD_FAILURE() << "no row shows equipment " << equipId;
    return nullptr;
  }
  static engine::GameObject* InEquipRow(std::int32_t equipId, const char* name) {
    EquipShopItem* row = RowOf(equipId);
    engine::Transform* found = row != nullptr ? row->transform().FindDeep(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  static bool HasTap(std::int32_t equipId) {
    engine::GameObject* button = InEquipRow(equipId, "_BuyBtn");
    // Tells whether the button has a handler bound, not how it looks. A missing row or button also
    // gives false.
    return button != nullptr && !button->GetComponent<engine::Button>()->OnClicked().Empty();
  }
  static int Logged(const std::string& event, const std::string& value) {
    int count = 0;
    for (const auto& logged : testing_support::StatisticsEvents()) count += logged.event == event && logged.parameterValue == value;
    return count;
  }
  static int TrackedGuide(const std::string& event) {
    int count = 0;
    // The parameter name has to be guide as well, so the same event sent with another parameter is
    // not counted.
    for (const auto& tracked : testing_support::AttributionEvents()) count += tracked.event == event && tracked.parameterName == "guide";
    return count;
  }
  static int StepEnds(const std::string& request) {
    int count = 0;
    // The whole request text is compared, arguments included, so the same step ended with other
    // flags does not count.
    for (const auto& sent : GuideManager_S::Instance().StepEndRequests()) count += sent == request;
    return count;
  }
};

TEST_F(EquipShopTest, TheTabListsTheNextLevelsFirstInFiveRecycledRowsAndAPurchaseReordersTheNextShowing) {
  StartOlderGame();
  SetStars(10);
  OpenEquipTab();
  // The order is read after the tab has opened, since each showing sorts the list anew.
  const std::vector<std::int32_t> fresh = TableOrder();
  ASSERT_GE(fresh.size(), 2u);
  EXPECT_EQ(fresh[0], 101) << "the next track level first";
  EXPECT_EQ(fresh[1], 201) << "then the next plane card";
  // The number of rows stays at the pool size, whatever the length of the table.
  EXPECT_EQ(Rows().size(), static_cast<std::size_t>(EquipPage::WRAP_ITEM_NUM));
  ASSERT_NE(RowOf(101), nullptr);
  EXPECT_EQ(SpriteOf(InEquipRow(101, "_EquipmentSprite")), "track_1");
  EXPECT_EQ(LabelOf(InEquipRow(101, "_EquipmentName")), "Golden Runway Lv.1");
  EXPECT_EQ(LabelOf(InEquipRow(101, "_DescriptLabel")), "Every lap earns 5% more");
  EXPECT_FALSE(IsActive(InEquipRow(101, "_SprietDes")));
  EXPECT_EQ(SpriteOf(InEquipRow(201, "_EquipmentSprite")), "card_1");
  // The plane card carries its value as text on the picture, while the track row hides that label
  // and uses the description.
  EXPECT_EQ(LabelOf(InEquipRow(201, "_SprietDes")), "-2%");

  TapObject(InEquipRow(101, "_BuyBtn"));
  host.RunFor(0.3);
  EXPECT_EQ(InstanceManager::Instance().EquipmentManager()->CurCanBuyTrackEquipLevel(), 2);
  // Track level 2 is now the next one, yet the order must hold until the page is shown again;
  // otherwise rows would move under the player's finger.
  EXPECT_EQ(TableOrder(), fresh) << "while the page stays open the rows keep their places";
  EXPECT_EQ(RowOf(101)->State(), State::Owned);

  // Closing and opening again is what brings the new order: 102 as the next track level, 201 as
  // the next card, then 101 as owned.
  CloseShop();
  OpenEquipTab();
  host.RunFor(0.2);
  const std::vector<std::int32_t> after = TableOrder();
  ASSERT_GE(after.size(), 3u);
  EXPECT_EQ(after[0], 102) << "the next track level leads the next showing";
  EXPECT_EQ(after[1], 201);
  EXPECT_EQ(after[2], 101) << "the owned track row follows the next levels";
  EXPECT_EQ(Shop()->CurBuyModels().size(), 0u) << "the close handed the bought row on";
}

TEST_F(EquipShopTest, RowsShowOwnedBuyableShortOfStarsAndLockedAndOnlyTheBuyableRowHasATap) {
  StartOlderGame();
  OpenEquipTab();
  // Track level 1 costs 10 stars: exactly the price is enough.
  SetStars(10);
  // The row is refreshed by hand, because the stars were changed after it had been filled.
  RowOf(101)->UpdateItemState();
  EXPECT_EQ(RowOf(101)->State(), State::Buyable);
  EXPECT_TRUE(HasTap(101));
  EXPECT_EQ(SpriteOf(InEquipRow(101, "_BuyBtn")), EquipShopItem::GREEN_BTN_SPRITE);
  EXPECT_TRUE(IsActive(InEquipRow(101, "_BtnMoney")));
  EXPECT_EQ(LabelOf(InEquipRow(101, "_BtnMoney")), "10");

  // One star short of the price is enough to take the handler away and fade the button to 0.7.
  SetStars(7);  // the plane card's level 1 costs 8
  RowOf(201)->UpdateItemState();
  EXPECT_EQ(RowOf(201)->State(), State::ShortOfStars);
  EXPECT_FALSE(HasTap(201));
  EXPECT_FLOAT_EQ(InEquipRow(201, "_BuyBtn")->GetComponent<engine::Sprite>()->Alpha(), 0.7f);

  // Back to exactly 10 stars, so the tap on the track row can pay.
  SetStars(10);
  TapObject(InEquipRow(101, "_BuyBtn"));
  host.RunFor(0.3);
  EXPECT_EQ(RowOf(101)->State(), State::Owned);
  EXPECT_FALSE(HasTap(101));
  EXPECT_EQ(SpriteOf(InEquipRow(101, "_BuyBtn")), EquipShopItem::BLUE_BTN_SPRITE);
  EXPECT_TRUE(IsActive(InEquipRow(101, "_BtnOwned")));
  EXPECT_FALSE(IsActive(InEquipRow(101, "_BtnMoney")));

  // Level 3 of the track lies beyond the next one (2): locked.
  for (EquipShopItem* row : Rows()) {
    // Rows without a model are skipped, as are levels 1 and 2, since track level 2 is now the next
    // to buy. From level 3 on both the track and the card are locked, because the card still
    // stands at level 1.
    if (!row->CurrentEquipModel() || row->CurrentEquipModel()->EquipLevel <= 2) continue;
    EXPECT_EQ(row->State(), State::Locked) << row->EquipId();
    EXPECT_EQ(SpriteOf(&row->transform().FindDeep("_BuyBtn")->gameObject()), EquipShopItem::GRAY_BTN_SPRITE);
    // ActiveSelf reads the object's own flag, so a culled parent does not make the lock picture
    // look switched off.
    EXPECT_TRUE(row->transform().FindDeep("_BtnSprite")->gameObject().ActiveSelf()) << "rows out of view are culled";
  }
}

TEST_F(EquipShopTest, BuyingTheFirstRunwayInTheMainSceneEndsTheTutorialStepAndLogsOncePerPurchase) {
  StartOlderGame();
  // The amount covers both purchases below, so the second tap on 101 is refused for being owned
  // and not for its price.
  SetStars(1000);
  OpenEquipTab();
  // The plane level goes into the logged value: at level 8 the first purchase would log 101_8.
  const int maxLevel = GameStateManager::Instance().MaxPlaneLevel();
  TapObject(InEquipRow(101, "_BuyBtn"));
  host.RunFor(0.3);
  EXPECT_EQ(Logged("buy_equipment_level", "101_" + std::to_string(maxLevel)), 1);
  EXPECT_EQ(Logged("buy_equipment", "101"), 1);
  EXPECT_EQ(Logged("buyspaceitem_plane", "101_" + std::to_string(maxLevel)), 0) << "space logs in the space scene only";
  EXPECT_EQ(Logged("new_lose_funnel", "exchange_1_runway"), 1);
  EXPECT_EQ(TrackedGuide("buy_1_runway"), 1);
  // The request is matched with its exact arguments, and the same count is checked again after the
  // later taps, so a repeat would show.
  EXPECT_EQ(StepEnds("CheckGuideStepsEnd(33,false,false)"), 1);

  // A tap on the row now owned buys nothing; the plane card's first level
  // logs its pair but is no runway.
  TapObject(InEquipRow(101, "_BuyBtn"));
  TapObject(InEquipRow(201, "_BuyBtn"));
  host.RunFor(0.3);
  EXPECT_EQ(Logged("buy_equipment", "101"), 1);
  // This proves that the card's tap did buy, so the unchanged runway counts after it mean
  // something.
  EXPECT_EQ(Logged("buy_equipment", "201"), 1);
  EXPECT_EQ(Logged("new_lose_funnel", "exchange_1_runway"), 1);
  EXPECT_EQ(TrackedGuide("buy_1_runway"), 1);
  EXPECT_EQ(StepEnds("CheckGuideStepsEnd(33,false,false)"), 1);
}

struct SceneLogCase {
  LevelManager::LevelId scene;
  const char* withLevel;  // the scene's own pair, "" for none
  const char* alone;
};

class EquipShopSceneLogTest : public EquipShopTest, public testing::WithParamInterface<SceneLogCase> {};

// The general equipment pair is expected in each event scene, and a scene with its own pair logs
// both. The main scene's funnel and guide events must stay out, even though the purchase is made
// in the same way.
TEST_P(EquipShopSceneLogTest, TheBuyLogsTheScenesPairBesideTheEquipmentPair) {
  const SceneLogCase& scene = GetParam();
  StartOlderGame();
  SceneSwitch::SwitchSences(scene.scene);
  // The scene change needs time to finish; the shop is opened and the stars are set only
  // afterwards, so they apply to the new scene.
  host.RunFor(4.0);
  SetStars(1000);
  OpenEquipTab();
  // The first id is read from the table instead of being fixed at 101, so the test does not depend
  // on which equipment the scene lists first.
  const std::int32_t id = TableOrder().front();
  const std::string withLevel = std::to_string(id) + "_" + std::to_string(GameStateManager::Instance().MaxPlaneLevel());
  TapObject(InEquipRow(id, "_BuyBtn"));
  host.RunFor(0.3);
  if (*scene.withLevel != '\0') {
    EXPECT_EQ(Logged(scene.withLevel, withLevel), 1);
    EXPECT_EQ(Logged(scene.alone, std::to_string(id)), 1);
  }
  EXPECT_EQ(Logged("buy_equipment_level", withLevel), 1);
  EXPECT_EQ(Logged("buy_equipment", std::to_string(id)), 1);
  EXPECT_EQ(Logged("new_lose_funnel", "exchange_1_runway"), 0) << "the funnel belongs to the main scene";
  EXPECT_EQ(TrackedGuide("buy_1_runway"), 0);
}

INSTANTIATE_TEST_SUITE_P(EventScenes, EquipShopSceneLogTest,
                         testing::Values(SceneLogCase{LevelManager::LevelId::level_2, "buyspaceitem_plane", "buy_spaceitem"},
                                         SceneLogCase{LevelManager::LevelId::level_3, "buywaritem_plane", "buy_waritem"},
                                         SceneLogCase{LevelManager::LevelId::level_4, "", ""}));

}  // namespace
}  // namespace progression_testing
