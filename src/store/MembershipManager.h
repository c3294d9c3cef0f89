#pragma once

#include "foundation/Singleton.h"

// The rules of the membership offer.
class MembershipManager : public Singleton<MembershipManager> {
 public:
  static constexpr int kEntryPlaneLevel = 7;

  // Offered only while subscriptions are open for the player's group; then
  // to a VIP, or once the main board's top plane level is above 7.
  bool ShowMemberEnterBtn() const;

  // Set by the splash window when it closes; the first-launch offer opens
  // only while it is still false.
  bool CloseSplashView = false;
  // The remote switch "first_launch_game_show_vip_group" listed the player's
  // group: the membership offer opens at the first launch.
  bool FirstToOpenMembershipView = false;
  // Whether the player falls under the new membership rule (subscriptions by
  // user group); copied from the saved flag when the manager is made.
  bool UseNewMembershipRule = false;

  // The daily check at the store start: a new UTC day resets the daily
  // playable-ad counters and the day's offer record.
  void CheckMembershipVidew();

 private:
  friend class foundation::BasicSingleton<MembershipManager, foundation::GameSingletonFamily>;
  MembershipManager();
};
