/*
 * Turns reward ids into rolled rewards and hands them to a window. A list goes through FillBox,
 * which draws one table row per id by weight, parses its text and keeps the worthwhile results in
 * a new box. A task with a single id is then rolled separately and wrapped in the obtain model of
 * its type. Task claims are reported once their window has been requested; airdrops are not
 * reported here.
 */
#include "quests/MedalSystemRewardInfoController.h"

#include <charconv>
#include <utility>
#include <vector>

#include "board/AddDiamondReason.h"
#include "foundation/BigNumber.h"
#include "board/CalculateMoneyUtil.h"
#include "board/GameStateManager.h"
#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "engine/core/Log.h"
#include "foundation/RandomUtil.h"
#include "foundation/SplitText.h"
#include "foundation/scene/InstanceManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "rewards/MSRewardCardObtainModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "rewards/RewardDiamondModel.h"
#include "ui/GameUIUtils.h"

namespace {

using Varkel::WindowID;

constexpr const char* kDiamondSource = "MS reward";
constexpr const char* kCoinSource = "reward_ms_task";

// A whole number of the reward table; a cell that is none reads as 0 (and
// is said), so its reward is dropped rather than the roll stopped.
int WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole cell: "12a" parses as 12 but stops early, so it counts 0 just
  // like an empty cell.
  if (error != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("A medal reward holds \"" + std::string(text) + "\" where a whole number belongs; it counts 0");
    return 0;
  }
  return value;
}

int Amount(std::string_view text) {
  const std::vector<std::string_view> bounds = foundation::SplitText(text, MedalSystemRewardInfoController::RANGE_CHAR);
  // A text without the range character is a fixed amount, so "40" gives 40, while "10|20" gives 10
  // to 19.
  if (bounds.size() < 2) return WholeNumber(text);
  const int min = WholeNumber(bounds[0]);
  const int max = WholeNumber(bounds[1]);
  if (max < min) {
    engine::Log::Error("A medal reward range \"" + std::string(text) + "\" ends below its start; it gives the start");
    return min;
  }
  return RandomUtil::GetRandomNumber(min, max);
}

// Without a table manager the list is empty, and a later roll finds no candidates and returns
// nothing.
CSVModelManager::RowList<RewardInfo> BoardRewardTable() {
  if (CSVModelManager* tables = InstanceManager::Instance().CSVModelManager()) return tables->MedalRewardInfoList();
  return {};
}

}  // namespace

MedalSystemRewardInfoController::MedalSystemRewardInfoController()
    : MedalSystemRewardInfoController(BoardRewardTable()) {}

// Inside the parentheses the name means the parameter, which hides the member. The box starts
// empty rather than null, so OpenBox() has an object to give before the first roll.
MedalSystemRewardInfoController::MedalSystemRewardInfoController(CSVModelManager::RowList<RewardInfo> rewardInfoList)
    : rewardInfoList(std::move(rewardInfoList)), openBoxModels(std::make_shared<OpenBoxModels>()) {}

// The number of a coin reward is seconds of income, not coins, so a positive number can still be
// worth nothing. It has to be converted before it is compared with zero.
bool MedalSystemRewardInfoController::WorthNoCoins(const MSRewardInfoModel& reward) {
  if (reward.rewardType != MSRewardInfoModel::TYPE_CURRENCY || reward.rewardChildType != MSRewardInfoModel::CURRENCY_COINS) {
    return false;
  }
  BigNumber nothing(0.0, 0);
  BigNumber coins = CalculateMoneyUtil::GetSecondsBoostMoney(reward.rewardNum);
  return !coins.IsBiggerAndNotEquals(nothing);
}

// "1:2:10|20" gives type 1, child type 2 and a drawn amount. With two fields the second is the
// amount, read without a range, and the child type keeps its default. With fewer than two, only
// the id is set.
MSRewardInfoModel MedalSystemRewardInfoController::ParseReward(int id, std::string_view rewardInfoStr) {
  MSRewardInfoModel model;
  model.id = id;
  const std::vector<std::string_view> fields = foundation::SplitText(rewardInfoStr, REWARD_INFO_STR_CHAR);
  if (fields.size() >= 3) {
    model.rewardType = WholeNumber(fields[0]);
    model.rewardChildType = WholeNumber(fields[1]);
    model.rewardNum = Amount(fields[2]);
  } else if (fields.size() == 2) {
    model.rewardType = WholeNumber(fields[0]);
    model.rewardNum = WholeNumber(fields[1]);
  }
  return model;
}

std::optional<MSRewardInfoModel> MedalSystemRewardInfoController::GetRewardInfoModel(int reward_ID) const {
  std::vector<RandomUtil::RandomObject> candidates;
  for (const auto& row : rewardInfoList) {
    // Each candidate pairs a weight with its row id, and the draw gives back that id rather than
    // an index into the candidates.
    if (row->rewardId == reward_ID) candidates.emplace_back(row->weight, row->id);
  }
  if (candidates.empty()) return std::nullopt;
  const int picked = RandomUtil::GetRandomNumberByWeight(candidates);
  // Row ids are their 1-based positions in the table.
  if (picked < 1 || static_cast<std::size_t>(picked) > rewardInfoList.size()) {
    engine::Log::Error("The medal reward row " + std::to_string(picked) + " is not at its position in the table");
    return std::nullopt;
  }
  // Id 1 sits at index 0. The range check above has to come first, because an id of 0 would wrap
  // around in the unsigned subtraction.
  return ParseReward(picked, rewardInfoList[static_cast<std::size_t>(picked) - 1]->rewardInfoStr);
}

void MedalSystemRewardInfoController::FillBox(std::string_view rewardList) {
  // A new box replaces the old one instead of being emptied, so a window that still holds the
  // earlier box keeps its contents.
  openBoxModels = std::make_shared<OpenBoxModels>();
  for (std::string_view piece : foundation::SplitText(rewardList, REWARD_LIST_CHAR)) {
    const std::optional<MSRewardInfoModel> reward = GetRewardInfoModel(WholeNumber(piece));
    // An id without rows adds nothing either, so the box can hold fewer rewards than the list has
    // ids.
    if (reward && reward->rewardNum > 0 && !WorthNoCoins(*reward)) openBoxModels->AddModel(*reward);
  }
}

void MedalSystemRewardInfoController::GetAirdropReward(const std::string& rewardStr, int boxID) {
  FillBox(rewardStr);
  // Set ahead of the window request, so the box id already holds when the window opens.
  GameStateManager::Instance().CurrentOpenAirdropID = boxID;
  GameUIUtils::OnShowWindow(WindowID::WindowID_OpenBoxView, openBoxModels);
}

void MedalSystemRewardInfoController::GetMSTaskReward(const MSTaskInfoModel& taskInfoModel, bool isDaliyTask,
                                                      int boxID) {
  FillBox(taskInfoModel.reward_ID);
  const std::vector<std::string_view> ids = foundation::SplitText(taskInfoModel.reward_ID, REWARD_LIST_CHAR);
  // The number of ids picks the window, not the number of rewards that reached the box: two ids of
  // which one rolled 0 still open the box window.
  if (ids.size() > 1) {
    GameStateManager::Instance().CurrentOpenAirdropID = boxID;
    GameUIUtils::OnShowWindow(WindowID::WindowID_OpenBoxView, openBoxModels);
    ReportTaskClaim(taskInfoModel, isDaliyTask, "chest");
    return;
  }
  // A single reward is shown from a roll of its own.
  if (const std::optional<MSRewardInfoModel> reward = GetRewardInfoModel(WholeNumber(ids.front()))) {
    GetMSTaskSingleReward(taskInfoModel, *reward, isDaliyTask);
  }
}

void MedalSystemRewardInfoController::GetMSTaskSingleReward(const MSTaskInfoModel& taskInfoModel,
                                                            const MSRewardInfoModel& infoModel, bool isDaliyTask) {
  // For a type or currency without a branch below, this stays null and the reported name stays
  // empty; the claim is still reported.
  std::shared_ptr<ObtainModel> obtain;
  std::string reported;
  if (infoModel.rewardType == MSRewardInfoModel::TYPE_GLORY) {
    obtain = std::make_shared<ObtainModel>(
        ObtainConst::OBTAIN_BADGE, RewardBadgeModel(RewardBadgeConst::REWARD_SOURCE_ACHIEVEMENT, infoModel.rewardNum));
    reported = "glory";
  } else if (infoModel.rewardType == MSRewardInfoModel::TYPE_CARD) {
    obtain = std::make_shared<ObtainModel>(
        ObtainConst::OBTAIN_CARD, std::make_shared<MSRewardCardObtainModel>(infoModel.rewardChildType, infoModel.rewardNum));
    reported = "cards";
  } else if (infoModel.rewardType == MSRewardInfoModel::TYPE_CURRENCY) {
    switch (infoModel.rewardChildType) {
      case MSRewardInfoModel::CURRENCY_MEDALS:
        obtain = std::make_shared<ObtainModel>(ObtainConst::OBTAIN_MEDAL, std::int32_t{infoModel.rewardNum});
        reported = "meterial";
        break;
      case MSRewardInfoModel::CURRENCY_DIAMONDS:
        obtain = std::make_shared<ObtainModel>(
            ObtainConst::OBTAIN_DIAMOND,
            std::make_shared<RewardDiamondModel>(kDiamondSource, infoModel.rewardNum, AddDiamondReason::airdrop_reward));
        reported = "diamonds";
        break;
      case MSRewardInfoModel::CURRENCY_COINS:
        // The seconds of income are converted here, so the model carries a fixed sum of money from
        // the moment of the claim.
        obtain = std::make_shared<ObtainModel>(
            ObtainConst::OBTAIN_MONEY,
            std::make_shared<RewardMoneyModel>(kCoinSource, CalculateMoneyUtil::GetSecondsBoostMoney(infoModel.rewardNum)));
        reported = "money";
        break;
      default:
        break;
    }
  }
  if (obtain) GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw, obtain);
  ReportTaskClaim(taskInfoModel, isDaliyTask, reported);
}

// Daily and achievement claims send the same four values to separate events. The reward type is
// "chest" for a list of ids, otherwise the name chosen with the single reward.
void MedalSystemRewardInfoController::ReportTaskClaim(const MSTaskInfoModel& taskInfoModel, bool isDaliyTask,
                                                      const std::string& rewardType) {
  if (isDaliyTask) {
    QoBehaviorEventHelper::TrackGetRewardDailyQuest(taskInfoModel.task_subtype, taskInfoModel.task_ID,
                                                    taskInfoModel.task_info, rewardType);
  } else {
    QoBehaviorEventHelper::TrackGetRewardAchieveQuest(taskInfoModel.task_subtype, taskInfoModel.task_ID,
                                                      taskInfoModel.task_info, rewardType);
  }
}
