#pragma once

#include <cstdint>
#include <string>

#include "online/QoEventModel.h"

namespace QoEventSystem {

// One player action with the game-state snapshot it happened in. Members
// left at their default are dropped before upload.
struct QoBehaviorEventModel : QoEventModel {
  static constexpr const char* kTypeName = "QoEventSystem.QoBehaviorEventModel";

  // A blank record, as a saved queue is read back into.
  QoBehaviorEventModel() = default;
  // A record of the named event that carries the player's state at this
  // moment: membership, diamonds, the board's highest plane and its map, the
  // days since the first start, the player type and the sampling bucket.
  explicit QoBehaviorEventModel(std::string eventName);

  std::string map;
  std::int32_t plane_level = 0;
  std::int32_t exp_level = 0;
  std::int32_t current_gems = 0;
  std::string ad_platform;
  std::string placement_id;
  std::string from;
  std::string product_id;
  double dollar_price = 0.0;
  std::string is_member;
  std::int32_t current_plane_level = 0;
  std::int64_t retention_time = 0;
  std::string user_type;
  std::int32_t user_eventdata_group = 0;
  double current_money_amount = 0.0;
  std::int32_t current_money_unit = 0;
  std::int32_t speed_remain_time = 0;
  std::int32_t spin_remain_times = 0;
  std::string arpon_status;
  float use_time = 0.0f;
  std::int32_t merge_times = 0;
  std::string reward_type;
  float reward_plane_level_avg = 0.0f;
  std::int32_t reward_plane_level = 0;
  std::int32_t reward_plane_amount = 0;
  std::string method;
  std::int32_t offline_time = 0;
  float offline_earings_amount = 0.0f;
  float offline_earings_unit = 0.0f;
  float reward_money_amount = 0.0f;
  float reward_money_unit = 0.0f;
  float h_plane_m_price_amount = 0.0f;
  float h_plane_m_price_unit = 0.0f;
  std::string upgrade_plane;
  std::int32_t upgrade_levels = 0;
  std::int32_t gems_count_change = 0;
  std::string change_reason;
  std::int32_t rank_placement = 0;
  std::int32_t unclaimed_quest_count = 0;
  bool is_complete_quest = false;
  std::string quest_type;
  std::string quest_required_map;
  std::int32_t quest_id = 0;
  std::int32_t reward_gems_count = 0;
  std::int32_t reward_trophy_level = 0;
  std::int32_t airline_level = 0;
  std::int32_t discount_level = 0;
  float exchange_medal_amount = 0.0f;
  float exchange_medal_unit = 0.0f;
  std::string timewarp_level;
  std::int32_t event_final_rank = 0;
  std::string exchange_booster_type;
  std::int32_t exchange_booster_level = 0;
  std::int32_t speedcoins_type = 0;
  std::int32_t current_material = 0;
  std::string free_airdrop_status;
  std::string airdrop_info;
  std::string cards_status;
  std::int32_t card_level = 0;
  std::int32_t unclaimed_dailyquests_count = 0;
  std::int32_t daily_quest_subtype = 0;
  std::int32_t daily_quest_id = 0;
  std::string daily_quest_info;
  std::int32_t unclaimed_achievement_count = 0;
  std::int32_t achievement_subtype = 0;
  std::int32_t achievement_id = 0;
  std::string achievement_info;

  template <typename Self, typename V>
  static void Visit(Self& self, V visit) {
    VisitCommon(self, visit);
    visit("map", self.map);
    visit("plane_level", self.plane_level);
    visit("exp_level", self.exp_level);
    visit("current_gems", self.current_gems);
    visit("ad_platform", self.ad_platform);
    visit("placement_id", self.placement_id);
    visit("from", self.from);
    visit("product_id", self.product_id);
    visit("dollar_price", self.dollar_price);
    visit("is_member", self.is_member);
    visit("current_plane_level", self.current_plane_level);
    visit("retention_time", self.retention_time);
    visit("user_type", self.user_type);
    visit("user_eventdata_group", self.user_eventdata_group);
    visit("current_money_amount", self.current_money_amount);
    visit("current_money_unit", self.current_money_unit);
    visit("speed_remain_time", self.speed_remain_time);
    visit("spin_remain_times", self.spin_remain_times);
    visit("arpon_status", self.arpon_status);
    visit("use_time", self.use_time);
    visit("merge_times", self.merge_times);
    visit("reward_type", self.reward_type);
    visit("reward_plane_level_avg", self.reward_plane_level_avg);
    visit("reward_plane_level", self.reward_plane_level);
    visit("reward_plane_amount", self.reward_plane_amount);
    visit("method", self.method);
    visit("offline_time", self.offline_time);
    visit("offline_earings_amount", self.offline_earings_amount);
    visit("offline_earings_unit", self.offline_earings_unit);
    visit("reward_money_amount", self.reward_money_amount);
    visit("reward_money_unit", self.reward_money_unit);
    visit("h_plane_m_price_amount", self.h_plane_m_price_amount);
    visit("h_plane_m_price_unit", self.h_plane_m_price_unit);
    visit("upgrade_plane", self.upgrade_plane);
    visit("upgrade_levels", self.upgrade_levels);
    visit("gems_count_change", self.gems_count_change);
    visit("change_reason", self.change_reason);
    visit("rank_placement", self.rank_placement);
    visit("unclaimed_quest_count", self.unclaimed_quest_count);
    visit("is_complete_quest", self.is_complete_quest);
    visit("quest_type", self.quest_type);
    visit("quest_required_map", self.quest_required_map);
    visit("quest_id", self.quest_id);
    visit("reward_gems_count", self.reward_gems_count);
    visit("reward_trophy_level", self.reward_trophy_level);
    visit("airline_level", self.airline_level);
    visit("discount_level", self.discount_level);
    visit("exchange_medal_amount", self.exchange_medal_amount);
    visit("exchange_medal_unit", self.exchange_medal_unit);
    visit("timewarp_level", self.timewarp_level);
    visit("event_final_rank", self.event_final_rank);
    visit("exchange_booster_type", self.exchange_booster_type);
    visit("exchange_booster_level", self.exchange_booster_level);
    visit("speedcoins_type", self.speedcoins_type);
    visit("current_material", self.current_material);
    visit("free_airdrop_status", self.free_airdrop_status);
    visit("airdrop_info", self.airdrop_info);
    visit("cards_status", self.cards_status);
    visit("card_level", self.card_level);
    visit("unclaimed_dailyquests_count", self.unclaimed_dailyquests_count);
    visit("daily_quest_subtype", self.daily_quest_subtype);
    visit("daily_quest_id", self.daily_quest_id);
    visit("daily_quest_info", self.daily_quest_info);
    visit("unclaimed_achievement_count", self.unclaimed_achievement_count);
    visit("achievement_subtype", self.achievement_subtype);
    visit("achievement_id", self.achievement_id);
    visit("achievement_info", self.achievement_info);
  }
};

}  // namespace QoEventSystem
