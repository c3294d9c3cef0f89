/*
 * Feeds purchase configurations as JSON text into the catalogue and the bonus model and checks
 * what they yield: the subscription on offer, the products to register, the packs, the prices and
 * the multipliers. The choice of subscription also depends on the membership rule, the user group
 * and the super VIP flag, which live in singletons and are set before the parse. A further test
 * compares the stub backend's configuration with the store's listing, and in builds with developer
 * tools the editor's purchase manager is tried as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "platform/store/StoreListing.h"
#include "store/MembershipManager.h"
#include "store/PurchaseDataManager.h"
#include "store/PurchaseReleaseManager.h"
#include "support/SaveStoreFixture.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// A file that cannot be opened gives an empty string and no error here, so a wrong path shows up
// later, when the caller parses the text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Pastes the arguments into the JSON unescaped, so they must not contain quotes or backslashes.
// The groups are one string with the numbers separated by #, as in "1#2".
std::string SubscriptionRow(const std::string& id, const std::string& price, const std::string& groups,
                            bool enable = true) {
  return R"({"enable": )" + std::string(enable ? "true" : "false") + R"(, "title": "VIP", "product_id": ")" + id +
         R"(", "price": ")" + price + R"(", "product_type": "Subscription", "open_new_group": ")" + groups + "\"}";
}

class PurchaseCatalogueTest : public testing_support::SaveStoreFixture {};

// The old rule goes by price and ignores the group: with group 2 it takes b, the last row at
// $4.99. The new rule goes by group: a, b and old all list 2, and the last one wins. A super VIP
// bought earlier turns the new rule to the $7.99 row but changes nothing under the old one.
TEST_F(PurchaseCatalogueTest, TheOfferedSubscriptionFollowsTheRuleTheGroupAndTheSuperVip) {
  // The x in "x#2" is no number, yet the 2 after it still counts, which is how the row "old" can
  // be offered to group 2.
  const std::string rows = "[" + SubscriptionRow("a", "$4.99", "1#2") + "," + SubscriptionRow("b", "$4.99", "2#3") +
                           "," + SubscriptionRow("super", "$7.99", "") + "," + SubscriptionRow("old", "$2.99", "x#2") +
                           "]";
  const struct {
    const char* name;
    bool newRule;
    int group;
    bool boughtSuper;
    std::string rows;
    std::string offered;
  } cases[] = {
      {"old rule: the $4.99 row, the last one", false, 2, false, rows, "b"},
      {"old rule without a $4.99 row: the first", false, 2, false, "[" + SubscriptionRow("super", "$7.99", "") + "]",
       "super"},
      {"new rule, group 2: the last listing it", true, 2, false, rows, "old"},
      {"new rule, group 1", true, 1, false, rows, "a"},
      {"new rule, no row for the group: the first", true, 0, false, rows, "a"},
      {"new rule after a super VIP: the $7.99 row", true, 3, true, rows, "super"},
      {"old rule after a super VIP", false, 3, true, rows, "b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MembershipManager::Instance().UseNewMembershipRule = c.newRule;
    CommonDataManager::Instance().SetUserGroup(c.group);
    CommonDataManager::Instance().SetHasBoughtSuperVip(c.boughtSuper);
    // A new catalogue for each row, so no rows parsed earlier can take part in the choice.
    PurchaseReleaseManager catalogue;
    catalogue.ParseIapConfig(R"({"subscription_product": )" + c.rows + "}");
    EXPECT_EQ(catalogue.VIPSubscriptionID(), c.offered);
  }
}

// Registration and look-up select differently. Registration goes by the enable flag, so it holds
// vip.other but not vip.off. The look-up holds the one subscription chosen for group 1, which is
// vip.off, and leaves vip.other out. The disabled pack gems.off is in neither.
TEST_F(PurchaseCatalogueTest, RegistrationTakesEveryEnabledRowAndTheLookUpTheChosenSubscription) {
  MembershipManager::Instance().UseNewMembershipRule = true;
  CommonDataManager::Instance().SetUserGroup(1);
  PurchaseReleaseManager catalogue;
  catalogue.ParseIapConfig(R"({"subscription_product": [)" + SubscriptionRow("vip.off", "$4.99", "1", false) + "," +
                           SubscriptionRow("vip.other", "$4.99", "3") + R"(],
      "consumable_product": [{"enable": true, "product_id": "gems", "price": "$0.99", "product_type": "Diamond", "diamond": 30},
                             {"enable": false, "product_id": "gems.off", "price": "$1.99", "product_type": "Diamond", "diamond": 200}],
      "limited_offer_list": [{"enable": true, "product_id": "offer", "price": "$3.99", "product_type": "LimitedOffer",
                              "diamond": 100, "props": [{"prop_type": 1, "prop_time": 24}]}],
      "unadvertised_product": {"enable": true, "product_id": "noads", "price": "$2.99", "product_type": "Unadvertise"}})");
  using platform::ProductType;
  // Diamond packs and limited offers can be bought again and register as consumables, while the
  // removal of advertisements is bought once and registers as a non-consumable.
  const std::map<std::string, ProductType> registered = {{"vip.other", ProductType::Subscription},
                                                         {"gems", ProductType::Consumable},
                                                         {"offer", ProductType::Consumable},
                                                         {"noads", ProductType::NonConsumable}};
  EXPECT_EQ(catalogue.InitIapUnits(), registered);
  std::set<std::string> sold;
  for (const auto& [id, row] : catalogue.GetPurchaseItemDic()) sold.insert(id);
  EXPECT_EQ(sold, (std::set<std::string>{"vip.off", "gems", "offer", "noads"})) << "the chosen row even disabled";
  ASSERT_EQ(catalogue.LimitedPurchaseItems().size(), 1u);
  EXPECT_EQ(catalogue.LimitedPurchaseItems()[0]->props.at(0).prop_time, 24);
}

// A missing list and a null list differ: without the subscription list the packs are still read,
// but a null one ends the parse before them. What was read before a bad entry stays, so the
// negative limited offer leaves the one diamond pack in place.
TEST_F(PurchaseCatalogueTest, ConfigurationsThatDoNotReadLeaveWhatTheyCannotRead) {
  const struct {
    const char* name;
    const char* config;
    bool hasSubscription;
    std::size_t packs;
  } cases[] = {
      {"a null subscription list stops the parse", R"({"subscription_product": null, "consumable_product": [{"product_id": "g"}]})",
       false, 0},
      {"no subscription list", R"({"consumable_product": [{"enable": true, "product_id": "g"}]})", false, 1},
      {"not an object", R"([1, 2])", false, 0},
      {"not JSON", "{", false, 0},
      {"a row of the wrong type", R"({"subscription_product": [{"product_id": 5}]})", false, 0},
      {"a pack of negative diamonds", R"({"consumable_product": [{"enable": true, "product_id": "g", "diamond": -30}]})",
       false, 0},
      {"a limited offer of negative diamonds",
       R"({"consumable_product": [{"enable": true, "product_id": "g", "diamond": 30}],
           "limited_offer_list": [{"enable": true, "product_id": "l", "diamond": -100}]})",
       false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PurchaseReleaseManager catalogue;
    catalogue.ParseIapConfig(c.config);
    EXPECT_EQ(!catalogue.VIPSubscriptionID().empty(), c.hasSubscription);
    EXPECT_EQ(catalogue.DiamondPurchaseItems().size(), c.packs);
  }
}

// A price without the dollar sign, one with no number after it and an unknown product all give 0.
// The rows have no enable flag, and the first is priced all the same.
TEST_F(PurchaseCatalogueTest, ThePriceOfAPackIsTheNumberAfterItsDollarSign) {
  PurchaseReleaseManager catalogue;
  catalogue.ParseIapConfig(R"({"consumable_product": [{"product_id": "a", "price": "$4.99"},
      {"product_id": "b", "price": "4.99"}, {"product_id": "c", "price": "$x"}]})");
  EXPECT_DOUBLE_EQ(catalogue.GetProductPrice("a"), 4.99);
  EXPECT_DOUBLE_EQ(catalogue.GetProductPrice("b"), 0.0);
  EXPECT_DOUBLE_EQ(catalogue.GetProductPrice("c"), 0.0);
  EXPECT_DOUBLE_EQ(catalogue.GetProductPrice("none"), 0.0);
}

// Percentages become multipliers by dividing by 100, so 150 gives 1.5. In a block that is
// accepted, a missing percentage means 1.0 and a missing reward means 0, not the default. A
// rejected block leaves all the defaults and sends no notification.
TEST_F(PurchaseCatalogueTest, TheVipBonusBlockReplacesTheValuesWholeOrNotAtAll) {
  const struct {
    const char* name;
    const char* text;
    float offline, speed;
    int diamonds;
    bool announced;
  } cases[] = {
      {"no block: the defaults", R"({"other": 1})", 1.2f, 1.5f, 10, false},
      {"a partial block", R"({"vip": {"plane_speed": 150}})", 1.0f, 1.5f, 0, true},
      {"a full block", R"({"vip": {"offline_revenue": 120, "plane_speed": 200, "reward_diamond": 20}})", 1.2f, 2.0f, 20,
       true},
      {"a non-integer rejects the whole block", R"({"vip": {"offline_revenue": 120.5, "plane_speed": 300}})", 1.2f,
       1.5f, 10, false},
      {"not JSON", "{", 1.2f, 1.5f, 10, false},
      {"a negative diamond reward rejects the whole block", R"({"vip": {"reward_diamond": -1000000})", 1.2f, 1.5f, 10,
       false},
      {"a negative percentage rejects the whole block", R"({"vip": {"offline_revenue": -300, "plane_speed": 200}})",
       1.2f, 1.5f, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Brings the default bonuses back, since the manager is shared and the previous row may have
    // replaced them.
    PurchaseDataManager::Instance().RestartForTesting();
    std::vector<std::uint32_t> heard;
    auto& bus = Varkel::NotificationController::Instance();
    for (std::uint32_t id : {NotifyConst::CMD_VIP_STATUS_CHANGE, NotifyConst::CMD_PROFIT_MULTIFY_CHANGED,
                             NotifyConst::CMD_SPEED_MULTIFY_CHANGED}) {
      // The listeners write into a vector that belongs to this pass of the loop, so they have to
      // be removed below before it goes out of scope.
      bus.RegisterNotify(id, Varkel::NotificationDelegate([&heard, id](const Varkel::Notification&) { heard.push_back(id); }));
    }
    PurchaseDataManager::Instance().ParseVipConfig(c.text);
    const VIPBonusModel& model = PurchaseDataManager::Instance().VipBonusModel();
    EXPECT_FLOAT_EQ(model.OfflineMultiplier, c.offline);
    EXPECT_FLOAT_EQ(model.PlaneSpeedMultiplier, c.speed);
    // The total is the product of both bonuses: with the defaults 1.2 * 1.5 = 1.8, with the full
    // block 1.2 * 2.0 = 2.4.
    EXPECT_FLOAT_EQ(model.OfflineTotalMultiplier(), c.offline * c.speed);
    EXPECT_EQ(model.DailyRewardDiamond, c.diamonds);
    EXPECT_EQ(model.AdditionPlanePlot, 2);
    EXPECT_EQ(model.AdditionRunningPlot, 2);
    // Checks whether anything was announced at all, not which of the three notifications came or
    // in what order.
    EXPECT_EQ(heard.empty(), !c.announced);
    for (std::uint32_t id : {NotifyConst::CMD_VIP_STATUS_CHANGE, NotifyConst::CMD_PROFIT_MULTIFY_CHANGED,
                             NotifyConst::CMD_SPEED_MULTIFY_CHANGED}) {
      bus.RemoveEventListener(id);
    }
  }
}

// The stub backend's configuration and the store's listing sell the same
// products at the same prices.
TEST(PurchaseConfiguration, TheStubsCatalogueAndTheStoresListingAgree) {
  const auto remote = engine::JsonText::Parse(
      ReadFile(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "../tools/stub-backend/fixtures/remote_config.json"));
  const auto listing = platform::StoreListing::Parse(
      ReadFile(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "Platform/StoreListing.json"));
  const auto& iap = remote.at("iap_config");
  std::map<std::string, std::string> sold;
  for (const char* key : {"subscription_product", "consumable_product", "limited_offer_list"}) {
    // The look-ups through at() throw on a missing key, so an incomplete row fails the test
    // instead of slipping through with an empty price.
    for (const auto& row : iap.at(key)) sold[row.at("product_id")] = row.at("price");
  }
  sold[iap.at("unadvertised_product").at("product_id")] = iap.at("unadvertised_product").at("price");
  EXPECT_EQ(listing.currency, "USD");
  std::map<std::string, std::string> listed;
  // The listing keeps the amount without its currency sign, so the dollar is put in front to match
  // the configuration's form.
  for (const auto& [id, entry] : listing.products) listed[id] = "$" + entry.priceText;
  // Equal maps mean the same ids and the same prices, so a product present on one side alone fails
  // too.
  EXPECT_EQ(listed, sold);
  // Counts the rows themselves, because the map above folds rows with the same id into one entry.
  EXPECT_EQ(iap.at("consumable_product").size(), 6u);
  EXPECT_EQ(iap.at("limited_offer_list").size(), 5u);
}

}  // namespace

#ifdef GAME_DEV_TOOLS
#include "store/PurchaseEditorManager.h"

namespace {

class PurchaseEditorManagerTest : public testing_support::SaveStoreFixture {};

TEST_F(PurchaseEditorManagerTest, ItsFixedProductsAndEveryPurchaseMakesAVip) {
  PurchaseDataManager& purchases = PurchaseDataManager::Instance();
  // The editor's manager has to be in place before the purchases are initialised, so that its
  // fixed products are the ones in use.
  purchases.UsePurchaseManager(std::make_unique<PurchaseEditorManager>());
  purchases.InitPurchase();
  EXPECT_TRUE(purchases.VipPurchaseReady());
  EXPECT_EQ(purchases.VIPSubscriptionID(), "editor vip id");
  const auto packs = purchases.DiamondPurchaseItems();
  ASSERT_EQ(packs.size(), 6u);
  EXPECT_EQ(packs[5]->diamond, 5400);
  EXPECT_EQ(packs[5]->price, "$39.99");
  EXPECT_EQ(packs[5]->off, 90);
  EXPECT_EQ(purchases.UnadvertisedPurchaseItem()->product_type, "Unadvertise");
  // Compares the pointers and not the contents, so a caller must not expect to recognise a pack by
  // its address after a second call.
  EXPECT_NE(purchases.DiamondPurchaseItems()[0], packs[0]) << "new rows on every call";
  ASSERT_FALSE(purchases.IsVip());
  // A diamond pack is clicked, not the subscription, and the VIP status is there as soon as the
  // call returns. The check just before shows that the click is what brought it.
  purchases.OnPurchaseClicked("d1");
  EXPECT_TRUE(purchases.IsVip());
}

}  // namespace
#endif
