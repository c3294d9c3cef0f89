#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "social/HelpBoxNetworkRecords.h"

// What the help-box page shows: the player's own box state, the boxes of the
// club and the limits.
class HelpBoxOutputModel {
 public:
  struct UserOwnBoxStatus {
    bool IsNoMoreBox = false;
    int CurrentBoxNumber = 0;
    std::int64_t RemainTimestampForAskBox = 0;  // milliseconds
  };
  struct BoxInfo {
    std::string BoxID;
    std::string UserName;
    int HelpTimes = 0;
    bool IsCanReward = false;  // a diamond is due for helping it
    bool IsHelped = false;
  };

  void SetHelpBoxModel(const Network_Model_HelpBox* model);
  void SetBoxList(const Network_HelpBoxList& list);
  void SetUserOwnBoxStatus(const Network_AskBox_Response& answer);
  void SetOpenBoxStatus(const Network_OpenBox_Response& answer);

  UserOwnBoxStatus UserOwnBox;
  std::vector<BoxInfo> BoxInfoList;
  int MaxHelpTimes = 0;
  int MaxBoxCount = 0;
  bool GetReward = false;
  bool IsAskBoxSuccessed = false;
};
