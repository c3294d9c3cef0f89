#pragma once

#include <cstdint>

// The debug switches by position in the switch list; IsDebug is the master
// switch the others depend on.
enum class DebugName : std::int32_t {
  IsDebug = 0,
  Offline_Debug_1 = 1,
  WidgetLog_Debug_2 = 2,
  Money_Debug_3 = 3,
  FreeBonus_Debug_4 = 4,
  TestAds_Debug_5 = 5,
  LogEvent_Debug_6 = 6,
  IsLadyUser_Debug_7 = 7,
  ShowServerConfig_8 = 8,
  IsDevelopmentServer_9 = 9,
  IsSkipInitGuide_10 = 10,
  isUseTestRankData_11 = 11,
  isFreeSpinTest_Debug_12 = 12,
  isLimitOfferTest_Debug_13 = 13,
  isTestMoneyUser_Debug_14 = 14,
  isTestGoodUser_Debug_15 = 15,
  PeopleLevelTest_Debug_16 = 16,
  UseChineseLanguage_17 = 17,
  UseEnglishLanguage_18 = 18,
  FreeDiamondTest_Debug_19 = 19,
};
