#pragma once

// Decides whether this device sends the ad SDKs' own analytics events. A
// device draws once for every new percentage (from the game's one random
// generator) and keeps its decision in the preference store across launches;
// a device that never drew sends nothing. Run on every video start.
class OrvoAdInternalEventSampling {
 public:
  static constexpr const char* kPercentageKey = "orvo_ad_internal_event_percentage";
  static constexpr const char* kStateKey = "orvo_ad_internal_event_state_key";

  // Draws when the percentage differs from the stored one, then tells the
  // analytics tracker whether the events are on. Returns that decision.
  static bool Apply(int percentage);
};
