/*
 * Supplies the rows through which the reward-obtained window and the pending-reward ledger check,
 * picture, save, reload and pay a reward. A caller finds a row by its key and must test holds
 * first, because the row's other functions read the record without a null check. A window's claim
 * then either pays through RewardGrant and removes the ledger record at once, or passes the amount
 * and the record id to a window that credits it later. The ledger instead pays directly, from a
 * model rebuilt out of the saved fields. The rows keep no state: what varies travels in the model,
 * pendingRewardId included.
 */
#include "rewards/ObtainKindTable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "board/RewardPlaneModel.h"
#include "board/RewardStarModel.h"
#include "engine/json/JsonRead.h"
#include "engine/ui/Localization.h"
#include "foundation/BigNumber.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/EquipmentModel.h"
#include "progression/DiamondAnimModel.h"
#include "progression/PropManager.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/MSRewardCardObtainModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "rewards/ObtainTipView.h"
#include "rewards/OpenBoxCardFolder.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/RewardDiamondConst.h"
#include "rewards/RewardDiamondModel.h"
#include "rewards/RewardGrant.h"
#include "rewards/SpinRewardModel.h"
#include "ui/GameUIUtils.h"

namespace {

using engine::Json;
using engine::JsonRead;
using Varkel::WindowID;

// Cards and medals granted outside a box are reported as coming from quests,
// by the window and by the ledger alike.
constexpr const char* kFromQuest = "quest";
// The claims pass these fixed names as the source of the flying coins. A money record's own
// rewardSource is saved and reloaded, but it doesn't reach the coin flight.
constexpr const char* kObtainClockSource = "Obtain clock";
constexpr const char* kObtainMoneySource = "Obtain money";
// No window shows coins the ledger pays arriving: the coin counter counts
// them up itself, as for any animated gain.
constexpr bool kCounterShowsCoins = true;

// Payload gives null for a record of another type and also for an empty shared_ptr of the right
// type, so both count as not held.
template <typename T>
bool Holds(const ObtainModel& model) {
  return model.Payload<T>() != nullptr;
}

// Requires that Holds<T> is true for this model, since the null that Payload may give isn't tested
// here. The reference points at the model's own record, so it must not outlive that record.
template <typename T>
const T& Record(const ObtainModel& model) {
  return *model.Payload<T>();
}

// Fills in everything except the count: the label stays None, and no number shows, unless the
// result goes through Counted. The sprite name may contain a folder part, such as "Spin/2".
ObtainLook Icon(const char* atlas, bool sceneAtlas, std::string sprite, float width, float height) {
  ObtainLook look;
  look.atlas = atlas;
  look.sceneAtlas = sceneAtlas;
  look.sprite = std::move(sprite);
  look.size = engine::Vec2{width, height};
  return look;
}

// Takes the look by value so that it can wrap an Icon call in one expression. The Money label
// isn't only for coins: stars, cards, medals and some spin rewards use it too.
ObtainLook Counted(ObtainLook look, ObtainCountLabel label, std::string count) {
  look.countLabel = label;
  look.count = std::move(count);
  return look;
}

// Coins read as an amount gained: "+32,112K", never "X32,112K", which reads
// as a multiplier beside the counts of other rewards.
std::string CoinsText(BigNumber amount) { return "+" + amount.ToString(); }

// An exact text comparison. Its result decides whether the window reports the show and the click
// of the achievement page for badges and diamonds.
bool IsAchievement(const std::string& source) { return source == RewardDiamondConst::REWARD_SOURCE_ACHIEVEMENT; }

// Grants at the claim and settles the record in the same flush.
template <void (*Pay)(const ObtainModel&)>
void GrantAtClaim(const ObtainModel& model) {
  // Must be created before the payment and live to the end of the function. Saving between the two
  // steps could keep the goods together with a record that still owes them, and the reward would
  // be paid twice.
  SaveFlushHold hold;
  Pay(model);
  // An id of 0 means the reward has no ledger record, so there is nothing to settle.
  if (model.pendingRewardId != 0) PendingRewardLedger::Instance().Remove(model.pendingRewardId);
}

// The coin-flight window credits the coins as they land and settles the
// record then.
void FlyCoins(const std::string& source, const BigNumber& coins, std::int64_t recordId) {
  // The flight gets a record of its own with just the source and the amount, so the id has to be
  // copied over as well. Without it the landing coins couldn't settle the ledger record, which
  // would still owe them.
  auto reward = std::make_shared<RewardMoneyModel>(source, coins);
  reward->pendingRewardId = recordId;
  GameUIUtils::OnShowWindow(WindowID::WindowID_CoinsTopParticleView, reward);
}

// Amounts are kept in BigNumber's own JSON form and so aren't limited to the range of an int. The
// field is fetched as raw JSON first and then parsed.
BigNumber BigNumberField(const Json& reward, const char* field) {
  return BigNumber::FromJson(JsonRead::Field<Json>(reward, field));
}

// --- equipment: bought in the plane shop, shown item by item -------------

using EquipmentList = std::vector<std::shared_ptr<const EquipmentModel>>;

// --- badge ---------------------------------------------------------------

ObtainLook BadgeLook(const ObtainModel& model) {
  // The count picks the picture instead of filling a label: a rewardCount of 3 shows the sprite
  // "badge3" and no number.
  const auto& badge = Record<RewardBadgeModel>(model);
  return Icon(ObtainTipView::ATLAS_PATH_BADGE, true, "badge" + std::to_string(badge.rewardCount), 343, 313);
}
bool BadgeFromAchievement(const ObtainModel& model) {
  return IsAchievement(Record<RewardBadgeModel>(model).rewardSource);
}
void PayBadge(const ObtainModel& model) { RewardGrant::Badge(Record<RewardBadgeModel>(model)); }
Json BadgeJson(const ObtainModel& model) {
  const auto& badge = Record<RewardBadgeModel>(model);
  return Json{{"source", badge.rewardSource}, {"count", badge.rewardCount}};
}
// Returned by value, unlike most of the other records. Payload finds it in its last step, after
// both shared_ptr forms have failed to match.
std::any BadgeFromJson(const Json& reward) {
  return RewardBadgeModel(JsonRead::Field<std::string>(reward, "source"), JsonRead::Field<int>(reward, "count"));
}

// --- clock (a time warp's coins) -------------------------------------------

ObtainLook ClockLook(const ObtainModel& model) {
  // The state's number names the sprite, so state 1 shows "Clock/1". The atlas comes from the
  // common folder, whatever scene is on screen.
  const auto& clock = Record<ClockRewardModel>(model);
  return Counted(Icon(ObtainTipView::ATLAS_PATH_OBTAIN, false, "Clock/" + std::to_string(static_cast<int>(clock.State)),
                      338, 292),
                 ObtainCountLabel::Money, CoinsText(clock.CurrentAddNumber));
}
void ClaimClock(const ObtainModel& model) {
  FlyCoins(kObtainClockSource, Record<ClockRewardModel>(model).CurrentAddNumber, model.pendingRewardId);
}
// Pays the amount stored in the record and doesn't work it out again, so a late payment gives the
// same coins the window showed.
void PayClock(const ObtainModel& model) {
  RewardGrant::Coins(Record<ClockRewardModel>(model).CurrentAddNumber, kCounterShowsCoins);
}
Json ClockJson(const ObtainModel& model) {
  // The state is saved as its number and cast back on loading, so the enumerators of
  // ClockRewardState must keep their values or old records will show another clock.
  const auto& clock = Record<ClockRewardModel>(model);
  return Json{{"state", static_cast<std::int32_t>(clock.State)}, {"coins", clock.CurrentAddNumber.ToJson()}};
}
std::any ClockFromJson(const Json& reward) {
  return std::make_shared<ClockRewardModel>(static_cast<ClockRewardState>(JsonRead::Field<int>(reward, "state")),
                                            BigNumberField(reward, "coins"));
}

// --- diamonds --------------------------------------------------------------

ObtainLook DiamondLook(const ObtainModel& model) {
  // Diamonds are the one kind that uses the Diamond label; a count of 20 reads "X20".
  return Counted(Icon(ObtainTipView::ATLAS_PATH_OBTAIN, false, "diamond_1", 350, 290), ObtainCountLabel::Diamond,
                 "X" + std::to_string(Record<RewardDiamondModel>(model).rewardCount));
}
bool DiamondFromAchievement(const ObtainModel& model) {
  return IsAchievement(Record<RewardDiamondModel>(model).rewardSource);
}
// The diamond shower credits the diamonds as they land and settles the
// record then.
void ClaimDiamonds(const ObtainModel& model) {
  // The tracking reason is worked out from the record by the same call as in PayDiamonds, so a
  // claim and a ledger payment report the same reason.
  const auto& diamond = Record<RewardDiamondModel>(model);
  auto reward = std::make_shared<DiamondAnimModel>(diamond.rewardSource, RewardGrant::DiamondTrackReason(diamond),
                                                   diamond.rewardCount);
  // Passes the duty to settle on to the shower: the record has to stay in the ledger until the
  // diamonds are credited, so it isn't removed here.
  reward->pendingRewardId = model.pendingRewardId;
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView, reward);
}
void PayDiamonds(const ObtainModel& model) {
  const auto& diamond = Record<RewardDiamondModel>(model);
  RewardGrant::Diamonds(diamond.rewardSource, diamond.rewardCount, RewardGrant::DiamondTrackReason(diamond));
}
Json DiamondJson(const ObtainModel& model) {
  // Saves the record's own diamondReason and not the tracking reason, which is derived again from
  // the reloaded record when it is paid. The reason is stored as a number, so the values of
  // AddDiamondReason must not shift.
  const auto& diamond = Record<RewardDiamondModel>(model);
  return Json{{"source", diamond.rewardSource},
              {"count", diamond.rewardCount},
              {"reason", static_cast<int>(diamond.diamondReason)}};
}
std::any DiamondFromJson(const Json& reward) {
  return std::make_shared<RewardDiamondModel>(JsonRead::Field<std::string>(reward, "source"),
                                              JsonRead::Field<int>(reward, "count"),
                                              static_cast<AddDiamondReason>(JsonRead::Field<int>(reward, "reason")));
}

// --- coins -----------------------------------------------------------------

ObtainLook MoneyLook(const ObtainModel& model) {
  return Counted(Icon(ObtainTipView::ATLAS_PATH_FREEBONUS, true, "Coins", 350, 312), ObtainCountLabel::Money,
                 CoinsText(Record<RewardMoneyModel>(model).rewardCount));
}
void ClaimMoney(const ObtainModel& model) {
  FlyCoins(kObtainMoneySource, Record<RewardMoneyModel>(model).rewardCount, model.pendingRewardId);
}
void PayMoney(const ObtainModel& model) {
  RewardGrant::Coins(Record<RewardMoneyModel>(model).rewardCount, kCounterShowsCoins);
}
Json MoneyJson(const ObtainModel& model) {
  // The source is saved although neither the claim nor the payment reads it, because MoneyFromJson
  // requires the field and throws without it.
  const auto& money = Record<RewardMoneyModel>(model);
  return Json{{"source", money.rewardSource}, {"coins", money.rewardCount.ToJson()}};
}
std::any MoneyFromJson(const Json& reward) {
  return std::make_shared<RewardMoneyModel>(JsonRead::Field<std::string>(reward, "source"),
                                            BigNumberField(reward, "coins"));
}

// --- spin-wheel win: the wheel's state pays it ---------------------------

ObtainLook SpinLook(const ObtainModel& model) {
  const auto& spin = Record<SpinRewardModel>(model);
  // The reward type's number names the sprite, so renumbering SpinRewardType would change the
  // pictures.
  const std::string sprite = "Spin/" + std::to_string(static_cast<int>(spin.RewardType));
  // A key prefix, not a text to show: "Profit" or "SpeedUp" is appended and the whole is looked up
  // in the localization.
  const std::string label = ObtainTipView::REWARD_MONEY_KEY;
  switch (spin.RewardType) {
    case SpinRewardType::Profit:
      // The picture is 10 units taller during a revolution event: 292 by 248 instead of 292 by
      // 238.
      return Counted(Icon(ObtainTipView::ATLAS_PATH_OBTAIN, true, sprite, 292,
                          LevelManager::Instance().IsRevolutionEvent() ? 248 : 238),
                     ObtainCountLabel::Money, engine::Localization::Get(label + "Profit"));
    case SpinRewardType::SpeedUp:
      return Counted(Icon(ObtainTipView::ATLAS_PATH_OBTAIN, true, sprite, 260, 244), ObtainCountLabel::Money,
                     engine::Localization::Get(label + "SpeedUp"));
    // The number is shown as it is, so a CurrentNumber of 2 reads "x2", with no localization.
    case SpinRewardType::GoldenBox:
      return Counted(Icon(ObtainTipView::ATLAS_PATH_OBTAIN, true, sprite, 288, 260), ObtainCountLabel::Money,
                     "x" + std::to_string(spin.CurrentNumber));
    default: {
      // Boosts and diamonds: only the picture, at the template's size.
      ObtainLook look;
      // Icon isn't used here because it would set a size. Leaving size empty is what keeps the
      // template's.
      look.atlas = ObtainTipView::ATLAS_PATH_OBTAIN;
      look.sprite = sprite;
      return look;
    }
  }
}

// --- event stars -----------------------------------------------------------

ObtainLook StarLook(const ObtainModel& model) {
  // The count goes through BigNumber's text, so large star counts are written the same way as coin
  // amounts.
  return Counted(Icon(ObtainTipView::ATLAS_PATH_OBTAIN, true, "star_1", 290, 290), ObtainCountLabel::Money,
                 "X" + BigNumber(Record<RewardStarModel>(model).rewardCount).ToString());
}
void PayStars(const ObtainModel& model) { RewardGrant::Stars(Record<RewardStarModel>(model).rewardCount); }
Json StarJson(const ObtainModel& model) {
  const auto& star = Record<RewardStarModel>(model);
  return Json{{"source", star.rewardSource}, {"stars", star.rewardCount.ToJson()}};
}
std::any StarFromJson(const Json& reward) {
  return std::make_shared<RewardStarModel>(JsonRead::Field<std::string>(reward, "source"),
                                           BigNumberField(reward, "stars"));
}

// --- a plane waiting to drop as a gold present box -------------------------

ObtainLook PlaneLook(const ObtainModel& /*model*/) {
  // The picture is the same for every level, so the record isn't read. It shares its sprite with
  // the spin reward whose type number is 2.
  return Icon(ObtainTipView::ATLAS_PATH_OBTAIN, true, "Spin/2", 288, 260);
}
void PayPlane(const ObtainModel& model) { RewardGrant::WaitingPlane(Record<RewardPlaneModel>(model).planeLevel); }
Json PlaneJson(const ObtainModel& model) {
  // The level is what PayPlane later hands over, so it must be in the saved form even though the
  // window doesn't show it.
  const auto& plane = Record<RewardPlaneModel>(model);
  return Json{{"source", plane.rewardSource}, {"level", plane.planeLevel}};
}
std::any PlaneFromJson(const Json& reward) {
  return std::make_shared<RewardPlaneModel>(JsonRead::Field<std::string>(reward, "source"),
                                            JsonRead::Field<int>(reward, "level"));
}

// --- prop cards ------------------------------------------------------------

// A card kind without pictures is granted as the first kind.
PropType GrantedCardType(const MSRewardCardObtainModel& card) {
  // The window's picture and the payment both go through this choice, so the kind shown and the
  // kind granted can't drift apart.
  return OpenBoxCardFolder(card.cardType).empty() ? PropType::TrackProfitUp : static_cast<PropType>(card.cardType);
}

ObtainLook CardLook(const ObtainModel& model) {
  const auto& card = Record<MSRewardCardObtainModel>(model);
  const std::string folder = OpenBoxCardFolder(card.cardType);
  PropManager* props = InstanceManager::Instance().PropManager();
  ObtainLook look;
  // Set ahead of the test so that a card without pictures, or a missing PropManager, still gets
  // the card's size. In that case the template's picture stays and cardType is left empty.
  look.size = engine::Vec2{218, 285};
  if (!folder.empty() && props != nullptr) {
    // The sprite is the folder name followed by the highest card level at this moment: with a
    // level of 4 the name ends in "4". Icon builds a new look, so the size has to be passed again.
    look = Icon(ObtainTipView::ATLAS_PATH_OPEN_BOX, true,
                folder + std::to_string(props->GetCurrentMaxCardLevel(GrantedCardType(card))), 218, 285);
    look.cardType = GrantedCardType(card);
  }
  return Counted(std::move(look), ObtainCountLabel::Money, "x" + std::to_string(card.cardNum));
}
// Pays the substituted kind: a cardType without a picture folder grants cardNum cards of
// TrackProfitUp.
void PayCards(const ObtainModel& model) {
  const auto& card = Record<MSRewardCardObtainModel>(model);
  RewardGrant::Cards(GrantedCardType(card), card.cardNum, kFromQuest);
}
Json CardJson(const ObtainModel& model) {
  // Keeps the raw cardType, not the granted one. The substitution is made again at payment, so a
  // saved record follows the picture folders known by then.
  const auto& card = Record<MSRewardCardObtainModel>(model);
  return Json{{"cardType", card.cardType}, {"cardNum", card.cardNum}};
}
std::any CardFromJson(const Json& reward) {
  return std::make_shared<MSRewardCardObtainModel>(JsonRead::Field<int>(reward, "cardType"),
                                                   JsonRead::Field<int>(reward, "cardNum"));
}

// --- medals (the record is the count itself) -------------------------------

ObtainLook MedalLook(const ObtainModel& model) {
  // Medals read as a gain, like coins: a count of 5 shows "+5".
  return Counted(Icon(ObtainTipView::ATLAS_PATH_OBTAIN, true, "medal", 250, 270), ObtainCountLabel::Money,
                 "+" + std::to_string(Record<std::int32_t>(model)));
}
void PayMedals(const ObtainModel& model) { RewardGrant::Medals(Record<std::int32_t>(model), kFromQuest); }
Json MedalJson(const ObtainModel& model) { return Json{{"count", Record<std::int32_t>(model)}}; }
// The any must hold exactly std::int32_t, because Payload matches the stored type and makes no
// conversions. With another integer type Holds would fail and the medals couldn't be paid.
std::any MedalFromJson(const Json& reward) { return std::int32_t{JsonRead::Field<int>(reward, "count")}; }

// The rows, in the order of ObtainConst.
const std::array<ObtainKind, 10> kKinds = {{
    {ObtainConst::OBTAIN_EQUIP, "list of EquipmentModel", Holds<EquipmentList>, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, false},
    {ObtainConst::OBTAIN_BADGE, "RewardBadgeModel", Holds<RewardBadgeModel>, BadgeLook, BadgeFromAchievement,
     GrantAtClaim<PayBadge>, BadgeJson, BadgeFromJson, PayBadge, false},
    {ObtainConst::OBTAIN_CLOCK, "ClockRewardModel", Holds<ClockRewardModel>, ClockLook, nullptr, ClaimClock, ClockJson,
     ClockFromJson, PayClock, false},
    {ObtainConst::OBTAIN_DIAMOND, "RewardDiamondModel", Holds<RewardDiamondModel>, DiamondLook, DiamondFromAchievement,
     ClaimDiamonds, DiamondJson, DiamondFromJson, PayDiamonds, true},
    {ObtainConst::OBTAIN_MONEY, "RewardMoneyModel", Holds<RewardMoneyModel>, MoneyLook, nullptr, ClaimMoney, MoneyJson,
     MoneyFromJson, PayMoney, false},
    {ObtainConst::OBTAIN_SPIN, "SpinRewardModel", Holds<SpinRewardModel>, SpinLook, nullptr, nullptr, nullptr, nullptr,
     nullptr, false},
    {ObtainConst::OBTAIN_STAR, "RewardStarModel", Holds<RewardStarModel>, StarLook, nullptr, GrantAtClaim<PayStars>,
     StarJson, StarFromJson, PayStars, false},
    {ObtainConst::OBTAIN_PLANE, "RewardPlaneModel", Holds<RewardPlaneModel>, PlaneLook, nullptr,
     GrantAtClaim<PayPlane>, PlaneJson, PlaneFromJson, PayPlane, false},
    {ObtainConst::OBTAIN_CARD, "MSRewardCardObtainModel", Holds<MSRewardCardObtainModel>, CardLook, nullptr,
     GrantAtClaim<PayCards>, CardJson, CardFromJson, PayCards, false},
    {ObtainConst::OBTAIN_MEDAL, "medal count (int32)", Holds<std::int32_t>, MedalLook, nullptr,
     GrantAtClaim<PayMedals>, MedalJson, MedalFromJson, PayMedals, false},
}};

}  // namespace

// A view of an array with static storage, so the span and pointers to its rows stay valid while
// the program runs.
std::span<const ObtainKind> ObtainKindTable::All() { return kKinds; }

// Walks the rows in order, which is cheap for ten of them. The window keeps the returned pointer
// for as long as it is open.
const ObtainKind* ObtainKindTable::Find(std::string_view key) {
  for (const ObtainKind& kind : kKinds) {
    // With a string_view on the left this compares characters, not addresses, so keys read from a
    // save match too.
    if (key == kind.key) return &kind;
  }
  return nullptr;
}
