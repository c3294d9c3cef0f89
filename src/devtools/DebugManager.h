#pragma once

#include <array>

#include "devtools/DebugName.h"
#include "foundation/Singleton.h"

// The developer switches that redirect the backend, grant test money or
// speed up timers. Only builds with developer tools honour them: elsewhere
// every switch reads false, whatever was set or stored, so a release build
// can never be pointed at the development backend or handed free coins.
// In a developer build a switch other than the master switch reads true only
// while the master switch (IsDebug) is on too. All start off.
class DebugManager : public Singleton<DebugManager> {
 public:
  static constexpr int kSwitchCount = 20;

  // Stores the raw value of switch `index` (0 to 19; others are ignored).
  void SetConfig(int index, bool value);

  bool IsDebug() const;
  void SetIsDebug(bool value) { SetConfig(static_cast<int>(DebugName::IsDebug), value); }

  // Switch n under the master switch.
  bool IsOn(DebugName name) const;

  bool IsDevelopmentServer() const { return IsOn(DebugName::IsDevelopmentServer_9); }
  bool MoneyDebug() const { return IsOn(DebugName::Money_Debug_3); }
  bool UserLevelDebug() const { return IsOn(DebugName::PeopleLevelTest_Debug_16); }
  // The remote configuration treats the player as a money user.
  bool IsTestMoneyUser() const { return IsOn(DebugName::isTestMoneyUser_Debug_14); }
  // The free-diamond claims refill on a new day without a synced clock.
  bool IsTestFreeDiamondDebug() const { return IsOn(DebugName::FreeDiamondTest_Debug_19); }
  // The return from an absence opens the offline earnings window at once,
  // whatever the absence.
  bool OfflineDebug() const { return IsOn(DebugName::Offline_Debug_1); }

 private:
  friend class foundation::BasicSingleton<DebugManager, foundation::GameSingletonFamily>;
  DebugManager() = default;

  std::array<bool, kSwitchCount> switches{};
};
