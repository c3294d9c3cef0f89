#pragma once

// The per-scene save keys: one row per property of NativeDataManager,
// X(Property, key, kind, default, flush), where kind is Bool, Int, Long, Text,
// Json or Decimal (see SaveValueKinds.h) and flush is Throttled (the store's 20 s throttle) or
// Forced (flush to disk at once after the write). Each key is stored under the
// scene or event prefix of the board on screen. The keys are what earlier
// installations wrote, byte for byte, misspellings included; never change one.
#define NATIVE_DATA_KEYS(X) \
  X(UserOwnedPlaneDic, "user_owned_plane_dic", Json, "", Throttled) \
  X(BoughtPlaneDic, "bought_plane_dic", Json, "", Forced) \
  X(UserLevel, "user_level", Int, 1, Throttled) \
  X(CurrentUserMoney, "current_user_money", Json, "", Throttled) \
  X(TotalUserMoney, "total_user_money_since_v130", Json, "", Throttled) \
  X(CurrentUserExp, "current_user_exp", Decimal, "", Throttled) \
  X(MaxPlaneLevelEverShow, "max_plane_level_ever_show", Int, 1, Throttled) \
  X(MaxMergeTime, "max_merge_count", Int, 0, Throttled) \
  X(UserOwnedBadgeDic, "user_owned_badge_dic", Json, "", Throttled) \
  X(FreePlaneLevel, "free_plane_level", Int, -1, Throttled) \
  X(CurrentFreeBonus, "current_free_bonus", Json, "", Throttled) \
  X(WaitToPresentPlane, "wait_to_present_box", Json, "", Throttled) \
  X(SpeedUpModel, "new_speed_up_model", Json, "", Throttled) \
  X(SpeedUpRewardList, "speed_up_reward_list", Json, "", Throttled) \
  X(LastRewardSpeedUpTime, "last_speed_up_reward", Decimal, "0", Throttled) \
  X(UserLeaveGameTime, "user_leave_game_time", Decimal, "", Throttled) \
  X(LastShowFreePlaneTime, "last_show_free_plane_time", Decimal, "0", Throttled) \
  X(LastShowFreeUpgradeTime, "last_show_free_upgrade_time", Decimal, "0", Throttled) \
  X(EarnedFreeUpgradeTimes, "earned_free_upgrade_times", Int, 0, Throttled) \
  X(LastFreeSpinRewardTime, "last_free_spin_reward", Decimal, "0", Throttled) \
  X(TodayFreeSpinTimes, "today_free_spin_times", Int, 3, Throttled) \
  X(SpinFrequency, "spin_freequency", Int, 0, Throttled) \
  X(SpinRewardList, "spin_reward_list", Json, "", Throttled) \
  X(AirdropSaveModelListStr, "air_drop_save_model_list", Json, "", Throttled) \
  X(CurCanBuyTrackEquipLevel, "cur_can_buy_track_equip_level", Int, 1, Throttled) \
  X(CurCanBuyPlaneEquipLevel, "cur_can_buy_plane_equip_level", Int, 1, Throttled) \
  X(CurCanBuyOfflineBoosterLevel, "cur_can_buy_offline_booster_level", Int, 1, Throttled) \
  X(CurCanBuySpeedBoosterLevel, "cur_can_buy_speed_booster_level", Int, 1, Throttled) \
  X(CurCanBuyExchangeBoosterLevel, "cur_can_buy_exchange_rate_booster_level", Int, 1, Throttled) \
  X(PropCardDic, "prop_card_dic", Json, "", Throttled) \
  X(UserOwnedEventStar, "user_owned_event_star_num", Json, "", Throttled) \
  X(UserOwnedStar, "user_owned_plane_num", Int, 0, Throttled) \
  X(MedalCount, "medal_count", Int, 0, Throttled) \
  X(MSOnGoingAchieveTaskItemStr, "ms_on_going_task_item", Json, "", Throttled) \
  X(MSOnGoingDailyTaskItemStr, "ms_on_going_daily_task_item", Json, "", Throttled) \
  X(MSLastDailyTasksSaveTime, "ms_last_daily_tasks_init_time", Long, 0, Throttled) \
  X(MSDailyTaskGetPlaneCompleteCondition, "ms_daily_task_get_plane_complete_condition", Text, "", Throttled) \
  X(EnterLeaderBoardTimes, "new_enter_leaderboard_times", Int, 0, Throttled) \
  X(IsFirstBuyDiamond, "is_first_buy_diamond", Bool, true, Throttled) \
  X(LastBuyLimitedOfferTime, "last_buy_limited_offer_time", Decimal, "", Forced) \
  X(LastShowLimitedOfferTime, "last_show_limited_offer_time", Decimal, "", Throttled) \
  X(NextShowLimitedOfferId, "next_show_limited_offer_id", Text, "", Forced) \
  X(IsShowLimitOffer, "is_show_limited_offer", Bool, false, Forced) \
  X(LastReportMergeTimes, "last_report_merge_count", Int, 0, Throttled)
