#pragma once

// Holds the save store's flushes for the life of the scope (see
// CustomPlayerPrefs::BeginFlushHold): what the scope writes reaches the disk
// in one flush when the outermost hold ends.
class SaveFlushHold {
 public:
  SaveFlushHold();
  ~SaveFlushHold();
  SaveFlushHold(const SaveFlushHold&) = delete;
  SaveFlushHold& operator=(const SaveFlushHold&) = delete;
};
