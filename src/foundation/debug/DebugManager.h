#pragma once

#include <string>
#include <vector>

#include "foundation/debug/DebugConfigModel.h"
#include "foundation/debug/DebugName.h"
#include "foundation/Singleton.h"

// The developer switches that redirect the backend, grant test money or
// speed up timers. The defaults ship in "Config/DebugConfigList"; the debug
// window's changes are saved as a whole list under "debug_save_model_list"
// and restored at the next start.
//
// Only builds with developer tools honour them: elsewhere every switch reads
// false, whatever was set or stored, so a release build can never be pointed
// at the development backend or handed free coins. In a developer build a
// switch other than the master switch reads true only while the master
// switch (IsDebug) is on too. A switch is named by its position in the list.
class DebugManager : public Singleton<DebugManager> {
 public:
  static constexpr int kSwitchCount = 20;
  static constexpr const char* kAssetPath = "Config/DebugConfigList";

  // Stores the raw value of switch `index` and saves the whole list; indexes
  // outside the list are ignored.
  void SetConfig(int index, bool value);
  // Every switch off, one save per switch.
  void ClearDebugData();

  // The raw stored value of switch `index` (false outside the list), what
  // the debug window's toggles negate.
  bool StoredValue(int index) const;

  bool IsDebug() const;
  void SetIsDebug(bool value) { SetConfig(static_cast<int>(DebugName::IsDebug), value); }

  // Switch n under the master switch.
  bool IsOn(DebugName name) const;

#define DEBUG_SWITCH(Property, Name)                          \
  bool Property() const { return IsOn(DebugName::Name); }    \
  void Set##Property(bool value) { SetConfig(static_cast<int>(DebugName::Name), value); }
  DEBUG_SWITCH(OfflineDebug, Offline_Debug_1)
  DEBUG_SWITCH(WidgetLogDebug, WidgetLog_Debug_2)
  DEBUG_SWITCH(MoneyDebug, Money_Debug_3)
  DEBUG_SWITCH(FreeBonusDebug, FreeBonus_Debug_4)
  DEBUG_SWITCH(TestAdsDebug, TestAds_Debug_5)
  DEBUG_SWITCH(LogEventDebug, LogEvent_Debug_6)
  DEBUG_SWITCH(IsLadyUser, IsLadyUser_Debug_7)
  DEBUG_SWITCH(ShowServerConfig, ShowServerConfig_8)
  DEBUG_SWITCH(IsDevelopmentServer, IsDevelopmentServer_9)
  DEBUG_SWITCH(IsSkipInitGuideView, IsSkipInitGuide_10)
  DEBUG_SWITCH(IsUseTestRankData, isUseTestRankData_11)
  DEBUG_SWITCH(IsFreeSpinDebug, isFreeSpinTest_Debug_12)
  DEBUG_SWITCH(IsLimitOfferDebug, isLimitOfferTest_Debug_13)
  // The remote configuration treats the player as a money user.
  DEBUG_SWITCH(IsTestMoneyUser, isTestMoneyUser_Debug_14)
  DEBUG_SWITCH(IsTestGoodUser, isTestGoodUser_Debug_15)
  DEBUG_SWITCH(UserLevelDebug, PeopleLevelTest_Debug_16)
  DEBUG_SWITCH(IsTestChineseLan, UseChineseLanguage_17)
  DEBUG_SWITCH(IsTestEnglishLan, UseEnglishLanguage_18)
  // The free-diamond claims refill on a new day without a synced clock.
  DEBUG_SWITCH(IsTestFreeDiamondDebug, FreeDiamondTest_Debug_19)
#undef DEBUG_SWITCH

 private:
  friend class foundation::BasicSingleton<DebugManager, foundation::GameSingletonFamily>;
  DebugManager();

  // The shipped defaults, as loaded.
  DebugConfigList debugModelList;
  // The list in use: the defaults, or the saved list when it matches them.
  std::vector<DebugConfigModel> debugConfigList;
};
