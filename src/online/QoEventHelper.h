#pragma once

// The set-up of the maker's analytics tracker. Until the tracker is wired in
// there is nothing to configure.
class QoEventHelper {
 public:
  static void InitQOTrack(bool ignored);
};
