#pragma once

#include <cstdint>
#include <vector>

#include "foundation/BigNumber.h"
#include "board/SpeedUpModel.h"
#include "board/SpeedUpRewardLevel.h"
#include "board/SpeedUpRewardModel.h"

class CSVModelManager;

// The speed-up timer of one board and its three daily milestones. While the
// timer runs planes fly faster and the income per second doubles; each grant
// adds 150 s, up to 1800 s left. Time left of 300, 900 and 1500 s each unlock
// a coin reward once per UTC day.
//
// The timer runs on the server-corrected clock, so it keeps counting while
// the game is closed. The per-scene container makes one per board; the main
// window calls UpdateSpeedUpTime every frame, and the timer record is saved
// on every frame while it runs (the save store buffers the writes).
class MakeUpTimeManager {
 public:
  static constexpr std::int64_t ONCE_SPEED_UP_TIME = 150;
  static constexpr std::int64_t MAX_SPEED_UP_TIME = 1800;
  static constexpr int SPEED_UP_REWARD_MAX_LEVEL = 3;

  // Loads the timer and the milestones of the board on screen: a timer that
  // ran out while the game was closed is cleared silently, and the
  // milestones are reset on the first build of a later day. A save that
  // cannot be read throws std::runtime_error and is left as it is.
  explicit MakeUpTimeManager(CSVModelManager& tables);
  MakeUpTimeManager(const MakeUpTimeManager&) = delete;
  MakeUpTimeManager& operator=(const MakeUpTimeManager&) = delete;

  // The per-frame countdown; posts the stop on the frame the time runs out.
  void UpdateSpeedUpTime();
  // One grant of 150 s, capped at 1800 s left.
  void AddSpeedUpTime();
  bool IsSpeedUp() const;

  const ::SpeedUpModel& SpeedUpModel() const { return speedUpModel; }
  const std::vector<SpeedUpRewardModel>& SpeedUpRewardList() const { return speedUpRewardList; }

  // The coins of a milestone for the board's highest plane level (any value
  // but 2 and 3 gives the first column's); the table's own number, which
  // callers must not change. Sets CurrentRewardID. A plane level without a
  // row throws std::out_of_range.
  const BigNumber& GetCurRewardMoney(SpeedUpRewardLevel level);
  // Marks the milestone taken and opens the reward window with its coins;
  // the player receives them when claiming them there. The flags are not
  // checked: the reward item offers the button only for a reached, untaken
  // milestone.
  void GetReward(SpeedUpRewardLevel level);

  int CurrentRewardID() const { return currentRewardID; }
  std::int64_t LastRewardSpeedUpTime() const { return lastRewardSpeedUpTime; }

 private:
  void LoadSpeedUpModel();
  void CheckLeftTime();
  void LoadRewardList();
  // Marks every milestone the time left has reached.
  void CheckReward();
  void SaveSpeedUpModel() const;
  void SaveRewardList() const;

  CSVModelManager& tables;
  ::SpeedUpModel speedUpModel;
  std::vector<SpeedUpRewardModel> speedUpRewardList;
  std::int64_t lastRewardSpeedUpTime = 0;
  int currentRewardID = 0;
};
