#include "online/EventLogger.h"

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "engine/scene/SceneManager.h"

namespace {

TEST(EventLogger, OutsideTheMainSceneTheParameterCarriesTheScenesName) {
  engine::HeadlessHost host;
  host.runtime().Scenes().Register("MainScene", [] {});
  host.runtime().Scenes().Register("WarEventScene", [] {});
  host.Boot("MainScene");

  EventLogger::LogEventByScene("sync_time", "result", "success");
  host.runtime().Scenes().LoadSceneNow("WarEventScene");
  EventLogger::LogEventByScene("sync_time", "result", "fail");
  EventLogger::LogEventTotal("sync_time", "result", "fail");

  EXPECT_EQ(EventLogger::Logged(), (std::deque<LoggedEvent>{{"sync_time", "result", "success"},
                                                            {"sync_time", "WarEventScene_result", "fail"},
                                                            {"sync_time", "result", "fail"}}));
}

}  // namespace
