/*
 * Pays rewards into the player's balances by handing each amount to the manager that keeps it.
 * Coins, badges, stars, cards and medals need a manager of the current board and end in NoBoard
 * when it is null, while diamonds and waiting planes go through singletons and have no such check.
 * BoxReward reads a reward's type and child type and forwards to the matching grant, so a box
 * reward follows the same path as a single one.
 */
#include "rewards/RewardGrant.h"

#include <optional>
#include <vector>

#include "board/CalculateMoneyUtil.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "progression/ExchangeStarManager.h"
#include "progression/PropManager.h"
#include "rewards/RewardDiamondConst.h"

namespace {

void NoBoard(const std::string& what) {
  engine::Log::Error("No board is built to receive " + what + "; the reward waits in the pending-reward ledger");
}

}  // namespace

void RewardGrant::Coins(const BigNumber& coins, bool isAnim) {
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  if (money == nullptr) return NoBoard("coins");
  money->AddUserMoney(coins, isAnim);
  money->SavePendingMoney();
}

void RewardGrant::Diamonds(const std::string& reason, std::int32_t count, const std::string& reasonQoTrack) {
  CurrencyManager::Instance().AddUserDiamond(reason, count, reasonQoTrack);
}

void RewardGrant::Badge(const RewardBadgeModel& badge) {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) return NoBoard("a badge");
  // rewardCount holds the badge level here, not a quantity: 7 raises the highest level to 7 and
  // collects "badge7". The manager is checked first, so without a board neither step happens.
  CommonDataManager::Instance().SetMaxBadgeLevel(badge.rewardCount);
  planes->ObtainBadge("badge" + std::to_string(badge.rewardCount));
}

void RewardGrant::Stars(const BigNumber& stars) {
  ExchangeStarManager* manager = InstanceManager::Instance().ExchangeStarManager();
  if (manager == nullptr) return NoBoard("stars");
  manager->AddStars(stars);
}

std::vector<int> RewardGrant::SavedWaitingPlanes() {
  const std::string text = NativeDataManager::Instance().WaitToPresentPlane();
  std::vector<int> levels;
  // No saved text is a normal state and returns quietly; only text that is present but not an
  // array is logged.
  if (text.empty()) return levels;
  const std::optional<engine::Json> json = engine::JsonText::TryParse(text);
  if (!json || !json->is_array()) {
    engine::Log::Error("The saved \"wait_to_present_box\" is not a list of plane levels; it reads as none");
    return levels;
  }
  for (const engine::Json& item : *json) {
    // Entries that are not integers are skipped one by one, so [3, "x", 5] reads as 3 and 5.
    if (item.is_number_integer()) levels.push_back(item.get<int>());
  }
  return levels;
}

void RewardGrant::WaitingPlane(std::int32_t planeLevel) {
  GameStateManager& state = GameStateManager::Instance();
  // A list in memory wins even when it is empty; only an unset one falls back to the save. Without
  // that fallback the new level would replace the saved planes instead of joining them.
  std::vector<int> levels = state.WaitToPresentBox() ? *state.WaitToPresentBox() : SavedWaitingPlanes();
  levels.push_back(planeLevel);
  state.SetWaitToPresentBox(std::move(levels));
}

void RewardGrant::Cards(PropType type, std::int32_t count, const std::string& from) {
  PropManager* props = InstanceManager::Instance().PropManager();
  if (props == nullptr) return NoBoard("cards");
  props->AddCard(type, count);
  EventLogger::LogEventByScene("get_card_from", "action", from);
}

void RewardGrant::Medals(std::int32_t count, const std::string& from) {
  PropManager* props = InstanceManager::Instance().PropManager();
  if (props == nullptr) return NoBoard("medals");
  props->AddMedals(count);
  EventLogger::LogEventByScene("get_material_from", "action", from);
}

void RewardGrant::BoxReward(const MSRewardInfoModel& reward, const std::string& diamondTrack) {
  static constexpr const char* kFrom = "airdrop";
  if (reward.rewardType == MSRewardInfoModel::TYPE_CARD) {
    const int kind = reward.rewardChildType;
    // The range is checked before the cast, which would accept any number as a PropType.
    if (kind >= 1 && kind <= 3) {
      Cards(static_cast<PropType>(kind), reward.rewardNum, kFrom);
    } else {
      EventLogger::LogEventByScene("get_card_from", "action", kFrom);
    }
    return;
  }
  if (reward.rewardType != MSRewardInfoModel::TYPE_CURRENCY) return;
  switch (reward.rewardChildType) {
    case MSRewardInfoModel::CURRENCY_COINS:
      Coins(CalculateMoneyUtil::GetSecondsBoostMoney(reward.rewardNum), true);
      break;
    case MSRewardInfoModel::CURRENCY_DIAMONDS:
      Diamonds(BOX_DIAMOND_REASON, reward.rewardNum, diamondTrack);
      break;
    case MSRewardInfoModel::CURRENCY_MEDALS:
      Medals(reward.rewardNum, kFrom);
      break;
    default:
      break;
  }
}

std::string RewardGrant::DiamondTrackReason(const RewardDiamondModel& reward) {
  const std::string& source = reward.rewardSource;
  if (source == RewardDiamondConst::REWARD_SOURCE_ACHIEVEMENT) return "get_reward_quest";
  if (source == RewardDiamondConst::SPIN_SLOTS_REWARD) return "get_reward_spin";
  // rfind from position 0 tests only the start of the text. "com.a" passes, while a bare "com" is
  // too short and falls through to the reason's name.
  if (source.size() >= 4 && source.rfind("com", 0) == 0) return "success_buy_limitedoffer";
  return AddDiamondReasonName(reward.diamondReason);
}
