#pragma once

// The behaviour events the game reports: one row per catalogue method, with
//  - the event name, or the names its caller chooses from;
//  - the record fields the call fills, in the order of the method's values;
//  - whether the record also carries the whole game-state picture.
// Every record also starts with the player's state (QoBehaviorEventModel).
#define QO_BEHAVIOR_EVENT_TABLE(X)                                                                                 \
  X(TrackAppLaunch, ("app_launch"), ("from"), false)                                                               \
  X(TrackArponLaunchStatus, ("game_state_applaunch"), ("from"), true)                                              \
  X(TrackBackState, ("game_state_background"), (), true)                                                           \
  X(TrackArponStatus, ("game_state_report"), (), true)                                                             \
  X(TrackLevelUp, ("level_up"), ("exp_level"), false)                                                              \
  X(TrackUnlockNewPlane, ("unlock_plane"), ("plane_level"), false)                                                 \
  X(TrackMergeTimes, ("merge_times_report"), ("merge_times"), false)                                               \
  X(TrackFirstOperation,                                                                                           \
    ("firsttime_buy_plane_quick", "firsttime_buy_plane_money", "firsttime_buy_plane_gems", "firsttime_merge_plane", \
     "firsttime_run_plane", "firsttime_recall_plane"),                                                             \
    ("plane_level"), false)                                                                                        \
  X(TrackBuyPlaneMoney, ("buy_plane_money"), ("plane_level"), false)                                               \
  X(TrackBuyPlaneGems, ("buy_plane_gems"), ("plane_level"), false)                                                 \
  X(TrackBuyPlaneFromMain, ("buy_plane_quick"), ("plane_level"), false)                                            \
  X(TrackUfoCome, ("ufo_come"), (), false)                                                                         \
  X(TrackUfoLeave, ("ufo_leave"), (), false)                                                                       \
  X(TrackClickUFO, ("click_ufo"), ("use_time"), false)                                                             \
  X(TrackUfoPage, ("show_page_ufo", "click_ad_ufo", "click_gems_ufo"), ("reward_type"), false)                     \
  X(TrackPlayUfoVideo, ("play_video_ufo"), ("ad_platform", "placement_id", "reward_type"), false)                  \
  X(TrackCompleteUfoVideo, ("complete_video_ufo"), ("ad_platform", "placement_id", "use_time", "reward_type"),     \
    false)                                                                                                         \
  X(TrackGetUfoReward, ("get_reward_ufo"),                                                                         \
    ("method", "reward_type", "reward_plane_level_avg", "reward_plane_amount"), false)                              \
  X(TrackClickFreePlane, ("click_ad_freeplane"), ("reward_type", "reward_plane_level"), false)                     \
  X(TrackPlayVideoFreePlane, ("play_video_freeplane"),                                                             \
    ("ad_platform", "placement_id", "reward_type", "reward_plane_level"), false)                                    \
  X(TrackCompleteFreePlaneVideo, ("complete_video_freeplane"),                                                     \
    ("ad_platform", "placement_id", "use_time", "reward_type", "reward_plane_level"), false)                       \
  X(TrackGetFreePlaneReward, ("get_reward_freeplane"), ("method", "reward_type", "reward_plane_level"), false)     \
  X(TrackSpeedUp, ("show_page_speed", "click_ad_speed", "click_gems_speed"), ("reward_type", "speed_remain_time"), \
    false)                                                                                                         \
  X(TrackSpeedUpVideo, ("play_video_speed", "complete_video_speed"),                                               \
    ("ad_platform", "placement_id", "reward_type", "speed_remain_time", "use_time"), false)                         \
  X(TrackGetSpeedReward, ("get_reward_speed"), ("method", "reward_type", "speed_remain_time"), false)              \
  X(TrackSpeedUpGetRewardCoins, ("get_reward_speedcoins"), ("speedcoins_type"), false)                             \
  X(TrackFreeUpgrade, ("show_page_freeupgrade", "click_ad_freeupgrade", "click_gems_freeupgrade"),                 \
    ("reward_type", "upgrade_plane", "upgrade_levels"), false)                                                     \
  X(TrackFreeUpgradeVideo, ("play_video_freeupgrade", "complete_video_freeupgrade"),                               \
    ("ad_platform", "placement_id", "reward_type", "upgrade_plane", "upgrade_levels", "use_time"), false)          \
  X(TrackGetFreeUpgradeReward, ("get_reward_freeupgrade"),                                                         \
    ("method", "reward_type", "upgrade_plane", "upgrade_levels"), false)                                           \
  X(TrackOffline, ("show_page_offline", "click_ad_offline", "click_gems_offline"),                                 \
    ("reward_type", "offline_time", "offline_earings_amount", "offline_earings_unit", "h_plane_m_price_amount",    \
     "h_plane_m_price_unit"),                                                                                      \
    false)                                                                                                         \
  X(TrackOfflineVideo, ("play_video_offline", "complete_video_offline"),                                           \
    ("ad_platform", "placement_id", "reward_type", "offline_time", "offline_earings_amount",                       \
     "offline_earings_unit", "h_plane_m_price_amount", "h_plane_m_price_unit", "use_time"),                        \
    false)                                                                                                         \
  X(TrackGetOfflineReward, ("get_reward_offline"),                                                                 \
    ("method", "reward_type", "offline_time", "reward_money_amount", "reward_money_unit",                          \
     "h_plane_m_price_amount", "h_plane_m_price_unit"),                                                            \
    false)                                                                                                         \
  X(TrackSpin, ("show_page_spin", "click_ad_spin", "click_gems_spin"), ("spin_remain_times"), false)               \
  X(TrackSpinVideo, ("play_video_spin", "complete_video_spin"),                                                    \
    ("ad_platform", "placement_id", "spin_remain_times", "use_time"), false)                                       \
  X(GetRewardSpin, ("get_reward_spin"),                                                                            \
    ("method", "spin_remain_times", "reward_type", "reward_plane_level_avg", "reward_plane_amount"), false)        \
  X(TrackPlaneShopOpen, ("open_plane_shop", "open_equipment_shop"), (), false)                                     \
  X(TrackDiamondShopOpen, ("open_gems_shop"), ("from"), false)                                                     \
  X(TrackBuyGems, ("click_buy_gems"), ("from", "product_id", "dollar_price"), false)                               \
  X(TrackBuyGemsSuccess, ("success_buy_gems"), ("from", "product_id", "dollar_price"), false)                      \
  X(TrackBuyLimitedOffler, ("click_buy_limitedoffer"), ("from", "product_id", "dollar_price"), false)              \
  X(TrackBuyLimitedOfferSuccess, ("success_buy_limitedoffer"), ("from", "product_id", "dollar_price"), false)      \
  X(TrackRemoveAds, ("show_remove_ads", "click_remove_ads", "success_buy_remove_ads"),                             \
    ("product_id", "dollar_price"), false)                                                                         \
  X(TrackSubPageOpen, ("open_membership"), ("product_id", "dollar_price", "from"), false)                          \
  X(TrackBuySub, ("click_buy_membership"), ("product_id", "dollar_price", "from"), false)                          \
  X(TrackBuySubSuccess, ("success_buy_membership"), ("product_id", "dollar_price", "from"), false)                 \
  X(TrackGemsChange, ("obtain_gems", "reduce_gems"), ("gems_count_change", "change_reason"), false)                \
  X(TrackBuyTimeWrap, ("buy_timewarp"), ("timewarp_level"), false)                                                 \
  X(TrackBuyEquip, ("buy_equipment_airline", "buy_equipment_discount"), ("airline_level", "discount_level"),       \
    false)                                                                                                         \
  X(TrackExchangeBooster, ("exchange_booster"), ("exchange_booster_type", "exchange_booster_level"), false)        \
  X(TrackExchangeMedal, ("exchange_medal"), ("exchange_medal_amount", "exchange_medal_unit"), false)               \
  X(TrackOpenAirdrop, ("open_airdrop"), ("from", "current_material", "free_airdrop_status"), false)                \
  X(TrackOpenUpgrade, ("open_upgrade"), ("from", "cards_status", "current_material"), false)                       \
  X(TrackBuyAirdrop, ("buy_rare_airdrop", "buy_epic_airdrop"),                                                     \
    ("airdrop_info", "from", "current_material", "free_airdrop_status"), false)                                    \
  X(TrackGetRewardFreeAirdrop, ("get_reward_airdrop"),                                                             \
    ("method", "reward_type", "airdrop_info", "from", "current_material"), false)                                  \
  X(TrackClickFreeAirdrop, ("click_free_airdrop", "click_ad_airdrop"), ("reward_type", "from", "current_material"), \
    false)                                                                                                         \
  X(TrackAirdropVideo, ("play_video_airdrop", "complete_video_airdrop"),                                           \
    ("ad_platform", "placement_id", "reward_type", "from", "current_material", "use_time"), false)                 \
  X(TrackUpgradeCard, ("upgrade_cards_plane_earnings", "upgrade_cards_plane_discount", "upgrade_card_offline_earnings"), \
    ("from", "card_level"), false)                                                                                 \
  X(TrackOpenQuest, ("open_quest"), ("is_complete_quest"), false)                                                  \
  X(TrackQuestComplete, ("complete_quest"), ("quest_type", "quest_required_map", "quest_id"), false)               \
  X(TrackGetQuestReward, ("get_reward_quest"),                                                                     \
    ("quest_type", "quest_required_map", "quest_id", "reward_type", "reward_gems_count", "reward_trophy_level",    \
     "use_time"),                                                                                                  \
    false)                                                                                                         \
  X(TrackOpenNewDailyQuest, ("open_dailyquests"), ("unclaimed_dailyquests_count"), false)                          \
  X(TrackGetRewardDailyQuest, ("get_reward_dailyquests"),                                                          \
    ("daily_quest_subtype", "daily_quest_id", "daily_quest_info", "reward_type"), false)                           \
  X(TrackOpenNewAchieveQuest, ("open_achievement"), ("unclaimed_achievement_count"), false)                        \
  X(TrackGetRewardAchieveQuest, ("get_reward_achievement"),                                                        \
    ("achievement_subtype", "achievement_id", "achievement_info", "reward_type"), false)                           \
  X(TrackOpenViews,                                                                                                \
    ("open_booster", "open_timewarp", "open_medal", "open_career_stats", "open_career_glory",                     \
     "open_career_settings", "show_rate_us", "show_event_begin"),                                                  \
    (), false)                                                                                                     \
  X(OpenGlobalRank, ("open_rank_global"), ("rank_placement"), false)                                               \
  X(TrackEnterMap, ("enter_map"), ("from"), false)                                                                 \
  X(TrackEventReward, ("show_event_reward", "get_reward_event"), ("event_final_rank", "reward_gems_count"), false) \
  X(TrackRateUsReward, ("get_reward_rate_us"), ("reward_gems_count"), false)                                       \
  X(TrackGDPROpen, ("show_gdpr"), (), false)                                                                       \
  X(TrackPlayInterstitial, ("play_interstitial"), ("ad_platform", "placement_id"), false)
