/*
 * Applies a stored yes-or-no draw to the event tracker on each call, and draws again only when the
 * percentage has changed.
 */
#include "ads/OrvoAdInternalEventSampling.h"

#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "online/QoEventTracker.h"

bool OrvoAdInternalEventSampling::Apply(int percentage) {
  engine::PrefStore& prefs = engine::Prefs::Instance();
  int state = prefs.GetInt(kStateKey, 0);
  if (percentage != prefs.GetInt(kPercentageKey, 0)) {
    prefs.SetInt(kPercentageKey, percentage);
    const int draw = engine::Random::Range(0, 100);
    // With a percentage of 30, a draw of 12 stores 1 and a draw of 75 stores -1.
    state = draw > percentage ? -1 : 1;
    prefs.SetInt(kStateKey, state);
  }
  const bool enabled = state > 0;
  QoEventSystem::QoEventTracker::Instance().SetAdInternalEventEnable(enabled);
  return enabled;
}
