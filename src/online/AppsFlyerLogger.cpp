#include "online/AppsFlyerLogger.h"

void AppsFlyerLogger::TrackLevelEvent(int /*level*/) {}
void AppsFlyerLogger::TrackLaunchEvent() {}
void AppsFlyerLogger::TrackRevenueEvent() {}
