/*
 * Keeps the texts of the behaviour events as shared constants, so that each is spelled in one
 * place. Several groups use the same series of steps, with the placement as the last word of the
 * text. Identifiers and texts do not match everywhere, so a text has to be taken from its constant
 * and not derived from the constant's name. Being inline, each string is one object shared by all
 * sources that include the header.
 */
#pragma once

#include <string>

// The names of the behaviour events, which the features hand to the
// behaviour-event catalogue (QoBehaviorEventHelper), never to the event
// facade. The values are what the analytics service has always received.
class TrackEventConst {
 public:
  // This group has no events for the start and completion of a video, unlike the four placements
  // that follow.
  static inline const std::string SHOW_PAGE_UFO = "show_page_ufo";
  static inline const std::string CLICK_AD_UFO = "click_ad_ufo";
  static inline const std::string CLICK_GEMS_UFO = "click_gems_ufo";
  // This placement has the full series of five: page, ad click, gems click, video start and video
  // completion.
  static inline const std::string SHOW_PAGE_SPEED = "show_page_speed";
  static inline const std::string CLICK_AD_SPEED = "click_ad_speed";
  static inline const std::string CLICK_GEMS_SPEED = "click_gems_speed";
  static inline const std::string PLAY_VIDEO_SPEED = "play_video_speed";
  static inline const std::string COMPLETE_VIDEO_SPEED = "complete_video_speed";
  // The text writes the placement as one word, "freeupgrade", where the identifier splits it. The
  // whole group does so, and GET_REWARD_FREE_UPGRADE as well.
  static inline const std::string SHOW_PAGE_FREE_UPGRADE = "show_page_freeupgrade";
  static inline const std::string CLICK_AD_FREE_UPGRADE = "click_ad_freeupgrade";
  static inline const std::string CLICK_GEMS_FREE_UPGRADE = "click_gems_freeupgrade";
  static inline const std::string PLAY_VIDEO_FREE_UPGRADE = "play_video_freeupgrade";
  static inline const std::string COMPLETE_VIDEO_FREE_UPGRADE = "complete_video_freeupgrade";
  static inline const std::string SHOW_PAGE_OFFLINE = "show_page_offline";
  static inline const std::string CLICK_AD_OFFLINE = "click_ad_offline";
  static inline const std::string CLICK_GEMS_OFFLINE = "click_gems_offline";
  static inline const std::string PLAY_VIDEO_OFFLINE = "play_video_offline";
  static inline const std::string COMPLETE_VIDEO_OFFLINE = "complete_video_offline";
  static inline const std::string SHOW_PAGE_SPIN = "show_page_spin";
  static inline const std::string CLICK_AD_SPIN = "click_ad_spin";
  static inline const std::string CLICK_GEMS_SPIN = "click_gems_spin";
  static inline const std::string PLAY_VIDEO_SPIN = "play_video_spin";
  static inline const std::string COMPLETE_VIDEO_SPIN = "complete_video_spin";
  static inline const std::string OPEN_PLANE_SHOP = "open_plane_shop";
  static inline const std::string OPEN_EQUIPMENT_SHOP = "open_equipment_shop";
  static inline const std::string OBTAIN_GEMS = "obtain_gems";
  static inline const std::string REDUCE_GEMS = "reduce_gems";
  static inline const std::string BUY_EQUIPMENT_AIRLINE = "buy_equipment_airline";
  static inline const std::string BUY_EQUIPMENT_DISCOUNT = "buy_equipment_discount";
  static inline const std::string OPEN_CAREER_STATS = "open_career_stats";
  static inline const std::string OPEN_CAREER_GLORY = "open_career_glory";
  static inline const std::string OPEN_CAREER_SETTINGS = "open_career_settings";
  static inline const std::string OPEN_MEDAL = "open_medal";
  // The text ends in "timewarp", unlike the identifier, so a search through received events needs
  // the text's spelling.
  static inline const std::string OPEN_TIME_WRAP = "open_timewarp";
  static inline const std::string OPEN_BOOSTER = "open_booster";
  static inline const std::string SHOW_RATE_US = "show_rate_us";
  static inline const std::string SHOW_EVENT_BEGIN = "show_event_begin";
  static inline const std::string SHOW_EVENT_REWARD = "show_event_reward";
  // The text puts "reward" before "event", in line with the other "get_reward_" texts below; the
  // identifier has the two words the other way round.
  static inline const std::string GET_EVENT_REWARD = "get_reward_event";
  static inline const std::string GET_REWARD_RATE_US = "get_reward_rate_us";
  static inline const std::string GET_REWARD_UFO = "get_reward_ufo";
  // The placement is one word here too, "freeplane", and it has no page, click or video events in
  // this list.
  static inline const std::string GET_REWARD_FREE_PLANE = "get_reward_freeplane";
  static inline const std::string GET_REWARD_SPEED = "get_reward_speed";
  static inline const std::string GET_REWARD_FREE_UPGRADE = "get_reward_freeupgrade";
  static inline const std::string GET_REWARD_OFFLINE = "get_reward_offline";
  static inline const std::string GET_REWARD_SPIN = "get_reward_spin";
  static inline const std::string GET_REWARD_QUEST = "get_reward_quest";
  static inline const std::string SUCCESS_BUY_GEMS = "success_buy_gems";
  // The text has "limitedoffer" as one word with a single t before the e, so it differs from the
  // identifier in two ways.
  static inline const std::string SUCCESS_BUY_LIMITTED_OFFER = "success_buy_limitedoffer";
  static inline const std::string SHOW_REMOVE_ADS = "show_remove_ads";
  static inline const std::string CLICK_REMOVE_ADS = "click_remove_ads";
  static inline const std::string SUCCESS_BUY_REMOVE_ADS = "success_buy_remove_ads";
};
