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

void AppsFlyerLogger::TrackGuideEvent(const std::string& eventName) { TrackEvent(eventName, "guide", "1"); }

const std::deque<LoggedEvent>& AppsFlyerLogger::Tracked() { return Journal().Entries(); }
