/*
 * Pins the text of the event names held by two classes of constants, so that an edit to a constant
 * cannot quietly rename an event. Both tests work alike: a local table pairs constants with
 * literals typed out by hand, a size check guards the table, and a loop compares the pairs.
 * Nothing is sent and no state is shared, so the tests can run in any order. A listed constant
 * that is renamed or removed in its header stops the build here, while an added one goes unnoticed
 * until it gets a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "online/EventConst.h"
#include "online/TrackEventConst.h"

namespace {

using Names = std::vector<std::pair<std::string, std::string>>;

// Each constant against the event name the analytics services know, in
// declaration order; a changed letter shows as its own failure.
TEST(EventConst, EveryConstantHoldsItsEventName) {
  // The literal, not the identifier, decides what is right, and the two often differ.
  // CLICK_SPEED_UP holds "click_speedup", OPEN_UPGRADE_PAGE holds "open_card_page" and
  // SHOW_OFFLINE_GOOD holds "show_offine_good", each expected letter for letter. LOSE_FUNNEL and
  // NEW_LOSE_FUNNEL share the value "new_lose_funnel", so values are not unique and the table
  // could not become a map keyed by them; NEWEST_LOSE_FUNNEL is a separate name. The two daily
  // names at the end finish with an underscore that belongs to the value, so trimming it would
  // fail the test.
  const Names names{
    {EventConst::WATCH_VIDEO, "watch_video"}, {EventConst::SHOW_OFFLINE_PAGE, "show_offline_page"},
    {EventConst::CLICK_SPEED_UP, "click_speedup"}, {EventConst::TRY_SHOW_FREEUPGRADE, "try_show_freeupgrade"},
    {EventConst::PLANE_LEVEL, "plane_level"}, {EventConst::TRY_SHOW_UFO, "try_show_ufo"},
    {EventConst::SHOW_FREE_BONUS, "show_freebonus"}, {EventConst::WATCH_VIDEO_FREEBONUS, "watch_video_freebonus"},
    {EventConst::WATCH_INTERSTITIAL, "watch_interstitial"}, {EventConst::VIDEO_IMPRESSION, "video_impression"},
    {EventConst::OPEN_PLANE_SHOP, "open_plane_shop"}, {EventConst::SHOW_GEMS_SHOP, "show_gems_shop"},
    {EventConst::CLICK_GEMS_ID, "click_gems_id"}, {EventConst::BUY_GEMS_ID, "buy_gems_id"},
    {EventConst::USE_GEMS_FOR, "use_gems_for"}, {EventConst::SHOW_EXCHANGE_PAGE, "show_exchange_page"},
    {EventConst::CLICK_LEADERBOARD_ENTER, "click_leaderboard_enter"}, {EventConst::CLAIM_REWARD, "claim_reward"},
    {EventConst::LOGIN_FACEBOOK, "login_facebook"}, {EventConst::BUY_SUB_FROM, "buy_sub_from"},
    {EventConst::SHOW_SUB_FROM, "show_sub_from"}, {EventConst::SHOW_SUB_INSTALL, "show_sub_install"},
    {EventConst::CLICK_SUB_FROM, "click_sub_from"}, {EventConst::CLICK_SUB_INSTALL, "click_sub_install"},
    {EventConst::CLICK_SHARE, "click_share"}, {EventConst::RESULT_SHARE, "result_share"},
    {EventConst::SHOW_UNLOCK_SHARE, "show_unlock_share"},
    {EventConst::ENTER_LEADERBOADE_FUNNEL, "enter_leaderboard_funnel"},
    {EventConst::ENDTIME_LEADERBOARD, "endtime_leaderboard"}, {EventConst::FIRST_IAP_LEVEL, "first_iap_level"},
    {EventConst::LOSE_FUNNEL, "new_lose_funnel"}, {EventConst::SHOW_REWARDRATE, "show_rewardrate"},
    {EventConst::GO_OFFLINE_PAGES, "go_offline_pages"}, {EventConst::DOUBLE_CLICK_EXIT, "double_click_exit"},
    {EventConst::SHOW_LEADERBOARD_END, "show_leaderboard_end"}, {EventConst::GET_COMPENSATION, "get_compensation"},
    {EventConst::USER_GROUP, "user_group"}, {EventConst::REWARD_DIAMOND_NUMBER, "reward_diamond_number"},
    {EventConst::BUY_SPACEITEM_PLANE, "buyspaceitem_plane"}, {EventConst::BUY_WARITEM_PLANE, "buywaritem_plane"},
    {EventConst::BUY_SPACE_ITEM, "buy_spaceitem"}, {EventConst::BUY_WAR_ITEM, "buy_waritem"},
    {EventConst::SHOW_SPACE, "show_space"}, {EventConst::SHOW_WAR, "show_war"},
    {EventConst::DIAMOND_NEGATIVE, "diamond_negative"},
    {EventConst::ENTER_SPACE_LEADERBOARD, "enter_space_leaderboard"},
    {EventConst::ENTER_WAR_LEADERBOARD, "enter_war_leaderboard"},
    {EventConst::ENTER_REVO_LEADERBOARD, "enter_revolution_leaderboard"},
    {EventConst::ENTER_PERMANENT_LEADERBOARD, "enter_permanent_leaderboard"},
    {EventConst::VIP_PLAYER_NUMBER, "vip_player_number"}, {EventConst::BADGE_COMPENSATION, "badge_compensation"},
    {EventConst::SUB_COMPENSATION, "sub_compensation"}, {EventConst::UPDATEUSER_OPEN_SHOP, "updateuser_open_shop"},
    {EventConst::UPDATEUSER_WATCH_VIDEO, "updateuser_watch_video"},
    {EventConst::UPDATEUSER_MERGE, "updateuser_merge"}, {EventConst::SHOW_EVENT_TOTAL, "show_event_total"},
    {EventConst::CLICK_TAG, "click_tag"}, {EventConst::BUY_SKIPTIME_BUFF, "buy_skiptime_buff"},
    {EventConst::BUY_BUFF_LEVEL, "buy_buff_level"}, {EventConst::CLICK_ACHIEVEMENT_FROM, "click_achievement_from"},
    {EventConst::SHOW_SKIPTIME_PAGE, "show_skiptime_page"},
    {EventConst::BUY_EQUIPMENT_LEVEL, "buy_equipment_level"}, {EventConst::BUY_EQUIPMENT, "buy_equipment"},
    {EventConst::END_EVERYDAY_PROP, "end_everyday_prop"},
    {EventConst::REWARD_EVERYDAY_PROP, "reward_everyday_prop"},
    {EventConst::COMPLETE_ACHIEVEMENT, "complete_achievement"},
    {EventConst::SHOW_ACHIEVEMENT_PAGE, "show_achievement_page"},
    {EventConst::ACHIEVEMENT_REWARD, "achievement_reward"},
    {EventConst::FIRST_OPEN_SHOP_LEVEL, "first_open_shop_level"}, {EventConst::SYNC_TIME, "sync_time"},
    {EventConst::FIRST_EXBADGE_LEVEL, "first_exbadge_level"}, {EventConst::BUY_SUB_SUCCESS, "buy_sub_success"},
    {EventConst::NEW_LOSE_FUNNEL, "new_lose_funnel"}, {EventConst::SHOW_LIMITED_PACK, "show_limited_pack"},
    {EventConst::BUY_LIMITED_PACK, "buy_limited_pack"}, {EventConst::CLICK_LIMITED_PACK, "click_limited_pack"},
    {EventConst::VIP_SIGN_IN, "vip_sign_in"}, {EventConst::USE_SPIN, "use_spin"},
    {EventConst::REWARD_SPIN, "reward_spin"}, {EventConst::IAP_FAIL_REASON, "iap_fail_reason"},
    {EventConst::MONEY_USER_SHOW_NATIVE_ADS, "money_show_native"},
    {EventConst::GOOD_USER_SHOW_NATIVE_ADS, "good_show_native"},
    {EventConst::MONEY_USER_CLICK_NATIVE_ADS, "money_click_native"},
    {EventConst::GOOD_USER_CLICK_NATIVE_ADS, "good_click_native"}, {EventConst::DROP_NATIVE_BOX, "drop_native_box"},
    {EventConst::SHOW_NO_ADS, "show_no_ads"}, {EventConst::CLICK_NO_ADS, "click_no_ads"},
    {EventConst::BUY_NO_ADS, "buy_no_ads"}, {EventConst::FREEBONUS_EXCEPTION, "freebonus_exception"},
    {EventConst::DIAMOND_NAGETIVE_USER, "diamond_nagetive_user"},
    {EventConst::LOCAL_DIAMOND_ERROR, "local_diamond_error"},
    {EventConst::MONOSINGLETON_DOUBLE, "monosingleton_double"}, {EventConst::SHOW_SPACE_TOTAL, "show_space_total"},
    {EventConst::SHOW_WAR_TOTAL, "show_war_total"}, {EventConst::SHOW_REVO_TOTAL, "show_revolution_total"},
    {EventConst::UNLOCK_BOOSTER_USER, "unlock_booster_user"}, {EventConst::OPEN_BOOSTER_PAGE, "open_booster_page"},
    {EventConst::EXCHANGE_BOOSTER, "exchange_booster"}, {EventConst::WATCH_VIDEO_GOOD, "watch_video_good"},
    {EventConst::WATCH_VIDEO_MONEY, "watch_video_money"}, {EventConst::SHOW_OFFLINE_GOOD, "show_offine_good"},
    {EventConst::SHOW_OFFLINE_MONEY, "show_offine_money"}, {EventConst::SHOW_SPEEDUP_MONEY, "show_speedup_money"},
    {EventConst::SHOW_SPEEDUP_GOOD, "show_speedup_good"},
    {EventConst::SHOW_FREEUPGRADE_GOOD, "show_freeupgrade_good"},
    {EventConst::SHOW_FREEUPGRADE_MONEY, "show_freeupgrade_money"},
    {EventConst::SHOW_SPIN_MONEY, "show_spin_money"}, {EventConst::SHOW_SPIN_GOOD, "show_spin_good"},
    {EventConst::SHOW_FREEBONUS_GOOD, "show_freebonus_good"},
    {EventConst::SHOW_FREEBONUS_MONEY, "show_freebonus_money"},
    {EventConst::SIGN_UP_FAIL_REASON, "sign_up_fail_reason"},
    {EventConst::VIP_END_LOSE_PLANE, "vip_end_lose_plane"},
    {EventConst::KEY_DIAMOND_NEGATIVE, "key_diamond_negative"}, {EventConst::WATCH_VIDEO_GEMS, "watch_video_gems"},
    {EventConst::SIGN_UP_FALI_RESULT, "sign_up_fail_result"},
    {EventConst::CLICK_SKIPTIME_BUFF, "click_skiptime_buff"},
    {EventConst::CHANGE_NAME_SUCCESS, "change_name_success"},
    {EventConst::NEWEST_LOSE_FUNNEL, "newest_lose_funnel"},
    {EventConst::CLICK_WATCH_OFFLINE, "click_watch_offline"}, {EventConst::GET_SPEEDUP_COINS, "get_speedup_coins"},
    {EventConst::OPEN_AIRDROP_PAGE, "open_airdrop_page"}, {EventConst::OPEN_UPGRADE_PAGE, "open_card_page"},
    {EventConst::OPEN_DIFFERENT_AIRDROP, "open_different_airdrop"},
    {EventConst::UPGRADE_AIRLINE_CARD, "upgrade_airline_card"},
    {EventConst::UPGRADE_DISCOUNT_CARD, "upgrade_discount_card"},
    {EventConst::UPGRADE_OFFLINE_CARD, "upgrade_offline_card"}, {EventConst::GET_AIRDROP_FROM, "get_airdrop_from"},
    {EventConst::GET_CARD_FROM, "get_card_from"}, {EventConst::GET_MATERIAL_FROM, "get_material_from"},
    {EventConst::DIALY_LAUNCH, "daily_launch_"}, {EventConst::DIALY_WATCH_VIDEO, "daily_watch_video_"},
  };
  // Counts the rows of the table, not the constants in the header. It catches a row lost in an
  // edit, which the loop below could not notice because it only visits the rows that are left.
  // Whoever adds or removes a row has to change this number too. A mismatch is fatal, so the test
  // ends here before comparing any names.
  ASSERT_EQ(names.size(), 131u);
  // EXPECT lets the loop go on after a mismatch, so one run reports all the changed names. A
  // failure prints the two texts but not the identifier, so look up the row by its expected text;
  // for "new_lose_funnel" that finds two rows, and the actual text has to tell which constant
  // changed.
  for (const auto& [constant, expected] : names) EXPECT_EQ(constant, expected);
}

// Kept apart from the test above because the two classes are separate sets that may overlap:
// OPEN_PLANE_SHOP exists in both with the value "open_plane_shop". Changing it in one class leaves
// the other as it was, and only the test of the changed class fails.
TEST(TrackEventConst, EveryConstantHoldsItsBehaviourEventName) {
  // Most rows follow a pattern of action and then place, as in "show_page_speed",
  // "click_ad_speed", "click_gems_speed", "play_video_speed" and "complete_video_speed". The ufo
  // group has no play or complete rows. A literal cannot be derived from its identifier:
  // FREE_UPGRADE is written "freeupgrade", OPEN_TIME_WRAP holds "open_timewarp", and
  // GET_EVENT_REWARD holds "get_reward_event" with its last two words swapped. Copy the value from
  // the constant's definition when adding a row, instead of lowercasing its name.
  const Names names{
    {TrackEventConst::SHOW_PAGE_UFO, "show_page_ufo"}, {TrackEventConst::CLICK_AD_UFO, "click_ad_ufo"},
    {TrackEventConst::CLICK_GEMS_UFO, "click_gems_ufo"}, {TrackEventConst::SHOW_PAGE_SPEED, "show_page_speed"},
    {TrackEventConst::CLICK_AD_SPEED, "click_ad_speed"}, {TrackEventConst::CLICK_GEMS_SPEED, "click_gems_speed"},
    {TrackEventConst::PLAY_VIDEO_SPEED, "play_video_speed"},
    {TrackEventConst::COMPLETE_VIDEO_SPEED, "complete_video_speed"},
    {TrackEventConst::SHOW_PAGE_FREE_UPGRADE, "show_page_freeupgrade"},
    {TrackEventConst::CLICK_AD_FREE_UPGRADE, "click_ad_freeupgrade"},
    {TrackEventConst::CLICK_GEMS_FREE_UPGRADE, "click_gems_freeupgrade"},
    {TrackEventConst::PLAY_VIDEO_FREE_UPGRADE, "play_video_freeupgrade"},
    {TrackEventConst::COMPLETE_VIDEO_FREE_UPGRADE, "complete_video_freeupgrade"},
    {TrackEventConst::SHOW_PAGE_OFFLINE, "show_page_offline"},
    {TrackEventConst::CLICK_AD_OFFLINE, "click_ad_offline"},
    {TrackEventConst::CLICK_GEMS_OFFLINE, "click_gems_offline"},
    {TrackEventConst::PLAY_VIDEO_OFFLINE, "play_video_offline"},
    {TrackEventConst::COMPLETE_VIDEO_OFFLINE, "complete_video_offline"},
    {TrackEventConst::SHOW_PAGE_SPIN, "show_page_spin"}, {TrackEventConst::CLICK_AD_SPIN, "click_ad_spin"},
    {TrackEventConst::CLICK_GEMS_SPIN, "click_gems_spin"}, {TrackEventConst::PLAY_VIDEO_SPIN, "play_video_spin"},
    {TrackEventConst::COMPLETE_VIDEO_SPIN, "complete_video_spin"},
    {TrackEventConst::OPEN_PLANE_SHOP, "open_plane_shop"},
    {TrackEventConst::OPEN_EQUIPMENT_SHOP, "open_equipment_shop"}, {TrackEventConst::OBTAIN_GEMS, "obtain_gems"},
    {TrackEventConst::REDUCE_GEMS, "reduce_gems"},
    {TrackEventConst::BUY_EQUIPMENT_AIRLINE, "buy_equipment_airline"},
    {TrackEventConst::BUY_EQUIPMENT_DISCOUNT, "buy_equipment_discount"},
    {TrackEventConst::OPEN_CAREER_STATS, "open_career_stats"},
    {TrackEventConst::OPEN_CAREER_GLORY, "open_career_glory"},
    {TrackEventConst::OPEN_CAREER_SETTINGS, "open_career_settings"}, {TrackEventConst::OPEN_MEDAL, "open_medal"},
    {TrackEventConst::OPEN_TIME_WRAP, "open_timewarp"}, {TrackEventConst::OPEN_BOOSTER, "open_booster"},
    {TrackEventConst::SHOW_RATE_US, "show_rate_us"}, {TrackEventConst::SHOW_EVENT_BEGIN, "show_event_begin"},
    {TrackEventConst::SHOW_EVENT_REWARD, "show_event_reward"},
    {TrackEventConst::GET_EVENT_REWARD, "get_reward_event"},
    {TrackEventConst::GET_REWARD_RATE_US, "get_reward_rate_us"},
    {TrackEventConst::GET_REWARD_UFO, "get_reward_ufo"},
    {TrackEventConst::GET_REWARD_FREE_PLANE, "get_reward_freeplane"},
    {TrackEventConst::GET_REWARD_SPEED, "get_reward_speed"},
    {TrackEventConst::GET_REWARD_FREE_UPGRADE, "get_reward_freeupgrade"},
    {TrackEventConst::GET_REWARD_OFFLINE, "get_reward_offline"},
    {TrackEventConst::GET_REWARD_SPIN, "get_reward_spin"}, {TrackEventConst::GET_REWARD_QUEST, "get_reward_quest"},
    {TrackEventConst::SUCCESS_BUY_GEMS, "success_buy_gems"},
    {TrackEventConst::SUCCESS_BUY_LIMITTED_OFFER, "success_buy_limitedoffer"},
    {TrackEventConst::SHOW_REMOVE_ADS, "show_remove_ads"}, {TrackEventConst::CLICK_REMOVE_ADS, "click_remove_ads"},
    {TrackEventConst::SUCCESS_BUY_REMOVE_ADS, "success_buy_remove_ads"},
  };
  // This table has its own count, independent of the 131 above, so moving a constant from one
  // class to the other means changing both numbers.
  ASSERT_EQ(names.size(), 52u);
  // Both sides are std::string because of the pair type, so the comparison is by characters. With
  // bare char pointers, EXPECT_EQ would compare addresses, and equal texts could fail.
  for (const auto& [constant, expected] : names) EXPECT_EQ(constant, expected);
}

}  // namespace
