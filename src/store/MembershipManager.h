#pragma once

#include "foundation/Singleton.h"
#include "store/DailyEnterModel.h"

// The rules of the membership offer: whether the membership window opens by
// itself (once a UTC day for a non-VIP from user level 4, or at the very
// first launch under the new rule) and whether the apron shows its VIP entry.
class MembershipManager : public Singleton<MembershipManager> {
 public:
  // The highest main-board plane level from which the VIP entry shows.
  static constexpr int LEVEL_SHOW_MEMBERSHIP = 8;
  // First-install versions below these always see the VIP entry; the
  // desktop plays the Android phone, so only the second one is read.
  static constexpr const char* MEMBER_ENTER_BTN_IOS_VERSION = "1.36";
  static constexpr const char* MEMBER_ENTER_BTN_AN_VERSION = "1.6.9";
  static constexpr const char* SUPER_VIP_PRICE = "$7.99";
  static constexpr const char* NORMAL_VIP_PRICE = "$4.99";
  static constexpr const char* AN_SURPER_MEMBERSHIP_ID = "com.tarrow.sub.7.99";
  // The automatic offer needs this user level.
  static constexpr int kAutoOfferUserLevel = 4;

  // Subscriptions are open for the group: the apron's entry shows in order
  // (the super-VIP rule, VIP, an old first install, plane level 8).
  bool ShowMemberEnterBtn() const;

  // The store is ready to sell the membership and subscriptions are open for
  // the player's group.
  bool VipHasInited() const;

  // Set by the splash window when it closes; the first-launch offer opens
  // only while it is still false.
  bool CloseSplashView = false;
  // The remote switch "first_launch_game_show_vip_group" listed the player's
  // group: the membership offer opens at the first launch.
  bool FirstToOpenMembershipView = false;
  // Whether the player falls under the new membership rule (subscriptions by
  // user group); copied from the saved flag when the manager is made.
  bool UseNewMembershipRule = false;

  // The daily check at the store start ("now" the corrected clock): the
  // first check ever stamps the day and may open the first-launch offer; a
  // new UTC day resets the daily playable-ad counters; the offer opens once
  // a day for a non-VIP of user level 4 or more. The record is saved in
  // every case.
  void CheckMembershipVidew();
  // Opens the membership window from the automatic check and marks the day.
  void ShowMembershipView();

  const DailyEnterModel& DailyRecord() const { return dailyEnterModel; }

 private:
  friend class foundation::BasicSingleton<MembershipManager, foundation::GameSingletonFamily>;
  // The first-launch offer: opens the window and saves the marked day.
  void OpenFirstLaunchOffer();
  MembershipManager();

  DailyEnterModel dailyEnterModel;
};
