#pragma once

// The account-wide save keys: one row per property of CommonDataManager,
// X(Property, key, kind, default), where kind is Bool, Int, Text, Json or
// Decimal (see SaveValueKinds.h). The keys are what earlier installations wrote, byte for
// byte, misspellings included; never change one.
//
// Properties whose reads or writes follow another rule (the derived user name,
// the first-install version, 64-bit and JSON-list values, keys built from a
// place name, the getter-only rows) are written out in CommonDataManager.
#define COMMON_DATA_KEYS(X) \
  X(UserID, "user_id", Text, "") \
  X(UserCountry, "user_country", Text, "") \
  X(FBHeadUrl, "facebook_head_url", Text, "") \
  X(CustomerUserID, "key_user_customer_id", Text, "") \
  X(AndroidAdvertiseID, "android_advertise_id", Text, "") \
  X(AppflyerInfo, "appflyer_info", Json, "") \
  X(AppflyerUploadPending, "key_appflyer_upload_pending", Bool, false) \
  X(SignUpFailRecord, "key_sign_up_fail_record", Bool, false) \
  X(SignUpFailReason, "key_sign_up_fail_reason", Text, "") \
  X(FbSyncServer, "key_fb_sync", Bool, false) \
  X(UserGroup, "key_user_group_name", Int, -1) \
  X(QoEventPercentNum, "qo_event_percent", Int, -1) \
  X(IapConfig, "iap_config", Json, "") \
  X(ShareContent, "key_share_content", Json, "") \
  X(FreeDiamondBonusStr, "free_diamond_bonus_str", Json, "") \
  X(DiamondHotSellIndex, "key_diamond_hot", Int, 2) \
  X(OfflineNotifyInternal, "key_offline_notify_internal", Int, 6) \
  X(PermanentEventShowLevel, "key_permenant_event_show_level", Int, 7) \
  X(PermanentEventLevelHadSaved, "key_permenant_event_level_had_saved", Bool, false) \
  X(IsNewTypeUser, "is_new_type_user", Bool, false) \
  X(IsUseNewOffline, "is_new_offline", Bool, false) \
  X(CurrencyLogEachItemCount, "currency_log_each_item_count", Int, 5) \
  X(LastKnownRemoteState, "last_known_remote_state", Text, "") \
  X(FirstEnter, "key_is_first_enter_game", Bool, true) \
  X(AbTestNewNumericalValue176, "is_use_new_numerical_value", Bool, false) \
  X(AbTestNewNumericalValue177, "adb_test_new_numerical_value_1.7.7", Bool, false) \
  X(UseNewUpgradeCardRule, "new_upgrade_card_rule", Bool, false) \
  X(UseNewMembershipRule, "new_membership_user_rule", Bool, false) \
  X(DiamondCurrentCount, "diamond_current", Int, 0) \
  X(DiamondTempGainCount, "diamond_temp_gain", Int, 0) \
  X(DiamondTotalCount, "diamond_total_acquire", Int, 0) \
  X(DiamondChangeListCache, "diamondChangeListCache", Json, "") \
  X(DiamondChangePackageCache, "diamondChangePackageCache", Json, "") \
  X(CurrencyLogCount, "currency_log_count", Int, 0) \
  X(IsResetNegativeDiamond, "key_user_is_reset_negative_diamond", Bool, false) \
  X(CurrentMusicState, "music_state", Bool, true) \
  X(CurrentSoundState, "sound_state", Bool, true) \
  X(HandheldVibrate, "handheld_vibrate", Bool, true) \
  X(HasShowGDRP, "key_show_gdrp", Bool, false) \
  X(DebugSaveModelList, "debug_save_model_list", Json, "") \
  X(IsVip, "vip_state", Bool, false) \
  X(HasBoughtSuperVip, "has_bought_high_level_vip", Bool, false) \
  X(NOAds, "has_removed_ads", Bool, false) \
  X(EverBuyIap, "key_ever_buy_iap", Bool, false) \
  X(UnHandledIapRecord, "key_unhandled_iap_record", Json, "") \
  X(UnHandledIapRecordUnreadable, "key_unhandled_iap_record_unreadable", Text, "") \
  X(GrantedStoreOrders, "granted_store_orders", Json, "") \
  X(AutoRestore, "key_auto_restore_ios1_32", Bool, false) \
  X(IsVIPUserLogged, "key_is_vip_user_logged", Bool, false) \
  X(IsUserVipStateUpdated, "key_update_vip_state_server", Bool, false) \
  X(IsVipCompensationPaid, "is_vip_compensation_paid", Bool, false) \
  X(CollectedBonusFeeds, "collected_bonus_feeds", Json, "") \
  X(DailyEnterModel, "zq_daily_enter_model", Json, "") \
  X(VipCancelShowedInMain, "main_scene_showed_vip_cancle_view", Bool, false) \
  X(VipCancelShowedInEvent, "event_scene_showed_vip_cancle_view", Bool, false) \
  X(AdViewNumber, "key_view_num", Int, 0) \
  X(WatchVideoTotal, "key_watch_video_total", Int, 0) \
  X(CurrentAppsFlyerUnits, "key_current_appsflyer_units", Int, 0) \
  X(PopAdsSaveModel, "pop_up_ads_save_model", Json, "") \
  X(UnclaimedEventReward, "timed_cur_event", Json, "") \
  X(SettledEventRewards, "settled_event_rewards", Json, "") \
  X(HasShowEventTipView, "has_show_event_tip_view", Bool, false) \
  X(HasEnterEventScene, "has_enter_event_scene", Bool, false) \
  X(ShowedEnterTimedRankView, "key_enter_timed_rank_event", Bool, false) \
  X(ShowedEnterPermanentRankView, "key_enter_permanent_rank_event", Bool, false) \
  X(HasShowRankTip, "has_show_rank_tip", Bool, false) \
  X(GuideStateDic_S, "guide_state_dic_s", Json, "") \
  X(GuideWaitingGroups, "guide_waiting_groups", Json, "") \
  X(InitGuideHadShow, "init_guide_had_show", Bool, false) \
  X(GuideHadShow, "guide_had_show", Bool, false) \
  X(GuideBoughtPlane, "guide_bought_plane", Int, 0) \
  X(GuideOpenedBox, "key_guide_opened_box", Bool, false) \
  X(IsFreeBonusGuideShowed, "is_free_bonus_guide_showed", Bool, false) \
  X(IsNewPlaneTipShow, "is_new_plane_tip_show", Bool, false) \
  X(IsFirstOpenPlaneShop, "key_is_first_open_shop", Bool, true) \
  X(IsFirstExchangeBadge, "key_is_first_exchange_badge", Bool, true) \
  X(ShowBottomView, "show_bottom_view", Bool, false) \
  X(HasShowUnlockQuestsView, "has_show_unlock_quests_view", Bool, false) \
  X(HasShowUnlockSpinView, "has_show_unlock_spin_view", Bool, false) \
  X(HasShowUnlockBoosterView, "has_show_unlock_booster_view", Bool, false) \
  X(HasShowUnlockBoostsView, "has_show_unlock_boosts_view", Bool, false) \
  X(ShowedRateUs, "rate_us_showed", Bool, false) \
  X(MaxPlaneLevelInMainScene, "max_plane_level_in_main", Int, 1) \
  X(MaxBadgeLevel, "max_badge_level", Int, 0) \
  X(PendingRewardRecords, "pending_reward_records", Text, "") \
  X(PendingRewardRecordsUnreadable, "pending_reward_records_unreadable", Text, "") \
  X(UnreadDailyQuestsMessageCount, "unread_daily_quests_msg_count", Int, 0) \
  X(MainSceneOfflineNotification, "main_scene_offline_notification", Json, "") \
  X(EventSceneOfflineNotification, "event_scene_offline_notification", Json, "") \
  X(OfflineRewardNotificationTemplateIndex, "offline_reward_notification_template_index", Int, 0) \
  X(FreeSpinNotificationTemplateIndex, "free_spin_notification_template_index", Int, 0) \
  X(TodayFreeDiamondTimes, "free_diamond_times", Int, 0) \
  X(LastFreeDiamondTime, "last_free_diamond_time", Decimal, "") \
  X(UserActivityAppTimes, "user_activity_app_times", Int, 0) \
  X(UserWatchVideoTimes, "user_watch_video_times", Int, 0) \
  X(IsResetVIPPlanePrice, "is_reset_vip_plane_price", Bool, false) \
  X(GuideVersionCode, "gudie_version_code", Text, "") \
  X(LaunchCount, "launch_cou", Int, 0) \
  X(AdConsentRefused, "ad_consent_refused", Bool, false)

// Rows that nothing in the game writes: a getter only.
#define COMMON_DATA_READ_ONLY_KEYS(X) \
  X(RandomPlaneAdsSaveModel, "random_plane_ads", Json, "")
