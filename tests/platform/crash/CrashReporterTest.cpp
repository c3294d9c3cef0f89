/*
 * Feeds the crash reporter through the engine's log and reads back its static list of reports,
 * then follows a session from the start-up components to the host's quit.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "platform/crash/CrashReporter.h"
#include "platform/crash/CrashReporterInit.h"
#include "platform/crash/CrashReporterSession.h"

namespace {

using platform::CrashReporter;

TEST(CrashReporter, KeepsOnlyExceptionsOnceStarted) {
  engine::LogCapture quiet;
  engine::Log::Exception("before the start", "stack");
  CrashReporter::Start();
  // A second start must not subscribe again, or "boom" would be reported twice.
  CrashReporter::Start();
  engine::Log::Error("an error is no crash");
  engine::Log::Exception("boom", "frame 1");

  ASSERT_EQ(CrashReporter::Reports().size(), 1u);
  EXPECT_EQ(CrashReporter::Reports()[0].message, "boom");
  EXPECT_EQ(CrashReporter::Reports()[0].stack, "frame 1");
}

TEST(CrashReporter, DropsTheOldestReportsBeyondTheLimit) {
  engine::LogCapture quiet;
  CrashReporter::Start();
  // Three more than the limit are logged, numbered from 0, so crashes 0, 1 and 2 are dropped and
  // "crash 3" is the oldest left.
  for (std::size_t i = 0; i < CrashReporter::kMaxReports + 3; ++i) {
    engine::Log::Exception("crash " + std::to_string(i), "");
  }

  ASSERT_EQ(CrashReporter::Reports().size(), CrashReporter::kMaxReports);
  EXPECT_EQ(CrashReporter::Reports().front().message, "crash 3");
}

TEST(CrashReporter, StartUpObjectsStartTheReporterAndAnOrderlyQuitClosesTheSession) {
  engine::HeadlessHost host;
  auto* first = engine::GameObject::Create(platform::CrashReporterInit::kObjectName);
  first->AddComponent<platform::CrashReporterInit>();
  auto* second = engine::GameObject::Create(platform::CrashReporterSession::kObjectName);
  second->AddComponent<platform::CrashReporterSession>();

  EXPECT_TRUE(CrashReporter::IsStarted());
  EXPECT_TRUE(CrashReporter::InSession());
  host.Step();
  host.Quit();
  EXPECT_FALSE(CrashReporter::InSession());
  // Both start-up components ran, yet just one session may have begun.
  EXPECT_EQ(CrashReporter::SessionsBegun(), 1);
}

}  // namespace
