#include "online/AppsFlyerLogger.h"

#include "online/EventJournal.h"

namespace {

EventJournal& Journal() {
  static EventJournal journal;
  return journal;
}

}  // namespace

void AppsFlyerLogger::TrackLevelEvent(int /*level*/) {}
void AppsFlyerLogger::TrackLaunchEvent() {}
void AppsFlyerLogger::TrackRevenueEvent() {}

void AppsFlyerLogger::TrackEvent(const std::string& eventName, const std::string& key, const std::string& value) {
  Journal().Add({eventName, key, value});
}

const std::deque<LoggedEvent>& AppsFlyerLogger::Tracked() { return Journal().Entries(); }
