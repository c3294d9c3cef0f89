/*
 * Gives the game one call per behaviour event and turns each into a catalogue event, a name and
 * values in the order of the row's fields. Send checks whether this player is sampled and passes
 * on to Deliver, which builds the record, tells the listeners and queues it with the tracker.
 * Methods that must look up game state or keep marks check CheckEventAvaiable themselves and call
 * Deliver directly, so players outside the sample cause no such work. An event may also be dropped
 * when a price cannot be read or a product is missing.
 */
#include "online/QoBehaviorEventHelper.h"

#include <charconv>
#include <system_error>

#include "ads/VideoAdsManager.h"
#include "board/AppRun.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "online/QoBehaviorGameState.h"
#include "online/QoEventTracker.h"
#include "online/RemoteDataManager.h"
#include "progression/EntranceHelper.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "quests/TaskManager.h"
#include "store/PurchaseDataManager.h"

namespace {

using E = QoBehaviorEvent;

constexpr std::int32_t kMergeReportStep = 20;
// A plane reward of the flying bonus and the spin wheel is always 4 planes.
constexpr std::int32_t kRewardPlaneAmount = 4;
constexpr const char* kAirdropReward = "airdrop";

// A search from the end that may only match at position 0, which makes it a prefix test. The video
// events use it to decide whether a watch time belongs in the record.
bool IsCompleteVideo(const std::string& name) { return name.rfind("complete_video_", 0) == 0; }

std::string AirdropFrom() { return EntranceHelper::NameOf(EntranceHelper::AirdropEntrance); }

// The show time kept by the ads manager, for the video events whose callers pass no time of their
// own.
double VideoShowTime() { return VideoAdsManager::Instance().CurrentAdsShowTime(); }

}  // namespace

// A player is sampled when the bucket lies below the remote weight: with a weight of 30, buckets 0
// to 29 report and 30 does not. The value -1 needs its own test, because it would otherwise fall
// below a weight of 0.
bool QoBehaviorEventHelper::CheckEventAvaiable() {
  const std::int32_t bucket = CommonDataManager::Instance().QoEventPercentNum();
  if (bucket == -1) return false;
  return bucket < RemoteDataManager::Instance().QoBehaiviorWeight;
}

std::string QoBehaviorEventHelper::GetArponStatus() { return QoBehaviorGameState::ArponStatus(); }

// Drops the first character as the currency sign and reads the rest as a number: "$4.99" gives
// 4.99. The price must therefore start with a sign, since the first character is not looked at.
// Anything left over makes the result empty, so "$1,234.50" fails at the comma and a lone "$" has
// no digits.
std::optional<double> QoBehaviorEventHelper::SpiltDollar(const std::string& price) {
  if (price.empty()) return std::nullopt;
  const char* first = price.data() + 1;
  // Skips the UTF-8 continuation bytes of the sign, those of the form 10xxxxxx. The euro sign
  // takes three bytes: one was passed above and two are skipped here.
  const char* last = price.data() + price.size();
  // The sign is one character, which in UTF-8 may take several bytes (€).
  while (first != last && (static_cast<unsigned char>(*first) & 0xC0) == 0x80) ++first;
  if (first == last) return std::nullopt;
  double value = 0.0;
  // from_chars ignores the locale, so the decimal separator is a point on every device.
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string QoBehaviorEventHelper::MapSceneName() { return QoBehaviorGameState::MapSceneName(); }

std::string QoBehaviorEventHelper::GetMapStr(std::int32_t sceneId) { return QoBehaviorGameState::GetMapStr(sceneId); }

// One delegate for the whole program, created at the first call and returned by reference so that
// listeners can subscribe to it.
engine::Delegate<void(const QoBehaviorEventHelper::Record&)>& QoBehaviorEventHelper::Recorded() {
  static engine::Delegate<void(const Record&)> recorded;
  return recorded;
}

// Does not check the sample, so callers must have done so. Listeners are called first because the
// record is then moved into the tracker; in the other order they would see a moved-from record.
void QoBehaviorEventHelper::Deliver(QoBehaviorEvent event, std::string_view name,
                                    std::initializer_list<QoBehaviorValue> values) {
  Record record = QoBehaviorEventCatalogue::Build(event, name, values);
  Recorded().Invoke(record);
  QoEventSystem::QoEventTracker::Instance().TrackBehaviorEvent(std::move(record));
}

// The gate for events whose values are already at hand. The caller's arguments are evaluated
// before the check, so costly lookups belong behind an explicit check followed by Deliver.
void QoBehaviorEventHelper::Send(QoBehaviorEvent event, std::string_view name,
                                 std::initializer_list<QoBehaviorValue> values) {
  if (CheckEventAvaiable()) Deliver(event, name, values);
}

// --- launches and state reports ---

void QoBehaviorEventHelper::TrackAppLaunch(AppLaunchSource from) {
  // Any source other than background is reported as "origin".
  Send(E::TrackAppLaunch, "", {from == AppLaunchSource::background ? "background" : "origin"});
}
void QoBehaviorEventHelper::TrackArponLaunchStatus(AppLaunchSource from) {
  Send(E::TrackArponLaunchStatus, "", {from == AppLaunchSource::background ? "background" : "origin"});
}
void QoBehaviorEventHelper::TrackBackState() { Send(E::TrackBackState, "", {}); }
void QoBehaviorEventHelper::TrackArponStatus() { Send(E::TrackArponStatus, "", {}); }

// --- planes and progress ---

void QoBehaviorEventHelper::TrackLevelUp(std::int32_t expLevel) { Send(E::TrackLevelUp, "", {expLevel}); }
void QoBehaviorEventHelper::TrackUnlockNewPlane(std::int32_t level) { Send(E::TrackUnlockNewPlane, "", {level}); }

// Reports each multiple of 20 at most once. With 20 as the last report, 39 is ignored, 40 is sent
// and saved, and a second 40 is ignored. A count that jumps over a multiple does not report it
// later. The sample check comes first, so the saved mark stays put for players who do not report.
void QoBehaviorEventHelper::TrackMergeTimes(std::int32_t merges) {
  if (!CheckEventAvaiable()) return;
  NativeDataManager& saved = NativeDataManager::Instance();
  if (merges % kMergeReportStep != 0 || merges <= saved.LastReportMergeTimes()) return;
  saved.SetLastReportMergeTimes(merges);
  Deliver(E::TrackMergeTimes, "", {merges});
}

// Sends the first use of each named operation, under three conditions: the initial guide has been
// shown, the stored version code equals the running app version, and the name is not yet marked as
// done. A call refused by one of them leaves the mark unset, so a later call can still report.
void QoBehaviorEventHelper::TrackFirstOperation(const std::string& name, std::int32_t planeLevel) {
  if (!CheckEventAvaiable()) return;
  if (!GuideManager_S::Instance().HadShowInitGuideView()) return;
  if (CommonDataManager::Instance().VersionCode() != AppRun::AppVersion()) return;
  NativeDataManager& saved = NativeDataManager::Instance();
  if (saved.GetTrackFirstOperation(name)) return;
  Deliver(E::TrackFirstOperation, name, {planeLevel});
  // Marked only after delivery; the mark is kept per name, so one operation does not block
  // another.
  saved.SetTrackFirstOperationComplete(name);
}

void QoBehaviorEventHelper::TrackBuyPlaneMoney(std::int32_t level) { Send(E::TrackBuyPlaneMoney, "", {level}); }
void QoBehaviorEventHelper::TrackBuyPlaneGems(std::int32_t level) { Send(E::TrackBuyPlaneGems, "", {level}); }
void QoBehaviorEventHelper::TrackBuyPlaneFromMain(std::int32_t planeLevel) {
  Send(E::TrackBuyPlaneFromMain, "", {planeLevel});
}

// --- the flying free bonus ---

void QoBehaviorEventHelper::TrackUfoCome() { Send(E::TrackUfoCome, "", {}); }
void QoBehaviorEventHelper::TrackUfoLeave() { Send(E::TrackUfoLeave, "", {}); }
void QoBehaviorEventHelper::TrackClickUFO(double useTime) { Send(E::TrackClickUFO, "", {useTime}); }
void QoBehaviorEventHelper::TrackUfoPage(const std::string& name, const std::string& rewardType) {
  Send(E::TrackUfoPage, name, {rewardType});
}
void QoBehaviorEventHelper::TrackPlayUfoVideo(const std::string& adPlatform, const std::string& placementId,
                                              const std::string& rewardType) {
  Send(E::TrackPlayUfoVideo, "", {adPlatform, placementId, rewardType});
}
void QoBehaviorEventHelper::TrackCompleteUfoVideo(const std::string& adPlatform, const std::string& placementId,
                                                  double useTime, const std::string& rewardType) {
  Send(E::TrackCompleteUfoVideo, "", {adPlatform, placementId, useTime, rewardType});
}
// The enum is turned into its text here, because the record stores the method as a name.
void QoBehaviorEventHelper::TrackGetUfoReward(GetRewardMethod method, const std::string& rewardType,
                                              double rewardPlaneLevelAvg, std::int32_t rewardPlaneAmount) {
  Send(E::TrackGetUfoReward, "", {GetRewardMethodName(method), rewardType, rewardPlaneLevelAvg, rewardPlaneAmount});
}

// --- the free plane ---

void QoBehaviorEventHelper::TrackClickFreePlane(const std::string& rewardType, std::int32_t level) {
  Send(E::TrackClickFreePlane, "", {rewardType, level});
}
void QoBehaviorEventHelper::TrackPlayVideoFreePlane(const std::string& adPlatform, const std::string& placementId,
                                                    const std::string& rewardType, std::int32_t level) {
  Send(E::TrackPlayVideoFreePlane, "", {adPlatform, placementId, rewardType, level});
}
void QoBehaviorEventHelper::TrackCompleteFreePlaneVideo(const std::string& adPlatform, const std::string& placementId,
                                                        double useTime, const std::string& rewardType,
                                                        std::int32_t level) {
  Send(E::TrackCompleteFreePlaneVideo, "", {adPlatform, placementId, useTime, rewardType, level});
}
// Unlike the other reward events, this one takes the method as finished text and passes it on
// unchanged.
void QoBehaviorEventHelper::TrackGetFreePlaneReward(const std::string& method, const std::string& rewardType,
                                                    std::int32_t level) {
  Send(E::TrackGetFreePlaneReward, "", {method, rewardType, level});
}

// --- speed-up ---

void QoBehaviorEventHelper::TrackSpeedUp(const std::string& name, const std::string& rewardType,
                                         std::int32_t speedRemainTime) {
  Send(E::TrackSpeedUp, name, {rewardType, speedRemainTime});
}
// One method serves several stages of the video, told apart by name. The time used is kept only
// for names starting with "complete_video_"; for the rest 0.0 is sent, whatever the caller passed.
void QoBehaviorEventHelper::TrackSpeedUpVideo(const std::string& name, const std::string& adPlatform,
                                              const std::string& placementId, const std::string& rewardType,
                                              std::int32_t speedRemainTime, double useTime) {
  Send(E::TrackSpeedUpVideo, name,
       {adPlatform, placementId, rewardType, speedRemainTime, IsCompleteVideo(name) ? useTime : 0.0});
}
void QoBehaviorEventHelper::TrackGetSpeedReward(GetRewardMethod method, const std::string& rewardType,
                                                std::int32_t speedRemainTime) {
  Send(E::TrackGetSpeedReward, "", {GetRewardMethodName(method), rewardType, speedRemainTime});
}
void QoBehaviorEventHelper::TrackSpeedUpGetRewardCoins(std::int32_t rewardId) {
  Send(E::TrackSpeedUpGetRewardCoins, "", {rewardId});
}

// --- free upgrade ---

void QoBehaviorEventHelper::TrackFreeUpgrade(const std::string& name, const std::string& rewardType,
                                             const std::string& upgradePlane, std::int32_t upgradeLevels) {
  Send(E::TrackFreeUpgrade, name, {rewardType, upgradePlane, upgradeLevels});
}
// The same rule for the time as in TrackSpeedUpVideo: a name without the completion prefix reports
// 0.0.
void QoBehaviorEventHelper::TrackFreeUpgradeVideo(const std::string& name, const std::string& adPlatform,
                                                  const std::string& placementId, const std::string& rewardType,
                                                  const std::string& upgradePlane, std::int32_t upgradeLevels,
                                                  double useTime) {
  Send(E::TrackFreeUpgradeVideo, name,
       {adPlatform, placementId, rewardType, upgradePlane, upgradeLevels, IsCompleteVideo(name) ? useTime : 0.0});
}
void QoBehaviorEventHelper::TrackGetFreeUpgradeReward(GetRewardMethod method, const std::string& rewardType,
                                                      const std::string& upgradePlane, std::int32_t upgradeLevels) {
  Send(E::TrackGetFreeUpgradeReward, "", {GetRewardMethodName(method), rewardType, upgradePlane, upgradeLevels});
}

// --- offline earnings ---

void QoBehaviorEventHelper::TrackOffline(const std::string& name, const std::string& rewardType,
                                         std::int32_t offlineTime, double earningsAmount, double earningsUnit,
                                         double priceAmount, double priceUnit) {
  Send(E::TrackOffline, name, {rewardType, offlineTime, earningsAmount, earningsUnit, priceAmount, priceUnit});
}
// The platform and placement go ahead of the values TrackOffline sends, and the time used goes
// last, again 0.0 unless the name marks a completed video.
void QoBehaviorEventHelper::TrackOfflineVideo(const std::string& name, const std::string& adPlatform,
                                              const std::string& placementId, const std::string& rewardType,
                                              std::int32_t offlineTime, double earningsAmount, double earningsUnit,
                                              double priceAmount, double priceUnit, double useTime) {
  Send(E::TrackOfflineVideo, name,
       {adPlatform, placementId, rewardType, offlineTime, earningsAmount, earningsUnit, priceAmount, priceUnit,
        IsCompleteVideo(name) ? useTime : 0.0});
}
void QoBehaviorEventHelper::TrackGetOfflineReward(GetRewardMethod method, const std::string& rewardType,
                                                  std::int32_t offlineTime, double rewardAmount, double rewardUnit,
                                                  double priceAmount, double priceUnit) {
  Send(E::TrackGetOfflineReward, "",
       {GetRewardMethodName(method), rewardType, offlineTime, rewardAmount, rewardUnit, priceAmount, priceUnit});
}

// --- spin wheel ---

void QoBehaviorEventHelper::TrackSpin(const std::string& name) {
  if (CheckEventAvaiable()) Deliver(E::TrackSpin, name, {QoBehaviorGameState::SpinRemainTimes()});
}
// The caller gives no time; for a completed video it is taken from the ads manager, so this must
// be called while that still holds the time of this video.
void QoBehaviorEventHelper::TrackSpinVideo(const std::string& name, const std::string& adPlatform,
                                           const std::string& placementId) {
  if (!CheckEventAvaiable()) return;
  Deliver(
      E::TrackSpinVideo, name,
      {adPlatform, placementId, QoBehaviorGameState::SpinRemainTimes(), IsCompleteVideo(name) ? VideoShowTime() : 0.0});
}
void QoBehaviorEventHelper::GetRewardSpin(GetRewardMethod method, const std::string& rewardType,
                                          double rewardPlaneLevelAvg) {
  if (!CheckEventAvaiable()) return;
  const bool planes = rewardType == "plane";
  Deliver(E::GetRewardSpin, "",
          {GetRewardMethodName(method), QoBehaviorGameState::SpinRemainTimes(), rewardType,
           planes ? rewardPlaneLevelAvg : 0.0, planes ? kRewardPlaneAmount : 0});
}

// --- shops and purchases ---

void QoBehaviorEventHelper::TrackPlaneShopOpen(const std::string& name) { Send(E::TrackPlaneShopOpen, name, {}); }

void QoBehaviorEventHelper::TrackDiamondShopOpen() {
  Send(E::TrackDiamondShopOpen, "", {EntranceHelper::NameOf(EntranceHelper::DiamondEntrance)});
}

// Shared by the gem and limited-offer purchases, both the attempt and the success. A price
// SpiltDollar cannot read drops the whole event rather than sending it with a price of 0.
void QoBehaviorEventHelper::SendShopPurchase(QoBehaviorEvent event, const std::string& productId,
                                             const std::string& price) {
  if (!CheckEventAvaiable()) return;
  const std::optional<double> dollars = SpiltDollar(price);
  if (!dollars) return;
  Deliver(event, "", {EntranceHelper::NameOf(EntranceHelper::DiamondEntrance), productId, *dollars});
}
void QoBehaviorEventHelper::TrackBuyGems(const std::string& productId, const std::string& price) {
  SendShopPurchase(E::TrackBuyGems, productId, price);
}
void QoBehaviorEventHelper::TrackBuyGemsSuccess(const std::string& productId, const std::string& price) {
  SendShopPurchase(E::TrackBuyGemsSuccess, productId, price);
}
void QoBehaviorEventHelper::TrackBuyLimitedOffler(const std::string& productId, const std::string& price) {
  SendShopPurchase(E::TrackBuyLimitedOffler, productId, price);
}
void QoBehaviorEventHelper::TrackBuyLimitedOfferSuccess(const std::string& productId, const std::string& price) {
  SendShopPurchase(E::TrackBuyLimitedOfferSuccess, productId, price);
}

// The product and price come from the store data, not from the caller. With no such product, or
// with an unreadable price, nothing is sent.
void QoBehaviorEventHelper::TrackRemoveAds(const std::string& name) {
  if (!CheckEventAvaiable()) return;
  const std::shared_ptr<BasePurchaseItem> product = PurchaseDataManager::Instance().UnadvertisedPurchaseItem();
  if (product == nullptr) return;
  const std::optional<double> dollars = SpiltDollar(product->price);
  if (!dollars) return;
  Deliver(E::TrackRemoveAds, name, {product->product_id, *dollars});
}

// Shared by the three membership events. The two failures differ: with no product the event goes
// out with an empty id and a price of 0.0, but a product whose price cannot be read sends nothing.
void QoBehaviorEventHelper::SendMembership(QoBehaviorEvent event) {
  if (!CheckEventAvaiable()) return;
  const std::string from = EntranceHelper::NameOf(EntranceHelper::SubEntrance);
  const std::shared_ptr<BasePurchaseItem> product = PurchaseDataManager::Instance().VIPSubscription();
  if (product == nullptr) {
    // No subscription on offer: the window still opened from somewhere.
    Deliver(event, "", {"", 0.0, from});
    // Leaves here because the product is dereferenced below.
    return;
  }
  const std::optional<double> dollars = SpiltDollar(product->price);
  if (!dollars) return;
  Deliver(event, "", {product->product_id, *dollars, from});
}
void QoBehaviorEventHelper::TrackSubPageOpen() { SendMembership(E::TrackSubPageOpen); }
void QoBehaviorEventHelper::TrackBuySub() { SendMembership(E::TrackBuySub); }
void QoBehaviorEventHelper::TrackBuySubSuccess() { SendMembership(E::TrackBuySubSuccess); }

void QoBehaviorEventHelper::TrackGemsChange(const std::string& name, std::int32_t gemsCountChange,
                                            const std::string& changeReason) {
  Send(E::TrackGemsChange, name, {gemsCountChange, changeReason});
}
void QoBehaviorEventHelper::TrackBuyTimeWrap(const std::string& timewarpLevel) {
  Send(E::TrackBuyTimeWrap, "", {timewarpLevel});
}
// One level goes into one of two fields, and the other gets 0. For "buy_equipment_airline" level 3
// sends 3 and 0; for any other name it sends 0 and 3.
void QoBehaviorEventHelper::TrackBuyEquip(const std::string& name, std::int32_t level) {
  const bool airline = name == "buy_equipment_airline";
  Send(E::TrackBuyEquip, name, {airline ? level : 0, airline ? 0 : level});
}
// The values are sent in the opposite order to the parameters, kind before level. The catalogue
// pairs them by position, so this order must match the event's row.
void QoBehaviorEventHelper::TrackExchangeBooster(std::int32_t level, const std::string& kind) {
  Send(E::TrackExchangeBooster, "", {kind, level});
}
void QoBehaviorEventHelper::TrackExchangeMedal(double amount, std::int32_t unit) {
  Send(E::TrackExchangeMedal, "", {amount, unit});
}

// --- supplies: airdrops and cards ---

void QoBehaviorEventHelper::TrackOpenAirdrop() {
  if (!CheckEventAvaiable()) return;
  Deliver(E::TrackOpenAirdrop, "",
          {AirdropFrom(), QoBehaviorGameState::MedalCount(), QoBehaviorGameState::FreeAirdropStatusName()});
}
// Sends the state of the cards where TrackOpenAirdrop sends that of the free airdrop, and places
// it before the medal count.
void QoBehaviorEventHelper::TrackOpenUpgrade() {
  if (!CheckEventAvaiable()) return;
  Deliver(E::TrackOpenUpgrade, "",
          {AirdropFrom(), QoBehaviorGameState::CardsStatus(), QoBehaviorGameState::MedalCount()});
}
// The event name itself is the entrance the airdrop was opened from, so that entrance must be set
// before the call. The airdrop window's own entrance goes along as a separate value.
void QoBehaviorEventHelper::TrackBuyAirdrop(const std::string& airdropInfo) {
  if (!CheckEventAvaiable()) return;
  Deliver(
      E::TrackBuyAirdrop, EntranceHelper::NameOf(EntranceHelper::OpenAirdropEntrance),
      {airdropInfo, AirdropFrom(), QoBehaviorGameState::MedalCount(), QoBehaviorGameState::FreeAirdropStatusName()});
}
// Here the opening entrance is an ordinary value and the event uses the row's own name, unlike in
// TrackBuyAirdrop.
void QoBehaviorEventHelper::TrackGetRewardFreeAirdrop(const std::string& airdropInfo) {
  if (!CheckEventAvaiable()) return;
  Deliver(E::TrackGetRewardFreeAirdrop, "",
          {EntranceHelper::NameOf(EntranceHelper::OpenAirdropEntrance), kAirdropReward, airdropInfo, AirdropFrom(),
           QoBehaviorGameState::MedalCount()});
}
void QoBehaviorEventHelper::TrackClickFreeAirdrop(const std::string& name) {
  if (!CheckEventAvaiable()) return;
  Deliver(E::TrackClickFreeAirdrop, name, {kAirdropReward, AirdropFrom(), QoBehaviorGameState::MedalCount()});
}
// Takes the watch time from the ads manager, as the spin video does, and only for completed
// videos.
void QoBehaviorEventHelper::TrackAirdropVideo(const std::string& name, const std::string& adPlatform,
                                              const std::string& placementId) {
  if (!CheckEventAvaiable()) return;
  Deliver(E::TrackAirdropVideo, name,
          {adPlatform, placementId, kAirdropReward, AirdropFrom(), QoBehaviorGameState::MedalCount(),
           IsCompleteVideo(name) ? VideoShowTime() : 0.0});
}
void QoBehaviorEventHelper::TrackUpgradeCard(std::int32_t level, const std::string& name) {
  if (CheckEventAvaiable()) Deliver(E::TrackUpgradeCard, name, {AirdropFrom(), level});
}

// --- quests ---

void QoBehaviorEventHelper::TrackOpenQuest() {
  if (CheckEventAvaiable())
    Deliver(E::TrackOpenQuest, "", {TaskManager::Instance().UnreadDailyQuestsMessageCount() > 0});
}
// The map number is turned into its text by GetMapStr before the sample check, since it is an
// argument of Send.
void QoBehaviorEventHelper::TrackQuestComplete(const std::string& questType, std::int32_t mapId, std::int32_t questId) {
  Send(E::TrackQuestComplete, "", {questType, GetMapStr(mapId), questId});
}
// The count lands in the field of its reward type: 5 "gems" sends 5 and 0, 5 "rank_trophy" sends 0
// and 5. Any other type sends 0 in both, and only the type itself tells what was given.
void QoBehaviorEventHelper::TrackGetQuestReward(const std::string& questType, std::int32_t mapId, std::int32_t questId,
                                                const std::string& rewardType, std::int32_t rewardCount,
                                                double useTime) {
  Send(E::TrackGetQuestReward, "",
       {questType, GetMapStr(mapId), questId, rewardType, rewardType == "gems" ? rewardCount : 0,
        rewardType == "rank_trophy" ? rewardCount : 0, useTime});
}
// Sends the number of daily tasks that MSTaskManager reports as on rewarding, read at the moment
// of opening and only for sampled players.
void QoBehaviorEventHelper::TrackOpenNewDailyQuest() {
  if (CheckEventAvaiable())
    Deliver(E::TrackOpenNewDailyQuest, "", {MSTaskManager::Instance().DailyTasksOnRewardingCount()});
}
void QoBehaviorEventHelper::TrackGetRewardDailyQuest(std::int32_t subtype, std::int32_t taskId,
                                                     const std::string& taskInfo, const std::string& rewardType) {
  Send(E::TrackGetRewardDailyQuest, "", {subtype, taskId, taskInfo, rewardType});
}
// The counterpart of TrackOpenNewDailyQuest for achievements, with the count taken from the
// achievement tasks.
void QoBehaviorEventHelper::TrackOpenNewAchieveQuest() {
  if (CheckEventAvaiable()) {
    Deliver(E::TrackOpenNewAchieveQuest, "", {MSTaskManager::Instance().AchieveTasksOnRewardingCount()});
  }
}
void QoBehaviorEventHelper::TrackGetRewardAchieveQuest(std::int32_t subtype, std::int32_t taskId,
                                                       const std::string& taskInfo, const std::string& rewardType) {
  Send(E::TrackGetRewardAchieveQuest, "", {subtype, taskId, taskInfo, rewardType});
}

// --- windows, events, ads ---

void QoBehaviorEventHelper::TrackOpenViews(const std::string& name) { Send(E::TrackOpenViews, name, {}); }
void QoBehaviorEventHelper::OpenGlobalRank(std::int32_t rank) { Send(E::OpenGlobalRank, "", {rank}); }
// The source is fixed text, so each call reports the same origin.
void QoBehaviorEventHelper::TrackEnterMap() { Send(E::TrackEnterMap, "", {"event_pop"}); }
// The caller picks the event name; rank and gems are both whole numbers, so only their order here
// keeps them apart.
void QoBehaviorEventHelper::TrackEventReward(const std::string& name, std::int32_t rank, std::int32_t gems) {
  Send(E::TrackEventReward, name, {rank, gems});
}
void QoBehaviorEventHelper::TrackRateUsReward(std::int32_t gems) { Send(E::TrackRateUsReward, "", {gems}); }
void QoBehaviorEventHelper::TrackGDPROpen() { Send(E::TrackGDPROpen, "", {}); }
void QoBehaviorEventHelper::TrackPlayInterstitial(const std::string& adPlatform, const std::string& placementId) {
  Send(E::TrackPlayInterstitial, "", {adPlatform, placementId});
}
