#pragma once

#include <cstddef>
#include <cstdint>

// The server mails this account has been paid, by timestamp: a saved list
// of the last 100 (account-wide), so a mail the feed sends again after it
// was paid (the backend may not have heard of it yet) is never shown, and
// never paid, twice.
class CollectedBonusFeeds {
 public:
  static constexpr std::size_t KEPT = 100;

  static bool Contains(std::int64_t timestamp);
  // Adds the mail (the oldest beyond KEPT drop out). It is written into the
  // save store, not flushed: the caller flushes it with the reward it marks.
  static void Add(std::int64_t timestamp);
};
