#include "online/QoBehaviorEventHelper.h"

#include <string>

#include "online/EventJournal.h"

namespace {

EventJournal& Kept() {
  static EventJournal kept;
  return kept;
}

std::string FromText(AppLaunchSource from) { return std::to_string(static_cast<int>(from)); }

}  // namespace

void QoBehaviorEventHelper::Send(LoggedEvent event) {
  Kept().Add(std::move(event));
}

void QoBehaviorEventHelper::TrackAppLaunch(AppLaunchSource from) { Send({"app_launch", "from", FromText(from)}); }
void QoBehaviorEventHelper::TrackArponLaunchStatus(AppLaunchSource from) {
  Send({"game_state_applaunch", "from", FromText(from)});
}
void QoBehaviorEventHelper::TrackBackState() { Send({"game_state_background", "", ""}); }
void QoBehaviorEventHelper::TrackArponStatus() { Send({"game_state_report", "", ""}); }
void QoBehaviorEventHelper::TrackUnlockNewPlane(int level) {
  Send({"unlock_plane", "plane_level", std::to_string(level)});
}
void QoBehaviorEventHelper::TrackFirstOperation(const std::string& name, int planeLevel) {
  Send({name, "plane_level", std::to_string(planeLevel)});
}
void QoBehaviorEventHelper::TrackMergeTimes(int merges) {
  Send({"merge_times_report", "merge_times", std::to_string(merges)});
}
void QoBehaviorEventHelper::TrackSpeedUpGetRewardCoins(int rewardId) {
  Send({"get_reward_speedcoins", "speedcoins_type", std::to_string(rewardId)});
}
void QoBehaviorEventHelper::TrackGemsChange(const std::string& eventName, int gemsCountChange,
                                            const std::string& changeReason) {
  Send({eventName, changeReason, std::to_string(gemsCountChange)});
}
void QoBehaviorEventHelper::TrackLevelUp(int expLevel) { Send({"level_up", "exp_level", std::to_string(expLevel)}); }
void QoBehaviorEventHelper::TrackEnterMap() { Send({"enter_map", "from", "event_pop"}); }
void QoBehaviorEventHelper::TrackOpenViews(const std::string& name) { Send({name, "", ""}); }

const std::deque<LoggedEvent>& QoBehaviorEventHelper::Sent() { return Kept().Entries(); }
