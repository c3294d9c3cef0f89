#pragma once

#include <string>

// The timed events whose reward was settled (paid, or refused while the
// player was ranked), kept account-wide so that no event pays twice: a
// second claim of the same event, sent before the first answer came or
// after a restart, is dropped. Holds the last KEEP ids, oldest first, as a
// JSON array under "settled_event_rewards".
class SettledEventRewards {
 public:
  static constexpr std::size_t KEEP = 50;

  static bool Contains(const std::string& eventId);
  // Saved at once; the oldest id goes once KEEP are held.
  static void Add(const std::string& eventId);
};
