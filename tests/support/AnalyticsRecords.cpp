/*
 * Turns what the statistics and attribution SDKs received into one common record type, so tests
 * can compare both in the same way, and starts the event facade with a small test configuration.
 */
#include "support/AnalyticsRecords.h"

#include <filesystem>
#include <fstream>

#include "engine/resource/Resources.h"
#include "online/EventLogger.h"
#include "platform/analytics/StatisticsSdk.h"
#include "platform/attribution/AttributionSdk.h"

namespace testing_support {
namespace {

// Works for both SDKs' attribute lists, as long as they hold pairs. Only the first pair is kept;
// an event without attributes keeps blank fields.
template <typename Attributes>
LoggedEvent AsLogged(const std::string& name, const Attributes& attributes) {
  LoggedEvent logged{name, "", ""};
  if (!attributes.empty()) {
    logged.parameterName = attributes.front().first;
    logged.parameterValue = attributes.front().second;
  }
  return logged;
}

}  // namespace

std::deque<LoggedEvent> StatisticsEvents() {
  std::deque<LoggedEvent> events;
  for (const auto& event : platform::StatisticsSdk::Events()) events.push_back(AsLogged(event.name, event.attributes));
  return events;
}

std::deque<LoggedEvent> AttributionEvents() {
  std::deque<LoggedEvent> events;
  for (const auto& event : platform::AttributionSdk::Received().richEvents) {
    events.push_back(AsLogged(event.name, event.values));
  }
  return events;
}

void StartEventLoggerWithTestConfig() {
  const std::filesystem::path config = engine::Resources::Root() / "Config";
  std::filesystem::create_directories(config);
  // Appends, so text already in the file stays. The temporary stream closes at the end of the
  // statement, so the file is complete before Init runs.
  std::ofstream(config / "app_config.ini", std::ios::app)
      << "[app_config]\numengid = u\nplatform = desktop\nClientName = skyport_test\nAppsFlyer = a\n"
         "name = Skyport\npackagename = test.skyport\n";
  EventLogger::Init("Group_0");
}

}  // namespace testing_support
