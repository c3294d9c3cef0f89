#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tables/CSVModelManager.h"
#include "foundation/tables/MSTaskInfoModel.h"
#include "foundation/tables/RewardInfo.h"
#include "rewards/MSRewardInfoModel.h"
#include "rewards/OpenBoxModels.h"

// The weighted roll of the medal system's rewards, shared by the airdrop
// boxes and the task claims: a reward id names a group of RewardInfo rows,
// one of which is drawn by weight and read as "type:child:amount" (the
// amount a whole number or "min|max", drawn in [min, max)). A list of ids
// becomes a box for the reward box window, one id a single reward for the
// reward-obtained window.
//
// It grants nothing: the window it opens pays, from the pending-reward
// record its request writes. A caller that spends or claims for the roll
// wraps both in one SaveFlushHold, so the spend and the record reach the
// disk together. Made per roll (the achievement tasks keep one); it keeps a
// copy of the board's row list taken when it is made.
class MedalSystemRewardInfoController {
 public:
  static constexpr char REWARD_INFO_STR_CHAR = ':';
  static constexpr char REWARD_LIST_CHAR = ';';
  static constexpr char RANGE_CHAR = '|';

  // The reward table of the board on screen (none before a board is built).
  MedalSystemRewardInfoController();
  explicit MedalSystemRewardInfoController(CSVModelManager::RowList<RewardInfo> rewardInfoList);

  // One roll of the group `reward_ID`; none when the table has no row of it.
  std::optional<MSRewardInfoModel> GetRewardInfoModel(int reward_ID) const;
  // The rewards of an airdrop box: every id of the list rolled, rolls of 0
  // or less dropped; the box id is kept for the box window, which opens at
  // once.
  void GetAirdropReward(const std::string& rewardStr, int boxID);
  // The reward of a claimed task: several ids open the box window (as an
  // airdrop of box kind `boxID`), one id the reward-obtained window with a
  // roll of its own.
  void GetMSTaskReward(const MSTaskInfoModel& taskInfoModel, bool isDaliyTask, int boxID);
  // Shows one rolled reward in the reward-obtained window and reports the
  // claim; a type the window has no kind for shows nothing.
  void GetMSTaskSingleReward(const MSTaskInfoModel& taskInfoModel, const MSRewardInfoModel& infoModel,
                             bool isDaliyTask);

  // The reward text read into a model of row `id`; a range is drawn.
  static MSRewardInfoModel ParseReward(int id, std::string_view rewardInfoStr);
  // The box the last list reward filled.
  const std::shared_ptr<OpenBoxModels>& OpenBox() const { return openBoxModels; }

 private:
  // Rolls every id of the list into a new box; rolls of 0 or less are left
  // out, and so are coins worth nothing at the present income (seconds of an
  // income of 0), which the box would show as "+0".
  void FillBox(std::string_view rewardList);
  static bool WorthNoCoins(const MSRewardInfoModel& reward);
  static void ReportTaskClaim(const MSTaskInfoModel& taskInfoModel, bool isDaliyTask, const std::string& rewardType);

  CSVModelManager::RowList<RewardInfo> rewardInfoList;
  std::shared_ptr<OpenBoxModels> openBoxModels;
};
