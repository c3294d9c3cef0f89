#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "foundation/tables/AirdropModel.h"
#include "foundation/tables/CSVModelManager.h"
#include "rewards/AirdropId.h"
#include "rewards/FreeAirdropSaveModel.h"
#include "rewards/FreeAirdropStatus.h"

// The airdrop boxes of a board, one manager in each board's container. Two
// free boxes are offered in turn, the daily box and then a video box; both
// come back together a day after the daily claim (12 hours on an event
// board). The diamond boxes can be bought at any time and keep no state.
// Free boxes need a clock synced with the server in this run: before that
// none is offered and the countdown reads 0.
//
// It rolls and opens the rewards (the reward box window pays them); the
// box cards of the supplies window decide when. The free boxes are saved
// per board under "air_drop_save_model_list".
class AirdropManager {
 public:
  static constexpr int AIR_DROP_NUM = 2;
  static constexpr std::int64_t MAIN_SCENE_REFRESH_TIME = 86400;
  static constexpr std::int64_t EVENT_SCENE_REFRESH_TIME = 43200;

  // The box rows of the board on screen.
  AirdropManager();
  // Restores the free boxes of the board on screen (a saved list that does
  // not read is said and started over) and runs the refresh test.
  explicit AirdropManager(CSVModelManager::RowList<AirdropModel> airdropModelList);

  // The clock is synced and the daily box can be claimed.
  bool ShowDailyButton() const;
  // The daily box is not offered, the clock is synced and the video box can
  // be claimed.
  bool ShowVideoButton() const;
  FreeAirdropStatus CurFreeAirdropStatus() const;
  // Seconds until the free boxes come back (0 while one is offered or the
  // clock is not synced); runs the refresh test first.
  std::int64_t FreeAirDropCountDown();
  // The refresh test: at the deadline both free boxes come back, notification
  // 148 is posted and the list is saved.
  std::int64_t UpdateFreeAirdropTime();

  // Claims free box `index` (0 daily, 1 video) and opens its rewards; the
  // claim and the rewards' record are saved in one flush.
  void GetFreeAirdropReward(int index);
  // Opens the rewards of a bought box.
  void GetDiamondAirdropReward(int airdropId);
  // Rolls box `airdropId` and opens the reward box window; a box without a
  // row is said and opens nothing.
  void GetMSReward(int airdropId);

  const CSVModelManager::RowList<AirdropModel>& AirdropModelList() const { return airdropModelList; }
  // The row of a box; null when the table has none.
  std::shared_ptr<const AirdropModel> AirdropModelOf(int airdropId) const;
  const std::array<FreeAirdropSaveModel, AIR_DROP_NUM>& FreeAirdropSaveModelList() const {
    return freeAirdropSaveModelList;
  }

 private:
  void Restore();
  void SaveFreeAirdropList() const;
  static std::array<FreeAirdropSaveModel, AIR_DROP_NUM> FreshList();

  CSVModelManager::RowList<AirdropModel> airdropModelList;
  std::array<FreeAirdropSaveModel, AIR_DROP_NUM> freeAirdropSaveModelList = FreshList();
};
