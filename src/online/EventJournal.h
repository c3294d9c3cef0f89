#pragma once

#include <cstddef>
#include <deque>

#include "online/LoggedEvent.h"

// The most recent analytics events kept in memory, the oldest dropped first
// once the journal is full.
class EventJournal {
 public:
  static constexpr std::size_t kCapacity = 256;

  void Add(LoggedEvent event) {
    entries.push_back(std::move(event));
    while (entries.size() > kCapacity) entries.pop_front();
  }
  const std::deque<LoggedEvent>& Entries() const { return entries; }

 private:
  std::deque<LoggedEvent> entries;
};
