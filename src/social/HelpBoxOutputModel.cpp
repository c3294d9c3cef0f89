/*
 * Copies the data source's answers into the fields the help-box page reads. SetHelpBoxModel
 * replaces the whole state and has to come first, since SetBoxList only updates boxes already
 * listed. The ask and open answers change the player's own status and their result flags, and
 * leave the list to the caller.
 */
#include "social/HelpBoxOutputModel.h"

void HelpBoxOutputModel::SetHelpBoxModel(const Network_Model_HelpBox* model) {
  if (model == nullptr) return;
  UserOwnBox.CurrentBoxNumber = model->user_own_box_status.current_box_number;
  UserOwnBox.IsNoMoreBox = model->user_own_box_status.is_no_more_box;
  UserOwnBox.RemainTimestampForAskBox = model->user_own_box_status.remain_timestamp_for_ask_help;
  MaxBoxCount = model->user_own_box_status.max_box_count;
  MaxHelpTimes = model->max_help_times;
  BoxInfoList.clear();
  for (const Network_BoxInfo& box : model->box_list) {
    // The full answer carries no reward field, so every box starts with none due; only SetBoxList
    // can grant one.
    BoxInfoList.push_back({box.box_id, box.box_user, box.help_times, false, box.is_helped});
  }
  GetReward = false;
  IsAskBoxSuccessed = false;
}

void HelpBoxOutputModel::SetBoxList(const Network_HelpBoxList& list) {
  for (const Network_HelpBoxInfo& answer : list.box_list) {
    for (BoxInfo& box : BoxInfoList) {
      // An answer for an id that is not listed is dropped, and listed boxes without an answer keep
      // their values.
      if (box.BoxID != answer.box_id) continue;
      box.IsCanReward = answer.is_reward;
      box.IsHelped = answer.is_helped;
      box.HelpTimes = answer.help_times;
    }
  }
}

void HelpBoxOutputModel::SetUserOwnBoxStatus(const Network_AskBox_Response& answer) {
  // The waiting time is taken over even when the ask did not succeed.
  IsAskBoxSuccessed = answer.ask_successed;
  UserOwnBox.RemainTimestampForAskBox = answer.user_own_box_status.remain_timestamp_for_ask_help;
}

void HelpBoxOutputModel::SetOpenBoxStatus(const Network_OpenBox_Response& answer) {
  GetReward = answer.get_reward;
  UserOwnBox.CurrentBoxNumber = answer.user_own_box_status.current_box_number;
  UserOwnBox.IsNoMoreBox = answer.user_own_box_status.is_no_more_box;
  UserOwnBox.RemainTimestampForAskBox = answer.user_own_box_status.remain_timestamp_for_ask_help;
  MaxBoxCount = answer.user_own_box_status.max_box_count;
}
