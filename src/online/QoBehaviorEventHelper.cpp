#include "online/QoBehaviorEventHelper.h"

#include <string>

#include "engine/text/NumberFormat.h"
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
void QoBehaviorEventHelper::TrackBuyPlaneFromMain(int planeLevel) {
  Send({"buy_plane_quick", "plane_level", std::to_string(planeLevel)});
}
void QoBehaviorEventHelper::TrackPlaneShopOpen(const std::string& eventName) { Send({eventName, "", ""}); }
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

void QoBehaviorEventHelper::TrackRateUsReward(int gems) {
  Send({"get_reward_rate_us", "reward_gems_count", std::to_string(gems)});
}

void QoBehaviorEventHelper::TrackExchangeBooster(int level, const std::string& kind) {
  Send({"exchange_booster", "exchange_booster_type", kind, "exchange_booster_level", std::to_string(level)});
}
void QoBehaviorEventHelper::TrackExchangeMedal(double amount, int unit) {
  Send({"exchange_medal", "exchange_medal_amount", engine::NumberFormat::General15(amount), "exchange_medal_unit",
        std::to_string(unit)});
}
void QoBehaviorEventHelper::TrackBuyEquip(const std::string& eventName, int level) {
  const char* field = eventName == "buy_equipment_airline" ? "airline_level" : "discount_level";
  Send({eventName, field, std::to_string(level)});
}
void QoBehaviorEventHelper::TrackUpgradeCard(int level, const std::string& eventName) {
  Send({eventName, "card_level", std::to_string(level)});
}

void QoBehaviorEventHelper::TrackBuyPlaneMoney(int level) {
  Send({"buy_plane_money", "plane_level", std::to_string(level)});
}
void QoBehaviorEventHelper::TrackBuyPlaneGems(int level) {
  Send({"buy_plane_gems", "plane_level", std::to_string(level)});
}
void QoBehaviorEventHelper::TrackClickFreePlane(const std::string& type, int level) {
  Send({"click_free_plane", "free_type", type, "plane_level", std::to_string(level)});
}
void QoBehaviorEventHelper::TrackPlayVideoFreePlane(const std::string& network, const std::string& placementId,
                                                    const std::string& type, int level) {
  Send({"play_video_free_plane", "network", network + "#" + placementId, "plane_level",
        type + "#" + std::to_string(level)});
}
void QoBehaviorEventHelper::TrackCompleteFreePlaneVideo(const std::string& network, const std::string& placementId,
                                                        double showSeconds, const std::string& type, int level) {
  Send({"complete_video_free_plane", "network", network + "#" + placementId + "#" +
        engine::NumberFormat::General15(showSeconds), "plane_level", type + "#" + std::to_string(level)});
}
void QoBehaviorEventHelper::TrackGetFreePlaneReward(const std::string& method, const std::string& type, int level) {
  Send({"get_free_plane_reward", "method", method, "plane_level", type + "#" + std::to_string(level)});
}

const std::deque<LoggedEvent>& QoBehaviorEventHelper::Sent() { return Kept().Entries(); }
