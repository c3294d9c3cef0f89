/*
 * Checks the behaviour events from the call that reports them to the record that comes out, over
 * one prepared board whose values the expected records repeat. The fixture fills the saves,
 * tables, entrances and clock, then opens the sending gate; a test calls the event helper and
 * reads the result from the captured records or, in one case, from the tracker's queue. A large
 * table is checked against the event catalogue in both directions, so an event without a case or a
 * field without a record member shows up. The remaining tests cover the shared start of a record,
 * the gate, the once-only reports and the texts derived from the board, the scene and a price.
 * Much of the state sits in process-wide instances, so the order of the set-up steps matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "ads/VideoAdsManager.h"
#include "engine/routine/MainThread.h"
#include "board/EconomyFixture.h"
#include "board/AppRun.h"
#include "engine/json/JsonText.h"
#include "engine/time/DeviceClock.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/QoEventModel.h"
#include "online/QoEventTracker.h"
#include "engine/net/NetworkReachability.h"
#include "online/RemoteDataManager.h"
#include "progression/EntranceHelper.h"
#include "progression/PropManager.h"
#include "quests/MSTaskManager.h"
#include "quests/MSTaskSaveModel.h"
#include "board/GameStateManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "rewards/SpinDataManager.h"
#include "store/PurchaseDataManager.h"
#include "store/PurchaseReleaseManager.h"
#include "support/BehaviorRecords.h"
#include "support/ScriptedVideoAds.h"
#include "support/TutorialDone.h"

namespace {

// That many claimable daily tasks and achievements, as a restart finds them
// saved, over task rows of their own (one group each).
void SeedClaimableTasks(std::int32_t daily, std::int32_t achievements) {
  CSVModelManager::RowList<MSTaskInfoModel> rows;
  std::vector<MSTaskSaveModel> dailies;
  std::vector<MSTaskSaveModel> chains;
  // The first rows become dailies and the rest achievements. With 1 and 4, row 1 (task 100) is the
  // daily one and rows 2 to 5 (tasks 200 to 500) are the achievements.
  for (std::int32_t i = 0; i < daily + achievements; ++i) {
    MSTaskInfoModel row;
    row.ID = i + 1;
    row.task_ID = 100 * (i + 1);
    row.task_type = i < daily ? 1 : 2;
    row.task_subtype = i + 1;
    row.task_complete_condition = "1";
    rows.push_back(std::make_shared<const MSTaskInfoModel>(row));
    MSTaskSaveModel task;
    // Derived from the row by the same tables the controllers use, so that a saved task can be
    // matched to its row.
    task.unique_type = MSTaskTables::UniqueTypeOf(row);
    task.task_current_id = row.task_ID;
    task.SetStatus(MSTaskStatus::onRewarding);
    (i < daily ? dailies : chains).push_back(task);
  }
  NativeDataManager& saved = NativeDataManager::Instance();
  saved.SetMSOnGoingDailyTaskItemStr(MSTaskSaveModel::ListToText(dailies));
  // The dailies are stamped with the game's own current time, not the host's, so that the saved
  // list belongs to the clock the fixture has installed.
  saved.SetMSLastDailyTasksSaveTime(GameStateManager::Instance().CurrentUTCTimeSeconds());
  saved.SetMSOnGoingAchieveTaskItemStr(MSTaskSaveModel::ListToText(chains));
  // The controllers are replaced only after the saves are written: they are handed nothing but the
  // tables, so the task lists can reach them only through the saved texts.
  MSTaskManager& tasks = MSTaskManager::Instance();
  // Both controllers get the full set of rows, and the task type, 1 or 2, tells them apart.
  tasks.dailyTaskController = std::make_shared<MSDailyTaskController>(MSTaskTables::FromRows(rows));
  tasks.achieveTaskController = std::make_shared<MSAchieveTaskController>(MSTaskTables::FromRows(rows));
}

using QoEventSystem::QoBehaviorEventModel;
using E = QoBehaviorEvent;
using H = QoBehaviorEventHelper;

// What every record starts with, and the queue's stamps: left out when a
// record's own fields are compared.
const std::set<std::string> kStartFields = {
    "event_name",          "time",      "custom_local_event_id", "milisecs_in_session", "map",
    "current_gems",        "is_member", "current_plane_level",   "retention_time",      "user_type",
    "user_eventdata_group"};

// The members a record fills beyond its start, as the upload keeps them
// (members at their default are dropped).
engine::Json Filled(const QoBehaviorEventModel& record) {
  // Works on the written JSON instead of the struct, so a member is compared under the name it is
  // sent with.
  const engine::Json all = QoEventSystem::QoEventRecordJson::Write(record);
  engine::Json filled = engine::Json::object();
  for (auto it = all.begin(); it != all.end(); ++it) {
    const engine::Json& v = it.value();
    // False, an empty text and zero count as not filled. An expected record therefore can't name a
    // member with such a value: it would be missing on this side and the comparison would fail.
    const bool empty = (v.is_boolean() && !v.get<bool>()) || (v.is_string() && v.get<std::string>().empty()) ||
                       (v.is_number() && v.get<double>() == 0.0);
    if (!empty && kStartFields.count(it.key()) == 0) filled[it.key()] = v;
  }
  return filled;
}

// Members compared whatever their order.
nlohmann::json Unordered(const engine::Json& json) { return nlohmann::json::parse(engine::JsonText::Write(json)); }

// Kept as text because the record carries the card state as a string holding JSON, not as a nested
// object. The member order inside matters, since the strings are compared as they are.
constexpr const char* kCards = R"({"offline_earnings":{"card_level":0,"card_enough":false,"material_enough":false},)"
                               R"("plane_discount":{"card_level":0,"card_enough":false,"material_enough":false},)"
                               R"("plane_earnings":{"card_level":0,"card_enough":false,"material_enough":false}})";

// A small board on screen: a 3-cell apron with a flying level-5 plane in
// cell 0 and a parked level-7 plane in cell 2, coins, speed-up time, spins,
// medals, unread quests and tasks waiting, a VIP member with diamonds, and
// the whole sampled share of devices sending.
class QoBehaviorEventHelperTest : public board_testing::EconomyFixture {
 protected:
  void SetUp() override {
    // First operations are reported once the opening tutorial is over.
    testing_support::MarkTutorialDone();
    // The device clock stands still unless a video moves it on.
    engine::DeviceClock::Install(std::make_shared<engine::FakeDeviceClock>(engine::DeviceClock::Current().UtcMillis()));
    // A video of 12 s has just played.
    testing_support::ScriptedVideoAds videos;
    // The video has to be available and its length set before it is shown. The 12 seconds come
    // back as the use_time of the completed spin and airdrop videos, whose calls take no duration.
    videos.Fill();
    videos.SetVideoSeconds(12);
    VideoAdsManager::Instance().ShowVideo([](AdResult, OrvoVideoAdType, const std::string&, const std::string&) {},
                                          AdPlaceName::free_plane, nullptr);
    // Runs the work queued for the main thread; the show time is read only after that.
    engine::MainThread::Drain();
    ASSERT_EQ(VideoAdsManager::Instance().CurrentAdsShowTime(), 12.0);
    // Levels and planes are written before the board is entered, so that the board comes up with
    // them.
    WriteUserLevels({{1, 100, 3, 10}, {2, 200, 5, 10}});
    // Level, cell and whether it flies. Cell 1 is left empty on purpose, which puts a {0:false}
    // entry into the apron text.
    SavePlanes({{5, 0, true}, {7, 2, false}});
    EnterBoard();
    // The amount and unit that the snapshot repeats as 2.5 and 1.
    Money().CurrentUserMoney().SetNumber(2.5, 1);
    Timer().AddSpeedUpTime();
    Timer().UpdateSpeedUpTime();
    // A left time of zero would be dropped from the record but stay in the expected snapshot, so
    // the state reports could not match. Stopping here names the real cause.
    ASSERT_GT(Timer().SpeedUpModel().LeftTime(), 0);
    InstanceManager::Instance().SpinDataManager()->SetTodayFreeSpinTimes(2);
    // The six medals are what the airdrop and upgrade events report as current_material.
    InstanceManager::Instance().PropManager()->AddMedals(6);
    CommonDataManager& saved = CommonDataManager::Instance();
    saved.SetUnreadDailyQuestsMessageCount(2);
    saved.SetIsVip(true);
    saved.SetDiamondCurrentCount(42);
    // One hour before the standing clock, in seconds, which makes retention_time exactly 3600 in
    // the records.
    saved.SetFirstEnterTime(engine::DeviceClock::Current().UtcMillis() / 1000 - 3600);
    // First operations are reported only when the saved version is that of the running app.
    saved.SetVersionCode(AppRun::AppVersion());
    // One daily task and four achievements: different counts, so a mix-up of the two unclaimed
    // fields would be noticed.
    SeedClaimableTasks(1, 4);
    // Events that take no product arguments look theirs up here: the membership ones report
    // vip_week at 9.99 and the no-ads one no_ads at 2.99. The manager takes ownership of the
    // catalogue.
    auto catalogue = std::make_unique<PurchaseReleaseManager>();
    catalogue->ParseIapConfig(R"({"subscription_product": [{"enable": true, "title": "vip", "product_id": "vip_week",
        "price": "$9.99", "product_type": "Subscription"}],
        "unadvertised_product": {"enable": true, "title": "no ads", "product_id": "no_ads", "price": "$2.99",
        "product_type": "Unadvertise"}})");
    PurchaseDataManager::Instance().UsePurchaseManager(std::move(catalogue));
    // Entrances are static values that the events read when they are reported. The gem shop,
    // membership and airdrop groups get different ones, so a from field taken from the wrong
    // entrance gives a wrong text.
    EntranceHelper::DiamondEntrance = GemsEntrance::planeshop;
    EntranceHelper::SubEntrance = SubEntrance::icon;
    EntranceHelper::AirdropEntrance = AirdropEntrance::material;
    EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::buy_epic_airdrop;
    // Comes last, once the state is in place. Several tests count records without clearing first,
    // so nothing may have been recorded before their own calls.
    testing_support::BehaviorRecords::OpenGate();
  }

  // The game-state picture of the state reports, over the fixture's board.
  engine::Json Snapshot() {
    // Only the left time is read live; the other values repeat what SetUp prepares and have to
    // change together with it. For example, one flying 5, one parked 7 and an empty cell give the
    // three entries of the apron text.
    return {{"current_money_amount", 2.5},
            {"current_money_unit", 1},
            {"speed_remain_time", Timer().SpeedUpModel().LeftTime()},
            {"spin_remain_times", 2},
            {"arpon_status", "[{7:false},{5:true},{0:false}]"},
            {"unclaimed_quest_count", 2},
            {"free_airdrop_status", "countdown"},
            {"cards_status", kCards},
            {"unclaimed_dailyquests_count", 1},
            {"unclaimed_achievement_count", 4}};
  }

  // Belongs to the fixture object, which the test framework creates anew for a test, so records
  // don't carry over from one test to the next.
  testing_support::BehaviorRecords records;
};

// One call and what it should record. The call is stored and run later, inside the loop, after the
// records are cleared. A catalogue row may have several cases, since one method can report under
// more than one event name.
struct CatalogueCase {
  E row;
  std::function<void()> call;
  const char* eventName;
  std::string fields;  // the filled members as JSON; a state report also carries the snapshot
};

// Drives the helper through the table, then walks the catalogue to find rows the table misses.
// Adding an event to the catalogue without a case here makes the second loop fail.
TEST_F(QoBehaviorEventHelperTest, EveryCatalogueEventFillsItsFields) {
  // An argument that is passed but absent from the expected text is part of the check. The
  // play_video_speed case passes 9.0 seconds and expects no use_time, while complete_video_speed
  // with the same arguments expects 9.0.
  const std::vector<CatalogueCase> cases = {
      {E::TrackAppLaunch, [] { H::TrackAppLaunch(AppLaunchSource::origin); }, "app_launch", R"({"from":"origin"})"},
      {E::TrackArponLaunchStatus, [] { H::TrackArponLaunchStatus(AppLaunchSource::background); },
       "game_state_applaunch", R"({"from":"background"})"},
      {E::TrackBackState, [] { H::TrackBackState(); }, "game_state_background", "{}"},
      {E::TrackArponStatus, [] { H::TrackArponStatus(); }, "game_state_report", "{}"},
      {E::TrackLevelUp, [] { H::TrackLevelUp(4); }, "level_up", R"({"exp_level":4})"},
      {E::TrackUnlockNewPlane, [] { H::TrackUnlockNewPlane(8); }, "unlock_plane", R"({"plane_level":8})"},
      {E::TrackMergeTimes, [] { H::TrackMergeTimes(20); }, "merge_times_report", R"({"merge_times":20})"},
      {E::TrackFirstOperation, [] { H::TrackFirstOperation("firsttime_run_plane", 5); }, "firsttime_run_plane",
       R"({"plane_level":5})"},
      {E::TrackBuyPlaneMoney, [] { H::TrackBuyPlaneMoney(3); }, "buy_plane_money", R"({"plane_level":3})"},
      {E::TrackBuyPlaneGems, [] { H::TrackBuyPlaneGems(6); }, "buy_plane_gems", R"({"plane_level":6})"},
      {E::TrackBuyPlaneFromMain, [] { H::TrackBuyPlaneFromMain(2); }, "buy_plane_quick", R"({"plane_level":2})"},
      {E::TrackUfoCome, [] { H::TrackUfoCome(); }, "ufo_come", "{}"},
      {E::TrackUfoLeave, [] { H::TrackUfoLeave(); }, "ufo_leave", "{}"},
      {E::TrackClickUFO, [] { H::TrackClickUFO(3.5f); }, "click_ufo", R"({"use_time":3.5})"},
      {E::TrackUfoPage, [] { H::TrackUfoPage("click_ad_ufo", "plane"); }, "click_ad_ufo", R"({"reward_type":"plane"})"},
      {E::TrackPlayUfoVideo, [] { H::TrackPlayUfoVideo("7", "ufo_1", "plane"); }, "play_video_ufo",
       R"({"ad_platform":"7","placement_id":"ufo_1","reward_type":"plane"})"},
      {E::TrackCompleteUfoVideo, [] { H::TrackCompleteUfoVideo("7", "ufo_1", 30.1, "plane"); }, "complete_video_ufo",
       R"({"ad_platform":"7","placement_id":"ufo_1","use_time":30.1,"reward_type":"plane"})"},
      {E::TrackGetUfoReward, [] { H::TrackGetUfoReward(GetRewardMethod::gems, "plane", 6.25, 4); }, "get_reward_ufo",
       R"({"reward_type":"plane","reward_plane_level_avg":6.25,"reward_plane_amount":4,"method":"gems"})"},
      {E::TrackClickFreePlane, [] { H::TrackClickFreePlane("plane", 9); }, "click_ad_freeplane",
       R"({"reward_type":"plane","reward_plane_level":9})"},
      {E::TrackPlayVideoFreePlane, [] { H::TrackPlayVideoFreePlane("7", "fp", "plane", 9); }, "play_video_freeplane",
       R"({"ad_platform":"7","placement_id":"fp","reward_type":"plane","reward_plane_level":9})"},
      {E::TrackCompleteFreePlaneVideo, [] { H::TrackCompleteFreePlaneVideo("7", "fp", 29.5, "plane", 9); },
       "complete_video_freeplane",
       R"({"ad_platform":"7","placement_id":"fp","use_time":29.5,"reward_type":"plane","reward_plane_level":9})"},
      {E::TrackGetFreePlaneReward, [] { H::TrackGetFreePlaneReward("ad", "plane", 9); }, "get_reward_freeplane",
       R"({"reward_type":"plane","reward_plane_level":9,"method":"ad"})"},
      {E::TrackSpeedUp, [] { H::TrackSpeedUp("show_page_speed", "speed_multiple", 120); }, "show_page_speed",
       R"({"speed_remain_time":120,"reward_type":"speed_multiple"})"},
      {E::TrackSpeedUpVideo, [] { H::TrackSpeedUpVideo("play_video_speed", "7", "sp", "speed_multiple", 120, 9.0); },
       "play_video_speed",
       R"({"ad_platform":"7","placement_id":"sp","speed_remain_time":120,"reward_type":"speed_multiple"})"},
      {E::TrackSpeedUpVideo,
       [] { H::TrackSpeedUpVideo("complete_video_speed", "7", "sp", "speed_multiple", 120, 9.0); },
       "complete_video_speed",
       R"({"ad_platform":"7","placement_id":"sp","speed_remain_time":120,"use_time":9.0,"reward_type":"speed_multiple"})"},
      {E::TrackGetSpeedReward, [] { H::TrackGetSpeedReward(GetRewardMethod::ad, "speed_multiple", 270); },
       "get_reward_speed", R"({"speed_remain_time":270,"reward_type":"speed_multiple","method":"ad"})"},
      {E::TrackSpeedUpGetRewardCoins, [] { H::TrackSpeedUpGetRewardCoins(3); }, "get_reward_speedcoins",
       R"({"speedcoins_type":3})"},
      {E::TrackFreeUpgrade, [] { H::TrackFreeUpgrade("click_gems_freeupgrade", "plane", "6", 2); },
       "click_gems_freeupgrade", R"({"reward_type":"plane","upgrade_plane":"6","upgrade_levels":2})"},
      {E::TrackFreeUpgradeVideo,
       [] { H::TrackFreeUpgradeVideo("play_video_freeupgrade", "7", "fu", "plane", "6", 2, 15.0); },
       "play_video_freeupgrade",
       R"({"ad_platform":"7","placement_id":"fu","reward_type":"plane","upgrade_plane":"6","upgrade_levels":2})"},
      {E::TrackFreeUpgradeVideo,
       [] { H::TrackFreeUpgradeVideo("complete_video_freeupgrade", "7", "fu", "plane", "6", 2, 15.0); },
       "complete_video_freeupgrade",
       R"({"ad_platform":"7","placement_id":"fu","use_time":15.0,"reward_type":"plane","upgrade_plane":"6","upgrade_levels":2})"},
      {E::TrackGetFreeUpgradeReward, [] { H::TrackGetFreeUpgradeReward(GetRewardMethod::gems, "plane", "6", 2); },
       "get_reward_freeupgrade", R"({"reward_type":"plane","method":"gems","upgrade_plane":"6","upgrade_levels":2})"},
      {E::TrackOffline, [] { H::TrackOffline("show_page_offline", "money", 3600, 12.5, 2, 1.5, 3); },
       "show_page_offline",
       R"({"reward_type":"money","offline_time":3600,"offline_earings_amount":12.5,"offline_earings_unit":2.0,)"
       R"("h_plane_m_price_amount":1.5,"h_plane_m_price_unit":3.0})"},
      {E::TrackOfflineVideo,
       [] { H::TrackOfflineVideo("complete_video_offline", "7", "off", "money", 3600, 12.5, 2, 1.5, 3, 31.0); },
       "complete_video_offline",
       R"({"ad_platform":"7","placement_id":"off","use_time":31.0,"reward_type":"money","offline_time":3600,)"
       R"("offline_earings_amount":12.5,"offline_earings_unit":2.0,"h_plane_m_price_amount":1.5,"h_plane_m_price_unit":3.0})"},
      {E::TrackGetOfflineReward,
       [] { H::TrackGetOfflineReward(GetRewardMethod::just_close, "money", 3600, 25.0, 2, 1.5, 3); },
       "get_reward_offline",
       R"({"reward_type":"money","method":"just_close","offline_time":3600,"reward_money_amount":25.0,)"
       R"("reward_money_unit":2.0,"h_plane_m_price_amount":1.5,"h_plane_m_price_unit":3.0})"},
      {E::TrackSpin, [] { H::TrackSpin("show_page_spin"); }, "show_page_spin", R"({"spin_remain_times":2})"},
      {E::TrackSpinVideo, [] { H::TrackSpinVideo("play_video_spin", "7", "spin"); }, "play_video_spin",
       R"({"ad_platform":"7","placement_id":"spin","spin_remain_times":2})"},
      {E::TrackSpinVideo, [] { H::TrackSpinVideo("complete_video_spin", "7", "spin"); }, "complete_video_spin",
       R"({"ad_platform":"7","placement_id":"spin","spin_remain_times":2,"use_time":12.0})"},
      {E::GetRewardSpin, [] { H::GetRewardSpin(GetRewardMethod::ad, "gems", 5.0); }, "get_reward_spin",
       R"({"spin_remain_times":2,"reward_type":"gems","method":"ad"})"},
      {E::GetRewardSpin, [] { H::GetRewardSpin(GetRewardMethod::ad, "plane", 5.5); }, "get_reward_spin",
       R"({"spin_remain_times":2,"reward_type":"plane","reward_plane_level_avg":5.5,"reward_plane_amount":4,"method":"ad"})"},
      {E::TrackPlaneShopOpen, [] { H::TrackPlaneShopOpen("open_equipment_shop"); }, "open_equipment_shop", "{}"},
      {E::TrackDiamondShopOpen, [] { H::TrackDiamondShopOpen(); }, "open_gems_shop", R"({"from":"planeshop"})"},
      {E::TrackBuyGems, [] { H::TrackBuyGems("gems_1", "$0.99"); }, "click_buy_gems",
       R"({"from":"planeshop","product_id":"gems_1","dollar_price":0.99})"},
      {E::TrackBuyGemsSuccess, [] { H::TrackBuyGemsSuccess("gems_2", "$4.99"); }, "success_buy_gems",
       R"({"from":"planeshop","product_id":"gems_2","dollar_price":4.99})"},
      {E::TrackBuyLimitedOffler, [] { H::TrackBuyLimitedOffler("pack_1", "$1.99"); }, "click_buy_limitedoffer",
       R"({"from":"planeshop","product_id":"pack_1","dollar_price":1.99})"},
      {E::TrackBuyLimitedOfferSuccess, [] { H::TrackBuyLimitedOfferSuccess("pack_1", "$1.99"); },
       "success_buy_limitedoffer", R"({"from":"planeshop","product_id":"pack_1","dollar_price":1.99})"},
      {E::TrackRemoveAds, [] { H::TrackRemoveAds("show_remove_ads"); }, "show_remove_ads",
       R"({"product_id":"no_ads","dollar_price":2.99})"},
      {E::TrackSubPageOpen, [] { H::TrackSubPageOpen(); }, "open_membership",
       R"({"from":"icon","product_id":"vip_week","dollar_price":9.99})"},
      {E::TrackBuySub, [] { H::TrackBuySub(); }, "click_buy_membership",
       R"({"from":"icon","product_id":"vip_week","dollar_price":9.99})"},
      {E::TrackBuySubSuccess, [] { H::TrackBuySubSuccess(); }, "success_buy_membership",
       R"({"from":"icon","product_id":"vip_week","dollar_price":9.99})"},
      {E::TrackGemsChange, [] { H::TrackGemsChange("reduce_gems", 30, "buy_timewarp"); }, "reduce_gems",
       R"({"gems_count_change":30,"change_reason":"buy_timewarp"})"},
      {E::TrackBuyTimeWrap, [] { H::TrackBuyTimeWrap("1d_timewarp"); }, "buy_timewarp",
       R"({"timewarp_level":"1d_timewarp"})"},
      {E::TrackBuyEquip, [] { H::TrackBuyEquip("buy_equipment_airline", 3); }, "buy_equipment_airline",
       R"({"airline_level":3})"},
      {E::TrackBuyEquip, [] { H::TrackBuyEquip("buy_equipment_discount", 2); }, "buy_equipment_discount",
       R"({"discount_level":2})"},
      {E::TrackExchangeBooster, [] { H::TrackExchangeBooster(2, "offline_multiple"); }, "exchange_booster",
       R"({"exchange_booster_type":"offline_multiple","exchange_booster_level":2})"},
      {E::TrackExchangeMedal, [] { H::TrackExchangeMedal(2.5, 1); }, "exchange_medal",
       R"({"exchange_medal_amount":2.5,"exchange_medal_unit":1.0})"},
      {E::TrackOpenAirdrop, [] { H::TrackOpenAirdrop(); }, "open_airdrop",
       R"({"from":"material","current_material":6,"free_airdrop_status":"countdown"})"},
      {E::TrackOpenUpgrade, [] { H::TrackOpenUpgrade(); }, "open_upgrade",
       R"({"from":"material","current_material":6,"cards_status":)" + engine::JsonText::Write(engine::Json(kCards)) +
           "}"},
      {E::TrackBuyAirdrop, [] { H::TrackBuyAirdrop(R"([{"type":"cards","count":3}])"); }, "buy_epic_airdrop",
       R"({"from":"material","current_material":6,"free_airdrop_status":"countdown","airdrop_info":"[{\"type\":\"cards\",\"count\":3}]"})"},
      {E::TrackGetRewardFreeAirdrop,
       [] {
         // Replaces the entrance set in SetUp, which is why the method reads free_per_12h. The
         // change lasts for the rest of the loop; the airdrop cases below expect no method, so
         // they are not affected.
         EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::free_per_12h;
         H::TrackGetRewardFreeAirdrop("[]");
       },
       "get_reward_airdrop",
       R"({"from":"material","reward_type":"airdrop","method":"free_per_12h","current_material":6,"airdrop_info":"[]"})"},
      {E::TrackClickFreeAirdrop, [] { H::TrackClickFreeAirdrop("click_ad_airdrop"); }, "click_ad_airdrop",
       R"({"from":"material","reward_type":"airdrop","current_material":6})"},
      {E::TrackAirdropVideo, [] { H::TrackAirdropVideo("complete_video_airdrop", "7", "air"); },
       "complete_video_airdrop",
       R"({"ad_platform":"7","placement_id":"air","from":"material","use_time":12.0,"reward_type":"airdrop","current_material":6})"},
      {E::TrackAirdropVideo, [] { H::TrackAirdropVideo("play_video_airdrop", "7", "air"); }, "play_video_airdrop",
       R"({"ad_platform":"7","placement_id":"air","from":"material","reward_type":"airdrop","current_material":6})"},
      {E::TrackUpgradeCard, [] { H::TrackUpgradeCard(2, "upgrade_card_offline_earnings"); },
       "upgrade_card_offline_earnings", R"({"from":"material","card_level":2})"},
      {E::TrackOpenQuest, [] { H::TrackOpenQuest(); }, "open_quest", R"({"is_complete_quest":true})"},
      {E::TrackQuestComplete, [] { H::TrackQuestComplete("daily_quest", 3, 12); }, "complete_quest",
       R"({"quest_type":"daily_quest","quest_required_map":"event_war","quest_id":12})"},
      {E::TrackGetQuestReward, [] { H::TrackGetQuestReward("rank_trophy", 1, 7, "rank_trophy", 2, 4.5); },
       "get_reward_quest",
       R"({"use_time":4.5,"reward_type":"rank_trophy","quest_type":"rank_trophy","quest_required_map":"main",)"
       R"("quest_id":7,"reward_trophy_level":2})"},
      {E::TrackGetQuestReward, [] { H::TrackGetQuestReward("achievement", 0, 8, "gems", 20, 1.0); }, "get_reward_quest",
       R"({"use_time":1.0,"reward_type":"gems","quest_type":"achievement","quest_required_map":"arbitrary",)"
       R"("quest_id":8,"reward_gems_count":20})"},
      {E::TrackOpenNewDailyQuest, [] { H::TrackOpenNewDailyQuest(); }, "open_dailyquests",
       R"({"unclaimed_dailyquests_count":1})"},
      {E::TrackGetRewardDailyQuest, [] { H::TrackGetRewardDailyQuest(2, 201, "merge_10", "chest"); },
       "get_reward_dailyquests",
       R"({"reward_type":"chest","daily_quest_subtype":2,"daily_quest_id":201,"daily_quest_info":"merge_10"})"},
      {E::TrackOpenNewAchieveQuest, [] { H::TrackOpenNewAchieveQuest(); }, "open_achievement",
       R"({"unclaimed_achievement_count":4})"},
      {E::TrackGetRewardAchieveQuest, [] { H::TrackGetRewardAchieveQuest(5, 502, "plane_12", "gems"); },
       "get_reward_achievement",
       R"({"reward_type":"gems","achievement_subtype":5,"achievement_id":502,"achievement_info":"plane_12"})"},
      {E::TrackOpenViews, [] { H::TrackOpenViews("open_timewarp"); }, "open_timewarp", "{}"},
      {E::OpenGlobalRank, [] { H::OpenGlobalRank(17); }, "open_rank_global", R"({"rank_placement":17})"},
      {E::TrackEnterMap, [] { H::TrackEnterMap(); }, "enter_map", R"({"from":"event_pop"})"},
      {E::TrackEventReward, [] { H::TrackEventReward("get_reward_event", 3, 150); }, "get_reward_event",
       R"({"event_final_rank":3,"reward_gems_count":150})"},
      {E::TrackRateUsReward, [] { H::TrackRateUsReward(10); }, "get_reward_rate_us", R"({"reward_gems_count":10})"},
      {E::TrackGDPROpen, [] { H::TrackGDPROpen(); }, "show_gdpr", "{}"},
      {E::TrackPlayInterstitial, [] { H::TrackPlayInterstitial("3", "inter_1"); }, "play_interstitial",
       R"({"ad_platform":"3","placement_id":"inter_1"})"},
  };

  // Collects the rows that had a case, for the check in the other direction after the loop.
  std::set<E> covered;
  for (const CatalogueCase& c : cases) {
    SCOPED_TRACE(std::string(QoBehaviorEventCatalogue::Row(c.row).method) + " " + c.eventName);
    const QoBehaviorEventRow& row = QoBehaviorEventCatalogue::Row(c.row);
    covered.insert(c.row);
    // Without this the earlier cases' records would still be there and the count of one below
    // could not hold.
    records.Clear();
    c.call();
    // Ends the test when nothing was recorded, since reading the last record needs at least one.
    ASSERT_EQ(records.All().size(), 1u);
    const QoBehaviorEventModel& record = records.Last();
    EXPECT_EQ(record.event_name, c.eventName);
    // Ties the name to the catalogue as well: a row lists the names its method may send, and a
    // name written only in this table would not pass.
    EXPECT_NE(std::find(row.names.begin(), row.names.end(), record.event_name), row.names.end())
        << "the name is one of the row's";

    engine::Json expected = engine::JsonText::Parse(c.fields);
    // A state report sends the whole game state, so its expected fields are the case's own plus
    // the snapshot. The app launch report, for instance, expects from and the ten snapshot
    // members.
    if (row.snapshot) {
      const engine::Json snapshot = Snapshot();
      for (auto it = snapshot.begin(); it != snapshot.end(); ++it) expected[it.key()] = it.value();
    } else {
      // For the other events the expected members must also be listed in the row, so the catalogue
      // can't fall behind what is really sent.
      for (auto it = expected.begin(); it != expected.end(); ++it) {
        EXPECT_NE(std::find(row.fields.begin(), row.fields.end(), it.key()), row.fields.end())
            << it.key() << " is a field of the row";
      }
    }
    // Both sides are rewritten as plain JSON, whose objects compare by key whatever the order.
    // Numbers compare by value, so a unit written as 2 equals 2.0.
    EXPECT_EQ(Unordered(Filled(record)), Unordered(expected));
  }
  for (const QoBehaviorEventRow& row : QoBehaviorEventCatalogue::Rows()) {
    // A set holds a value at most once, so this says only that the row was covered, not how many
    // cases it has.
    EXPECT_EQ(covered.count(row.event), 1u) << row.method << " has a case";
    // Compares addresses, not contents: looking a row up by its event has to return this very
    // element. A row put in the wrong place of the table would be found under another event.
    EXPECT_EQ(&QoBehaviorEventCatalogue::Row(row.event), &row) << row.method << " sits at its own place";
    QoBehaviorEventModel blank;
    // The field lists are plain texts the compiler can't check. Visiting a blank record yields the
    // real member names, and the flag stays set once one of them matches.
    for (const std::string_view field : row.fields) {
      bool known = false;
      QoBehaviorEventModel::Visit(blank, [&](const char* name, auto&) { known = known || field == name; });
      EXPECT_TRUE(known) << row.method << ": " << field << " is a record field";
    }
  }
}

// Two different events are sent with the membership and the user type switched in between, which
// shows that the start is read at the time of the report and not kept from an earlier one.
TEST_F(QoBehaviorEventHelperTest, EveryRecordStartsWithThePlayersState) {
  RemoteDataManager::Instance().IsMoneyUser = true;
  H::TrackUfoCome();
  CommonDataManager::Instance().SetIsVip(false);
  RemoteDataManager::Instance().IsMoneyUser = false;
  H::TrackUfoLeave();

  // The references below need both records to be there, so a wrong count ends the test.
  ASSERT_EQ(records.All().size(), 2u);
  const QoBehaviorEventModel& vip = records.All()[0];
  // Membership is sent as a capitalised text, not as a JSON boolean.
  EXPECT_EQ(vip.is_member, "True");
  EXPECT_EQ(vip.current_gems, 42);
  // The highest plane on the board counts even though it is parked; the flying one is only level
  // 5.
  EXPECT_EQ(vip.current_plane_level, 7);
  EXPECT_EQ(vip.map, "main");
  // The hour that SetUp puts between the first entry and the standing clock.
  EXPECT_EQ(vip.retention_time, 3600);
  EXPECT_EQ(vip.user_type, "money_user");
  EXPECT_EQ(vip.user_eventdata_group, 0);
  EXPECT_EQ(records.All()[1].is_member, "False");
  EXPECT_EQ(records.All()[1].user_type, "good_user");
}

TEST_F(QoBehaviorEventHelperTest, RecordsGoToTheTrackersBehaviourQueueOnceItIsSetUp) {
  // No network: the queue keeps what it gets.
  engine::NetworkReachability::SetOverride(engine::Reachability::None);
  // One tracker serves the whole process, so it is restarted first to drop what other tests may
  // have left in it.
  QoEventSystem::QoEventTracker& tracker = QoEventSystem::QoEventTracker::Instance();
  tracker.RestartForTests();
  H::TrackUfoCome();
  // An event reported this early is dropped, not held back: after the set-up the queue contains
  // just the two later events.
  EXPECT_TRUE(tracker.BehaviorHandler().Queue().QueuedEvents().empty()) << "nothing before the tracker's set-up";

  QoEventSystem::QoEventBaseData common;
  common.customer_user_id = "cust";
  // The set-up comes in two steps, the common data and then the sending interval, and both are
  // done before the events that are expected in the queue.
  tracker.ConfigCommonData(common);
  tracker.ConfigBehaviorEventsSendingInterval(100);
  H::TrackArponStatus();
  H::TrackLevelUp(2);
  const auto& queued = tracker.BehaviorHandler().Queue().QueuedEvents();
  // Two and not three, since the early ufo_come is not sent afterwards. Ending here also protects
  // the indexed reads below.
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0].event_name, "game_state_report");
  EXPECT_EQ(queued[0].arpon_status, "[{7:false},{5:true},{0:false}]");
  // Local ids start at 1 with the first event that enters the queue; the dropped one used up no
  // number.
  EXPECT_EQ(queued[0].custom_local_event_id, 1);
  EXPECT_EQ(queued[1].exp_level, 2);
  EXPECT_EQ(queued[1].is_member, "True");
  // The tracker and the network override outlive the test, so both are put back for the tests that
  // follow.
  tracker.RestartForTests();
  engine::NetworkReachability::SetOverride(std::nullopt);
}

// The unset values are spelled differently from one entrance to the next, and these texts go out
// as they are. Tidying a spelling would change the data sent, and the checks below would fail.
TEST_F(QoBehaviorEventHelperTest, EntrancesNotSetYetAreSentWithTheirOwnSpelling) {
  EntranceHelper::DiamondEntrance = GemsEntrance::unkonwn;
  EntranceHelper::SubEntrance = SubEntrance::unkown;
  EntranceHelper::AirdropEntrance = AirdropEntrance::unkown;
  EntranceHelper::OpenAirdropEntrance = OpenAirdropEntrance::unknown;
  H::TrackDiamondShopOpen();
  H::TrackSubPageOpen();
  H::TrackOpenAirdrop();
  H::TrackGetRewardFreeAirdrop("[]");

  ASSERT_EQ(records.All().size(), 4u);
  EXPECT_EQ(records.All()[0].from, "unkonwn");
  EXPECT_EQ(records.All()[1].from, "unkown");
  EXPECT_EQ(records.All()[2].from, "unkown");
  // The last event takes its method from the way the airdrop was opened, not from the entrance to
  // the airdrop page, so it shows the fourth spelling.
  EXPECT_EQ(records.All()[3].method, "unknown");
}

TEST_F(QoBehaviorEventHelperTest, MapNamesFollowTheSceneId) {
  // Ids 0 to 4 have names of their own except that 1 is the main map; an id outside that range,
  // such as 5 or -1, also falls back to main. Quest events use the same names: map 3 is reported
  // as event_war and map 0 as arbitrary.
  const std::vector<std::pair<int, const char*>> cases = {
      {0, "arbitrary"},        {1, "main"}, {2, "event_space"}, {3, "event_war"},
      {4, "event_revolution"}, {5, "main"}, {-1, "main"}};
  for (const auto& [id, name] : cases) EXPECT_EQ(H::GetMapStr(id), name) << id;
  // The scene's name has to lead to the same text as the id, so records made on an event board
  // name that board.
  EnterScene("WarEventScene");
  EXPECT_EQ(H::MapSceneName(), "event_war");
}

TEST_F(QoBehaviorEventHelperTest, TheGateOpensBelowTheRemoteWeightOnly) {
  struct GateCase {
    int bucket;
    int weight;
    bool open;
  };
  // A device sends when its bucket is at least 0 and below the weight. With weight 30, bucket 29
  // sends and bucket 30 does not. Bucket -1 stays closed even at weight 100, and weight 0 closes
  // the gate for bucket 0 too.
  const std::vector<GateCase> cases = {{-1, 30, false}, {0, 30, true},    {29, 30, true}, {30, 30, false},
                                       {99, 30, false}, {-1, 100, false}, {0, 0, false}};
  for (const GateCase& c : cases) {
    SCOPED_TRACE("bucket " + std::to_string(c.bucket) + " weight " + std::to_string(c.weight));
    CommonDataManager::Instance().SetQoEventPercentNum(c.bucket);
    RemoteDataManager::Instance().QoBehaiviorWeight = c.weight;
    records.Clear();
    // The check and a real report are tried under the same values, so the helper's answer and what
    // it records can't drift apart.
    EXPECT_EQ(H::CheckEventAvaiable(), c.open);
    H::TrackLevelUp(3);
    EXPECT_EQ(records.All().size(), c.open ? 1u : 0u);
  }

  // Behind a closed gate the once-only reports keep their chance.
  CommonDataManager::Instance().SetQoEventPercentNum(-1);
  // Both calls would report if the gate were open, which the second half of this test shows by
  // repeating them unchanged.
  H::TrackMergeTimes(20);
  H::TrackFirstOperation("firsttime_merge_plane", 2);
  // The count and the name may be saved only when a record really goes out. If the closed gate
  // saved 20 here, the later report at 20 would be taken for a repeat and lost.
  EXPECT_EQ(NativeDataManager::Instance().LastReportMergeTimes(), 0);
  EXPECT_FALSE(NativeDataManager::Instance().GetTrackFirstOperation("firsttime_merge_plane"));
  CommonDataManager::Instance().SetQoEventPercentNum(0);
  RemoteDataManager::Instance().QoBehaiviorWeight = 30;
  records.Clear();
  // The same arguments as before, now with bucket 0 under weight 30, and both reports come through
  // in call order.
  H::TrackMergeTimes(20);
  H::TrackFirstOperation("firsttime_merge_plane", 2);
  EXPECT_EQ(records.Names(), (std::vector<std::string>{"merge_times_report", "firsttime_merge_plane"}));
}

TEST_F(QoBehaviorEventHelperTest, TheApronTextListsTheUserLevelsCellsHighestFirst) {
  // Sorted by level, not by cell: the 7 of cell 2 comes before the 5 of cell 0. The flag says
  // whether the plane flies, and the empty cell is listed as level 0.
  EXPECT_EQ(H::GetArponStatus(), "[{7:false},{5:true},{0:false}]");

  // A flying 7 in cell 1 beside the parked 7 of cell 2 keeps the cell order;
  // a plane on a VIP cell (3) is not part of the user level's apron.
  auto plane = [](int level, int cell, bool flying) {
    auto owned = std::make_shared<UserOwnedPlane>();
    owned->OwnedPlaneLevel = level;
    owned->OwnedPlanePos = cell;
    owned->IsInPlay = flying;
    return owned;
  };
  // The dictionary is keyed by the cell number as text, so the key and the plane's position have
  // to agree.
  Inventory().UserOwnedPlaneDic()["3"] = plane(9, 3, false);
  // Fills the cell that was empty, which is why the {0:false} entry is gone from the next text.
  Inventory().UserOwnedPlaneDic()["1"] = plane(7, 1, true);
  // Equal levels stay in cell order, so the flying 7 of cell 1 precedes the parked 7 of cell 2.
  // The level 9 would lead the list if its cell counted.
  EXPECT_EQ(H::GetArponStatus(), "[{7:true},{7:false},{5:true}]");
  H::TrackArponStatus();
  EXPECT_EQ(records.Last().arpon_status, "[{7:true},{7:false},{5:true}]");
}

TEST_F(QoBehaviorEventHelperTest, MergeCountsAreReportedAtEachNewTwentieth) {
  // A count is reported when it is a multiple of 20 and above the last one reported. After 40, the
  // counts 20 and 40 are silent and 60 reports again; 0 is a multiple as well but not above 60.
  const std::vector<std::pair<int, bool>> merges = {{19, false}, {20, true},  {30, false}, {40, true},
                                                    {20, false}, {40, false}, {60, true},  {0, false}};
  for (const auto& [count, reported] : merges) {
    // Cleared in each pass so that the count below speaks for this merge count alone. The saved
    // last report is left as it is, because the sequence depends on it.
    records.Clear();
    H::TrackMergeTimes(count);
    EXPECT_EQ(records.Count("merge_times_report"), reported ? 1 : 0) << count;
    // The last record exists only when something was reported, so its value is read only then.
    if (reported) {
      EXPECT_EQ(records.Last().merge_times, count);
    }
  }
  // The final 0 neither reports nor resets the saved count.
  EXPECT_EQ(NativeDataManager::Instance().LastReportMergeTimes(), 60);
}

TEST_F(QoBehaviorEventHelperTest, AFirstOperationIsReportedOncePerNameAndBoardOnAnInstallOfThisVersion) {
  // Any version other than the running app's would do; it makes the install look like one that
  // began earlier.
  CommonDataManager::Instance().SetVersionCode("1.11.0");
  H::TrackFirstOperation("firsttime_merge_plane", 3);
  EXPECT_EQ(records.All().size(), 0u) << "an install of an earlier version reports no first operations";
  // The refused call leaves no mark, so the same name can still be reported once the version
  // matches.
  EXPECT_FALSE(NativeDataManager::Instance().GetTrackFirstOperation("firsttime_merge_plane"));

  CommonDataManager::Instance().SetVersionCode(AppRun::AppVersion());
  H::TrackFirstOperation("firsttime_merge_plane", 3);
  // Same name on the same board, so it is dropped although the level differs; the next line has a
  // new name and goes through.
  H::TrackFirstOperation("firsttime_merge_plane", 4);
  H::TrackFirstOperation("firsttime_recall_plane", 4);
  EXPECT_EQ(records.Names(), (std::vector<std::string>{"firsttime_merge_plane", "firsttime_recall_plane"}));
  // The level of the first call. A 4 here would mean that the repeat had taken its place.
  EXPECT_EQ(records.All()[0].plane_level, 3);
  EXPECT_TRUE(NativeDataManager::Instance().GetTrackFirstOperation("firsttime_merge_plane"));

  records.Clear();
  // The mark is kept per board as well as per name, so moving to another board makes the name
  // available again, once.
  EnterScene("SpaceEventScene");
  H::TrackFirstOperation("firsttime_merge_plane", 2);
  H::TrackFirstOperation("firsttime_merge_plane", 2);
  ASSERT_EQ(records.Names(), std::vector<std::string>{"firsttime_merge_plane"}) << "another board reports once more";
  EXPECT_EQ(records.Last().map, "event_space");
}

TEST_F(QoBehaviorEventHelperTest, ADollarPriceIsReadAfterItsSign) {
  // One leading sign may be there or not, and the rest must be a number to its end. "$1.5x", "USD
  // 1.99" and "$ 1.99" give nothing. The euro sign takes three bytes in UTF-8, so skipping a
  // single byte would not be enough. Its literal is split because a hex escape would otherwise
  // take the following 4 as one more digit.
  const std::vector<std::pair<std::string, std::optional<double>>> cases = {{"$0.99", 0.99},
                                                                            {"$19.99", 19.99},
                                                                            {"\xE2\x82\xAC"
                                                                             "4.99",
                                                                             4.99},
                                                                            {"$5", 5.0},
                                                                            {"$", std::nullopt},
                                                                            {"", std::nullopt},
                                                                            {"0.99", 0.99},
                                                                            {"$1.5x", std::nullopt},
                                                                            {"USD 1.99", std::nullopt},
                                                                            {"$ 1.99", std::nullopt}};
  for (const auto& [text, value] : cases) EXPECT_EQ(H::SpiltDollar(text), value) << text;

  // An unreadable price holds back the whole event; it is not sent with a price of zero.
  H::TrackBuyGems("gems_1", "free");
  H::TrackBuyGemsSuccess("gems_1", "$");
  EXPECT_TRUE(records.All().empty()) << "a price that is no number records nothing";
  // An empty catalogue takes the place of the one from SetUp, so neither the no-ads product nor
  // the membership can be found from here on.
  PurchaseDataManager::Instance().UsePurchaseManager(std::make_unique<PurchaseReleaseManager>());
  H::TrackRemoveAds("click_remove_ads");
  EXPECT_TRUE(records.All().empty()) << "no no-ads product, no event";
  // Unlike the no-ads event, opening the membership page is reported without a product; the
  // product id and price just stay at their defaults.
  H::TrackSubPageOpen();
  ASSERT_EQ(records.All().size(), 1u) << "the membership window opened all the same";
  // Filled drops those defaults, so only the entrance is left to compare.
  EXPECT_EQ(Filled(records.Last()), engine::JsonText::Parse(R"({"from":"icon"})"));
}

}  // namespace
