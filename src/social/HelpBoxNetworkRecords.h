#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The answers of the help-box data source, in the shape a server would send
// them (keys equal the field names). They are read from a shipped text asset
// (BoxNetworkTestManager); each record is plain data.

struct Network_User_Own_Box_Status {
  bool is_no_more_box = false;
  int current_box_number = 0;
  std::int64_t remain_timestamp_for_ask_help = 0;  // milliseconds
  int max_box_count = 0;
};

struct Network_BoxInfo {
  std::string box_id;  // the owner's user id
  std::string box_user;
  int help_times = 0;
  bool is_helped = false;
};

struct Network_Model_HelpBox {
  Network_User_Own_Box_Status user_own_box_status;
  int max_help_times = 0;
  std::vector<Network_BoxInfo> box_list;
};

struct Network_HelpBoxInfo {
  std::string box_id;
  bool is_reward = false;
  bool is_helped = false;
  int help_times = 0;
};

struct Network_HelpBoxList {
  std::vector<Network_HelpBoxInfo> box_list;
};

struct Network_User_Own_Box_Status_AskBox_Response {
  std::int64_t remain_timestamp_for_ask_help = 0;
};

struct Network_AskBox_Response {
  bool ask_successed = false;
  Network_User_Own_Box_Status_AskBox_Response user_own_box_status;
};

struct Network_OpenBox_Response {
  bool get_reward = false;
  Network_User_Own_Box_Status user_own_box_status;
};
