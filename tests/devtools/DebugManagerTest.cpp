/*
 * Checks that a debug switch reads as on only while the master switch is on in a developer build,
 * and that out-of-range indexes change nothing.
 */
#include "devtools/DebugManager.h"

#include <gtest/gtest.h>

#include "engine/host/Application.h"

namespace {

TEST(DebugManager, SwitchesNeedTheMasterSwitchAndADeveloperBuild) {
  DebugManager& debug = DebugManager::Instance();
  debug.SetConfig(static_cast<int>(DebugName::Money_Debug_3), true);
  EXPECT_FALSE(debug.MoneyDebug());

  debug.SetIsDebug(true);

  const bool developerBuild = engine::Application::DevToolsEnabled();
  EXPECT_EQ(debug.IsDebug(), developerBuild);
  EXPECT_EQ(debug.MoneyDebug(), developerBuild);
  EXPECT_FALSE(debug.UserLevelDebug());
  EXPECT_FALSE(debug.IsDevelopmentServer());
}

TEST(DebugManager, IndexesOutsideTheListAreIgnored) {
  DebugManager& debug = DebugManager::Instance();
  // The two nearest indexes outside the range, which runs from 0 to kSwitchCount - 1.
  debug.SetConfig(-1, true);
  debug.SetConfig(DebugManager::kSwitchCount, true);
  EXPECT_FALSE(debug.IsDebug());
}

}  // namespace
