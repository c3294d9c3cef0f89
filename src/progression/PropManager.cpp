/*
 * Answers whether a card kind can go up a level, and carries the level-up out. The checks compare
 * the saved state of a kind with the table row of the next level, while the medals come from the
 * separate ledger. LevelUpPropCard is the full path: check, merge, then tasks and analytics.
 * MergePropCard does the payment and the level change, and announces them once they are saved.
 * Cards and medals are paid through the same Add methods that rewards use, with negative numbers.
 */
#include "progression/PropManager.h"

#include <any>
#include <vector>

#include "engine/core/Log.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/MSTaskManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// The kind travels in a std::any as a PropType, so a receiver has to cast it to PropType and not
// to an integer.
void Send(std::uint32_t id, std::vector<std::any> param = {}) {
  Varkel::NotificationController::Instance().SendNotification(id, param);
}

const char* UpgradeEventName(PropType type) {
  switch (type) {
    case PropType::TrackProfitUp:
      return "upgrade_cards_plane_earnings";
    case PropType::PlaneDiscount:
      return "upgrade_cards_plane_discount";
    case PropType::OfflineTimeUp:
      return "upgrade_card_offline_earnings";
  }
  return "";
}

}  // namespace

PropManager::PropManager(CSVModelManager& tables) : modelManager(tables) {}

// A payment arrives here as a negative number; it changes the count and is announced, but earns no
// progress in the daily task.
void PropManager::AddCard(PropType type, std::int32_t number) {
  modelManager.AddCards(type, number);
  if (number > 0) MSTaskManager::Instance().MSDoDailyGetCardTask(number);
  Send(NotifyConst::CMD_ADD_PROP_CARD, {type});
}

void PropManager::AddMedals(std::int32_t number) {
  medalManager.AddMedals(number);
  Send(NotifyConst::CMD_ADD_MEDAL);
}

std::int32_t PropManager::GetCurrentMaxCardLevel(PropType type) { return modelManager.State(type).PropLevel(); }

std::shared_ptr<const PropModel> PropManager::GetCardModelByTypeAndLevel(PropType type, std::int32_t level) {
  return modelManager.Row(type, level);
}

std::shared_ptr<const PropModel> PropManager::GetCurrentCardModelByType(PropType type) {
  return modelManager.Row(type, GetCurrentMaxCardLevel(type));
}

// This is the live state, not a copy: a change made through it reaches the saves with the next
// AddCard or level-up.
PropCardState& PropManager::GetCardStateByType(PropType type) { return modelManager.State(type); }

std::int32_t PropManager::GetCardNum(PropType type) { return modelManager.GetCardCount(type); }

std::int32_t PropManager::GetCurrentMedalCount() const { return medalManager.MedalCount(); }

bool PropManager::IsCanMergePropCard(PropType type, std::int32_t level) {
  const auto target = modelManager.Row(type, level);
  // The row below must exist too, so a level after a gap in the table is refused. Level 1 passes
  // this check thanks to the built-in level 0.
  if (!target || !modelManager.Row(type, level - 1)) return false;
  // Holding exactly the price is enough: 10 cards against a price of 10 leave 0, while 9 leave -1
  // and fail.
  return GetCardNum(type) - target->PropCardPrice >= 0 && medalManager.IsLEqual(target->PropMedalPrice);
}

bool PropManager::IsCanLevelUpPropCard(PropType type) {
  return IsCanMergePropCard(type, GetCurrentMaxCardLevel(type) + 1);
}

bool PropManager::IsCanLevelUpPropCard() {
  return IsCanLevelUpPropCard(PropType::OfflineTimeUp) || IsCanLevelUpPropCard(PropType::PlaneDiscount) ||
         IsCanLevelUpPropCard(PropType::TrackProfitUp);
}

bool PropManager::IsCardEnough(PropType type) {
  const std::int32_t level = GetCurrentMaxCardLevel(type);
  const auto next = modelManager.Row(type, level + 1);
  if (!next || !modelManager.Row(type, level)) return false;
  return GetCardNum(type) - next->PropCardPrice >= 0;
}

bool PropManager::IsMedalEnough(PropType type) {
  const auto next = modelManager.Row(type, GetCurrentMaxCardLevel(type) + 1);
  return next && medalManager.IsLEqual(next->PropMedalPrice);
}

// The top is found by the absence of a next row, so longer tables raise it without a change here.
bool PropManager::IsMaxCardLevel(PropType type) { return !modelManager.Row(type, GetCurrentMaxCardLevel(type) + 1); }

bool PropManager::AllCardsIsMaxCardLevel() {
  return IsMaxCardLevel(PropType::TrackProfitUp) && IsMaxCardLevel(PropType::OfflineTimeUp) &&
         IsMaxCardLevel(PropType::PlaneDiscount);
}

void PropManager::LevelUpPropCard(PropType type) {
  const std::int32_t next = GetCurrentMaxCardLevel(type) + 1;
  // MergePropCard returns nothing, so the check is made here as well; otherwise a refused merge
  // would still credit the tasks and be tracked.
  if (!IsCanMergePropCard(type, next)) return;
  MergePropCard(type, next);
  MSTaskManager& tasks = MSTaskManager::Instance();
  tasks.MSDoDailyUpgradeCardTask();
  tasks.MSDoAchieveCardLevelUpTask(type, next);
  QoBehaviorEventHelper::TrackUpgradeCard(next, UpgradeEventName(type));
}

void PropManager::MergePropCard(PropType type, std::int32_t level) {
  if (!IsCanMergePropCard(type, level)) {
    engine::Log::Info(PropModelManager::TypeName(type) + " {" + std::to_string(level) + "} can't merge!");
    return;
  }
  // Both prices are those of the level being reached, not of the one left. The check above has
  // proved that this row exists, so the price lookups don't throw.
  AddCard(type, -modelManager.GetCardPrice(type, level));
  AddMedals(-modelManager.GetMedalPrice(type, level));
  modelManager.LevelUpCard(type, level);
  // AddCard has already saved the reduced count, but with the old level, and LevelUpCard doesn't
  // save. This call stores the new level before the event and the notification go out.
  modelManager.SaveCards();
  propCardLevelUpEvent.Invoke(type);
  Send(NotifyConst::CMD_LEVEL_UP_PROP_CARD, {type});
}

CardSubStatus PropManager::GetCardStatus(PropType type) {
  CardSubStatus status;
  status.card_level = GetCurrentMaxCardLevel(type);
  status.card_enough = IsCardEnough(type);
  status.material_enough = IsMedalEnough(type);
  return status;
}

// The returned reference points at a member that the next call overwrites; copy it to compare two
// moments.
const CardStatus& PropManager::CurCardStatus() {
  curCardStatus.offline_earnings = GetCardStatus(PropType::OfflineTimeUp);
  curCardStatus.plane_discount = GetCardStatus(PropType::PlaneDiscount);
  curCardStatus.plane_earnings = GetCardStatus(PropType::TrackProfitUp);
  return curCardStatus;
}
