#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/PrefBackend.h"
#include "support/TempDir.h"

namespace testing_support {

// A data folder whose disk a test can fill up or make read-only. Where the
// test may mount (as root), it is a small tmpfs of its own and the faults
// are real: the folder is filled with a file or remounted read-only, and
// SQLite meets them as it would on a phone. Elsewhere it is a plain folder
// and Backend() wraps the store's file in a backend whose flushes fail, as
// the real ones do, while the fault lasts.
class SmallDisk {
 public:
  enum class Fault { Full, ReadOnly };

  SmallDisk();
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool IsRealDisk() const { return mounted_; }
  const std::filesystem::path& Folder() const { return dir_.Path(); }
  std::filesystem::path StoreFile() const { return Folder() / "prefs.sqlite"; }

  // A new preference store backend over StoreFile(), as a new process
  // opens it.
  std::shared_ptr<engine::PrefBackend> Backend();

  void Break(Fault fault);
  void Mend();

 private:
  TempDir dir_;
  bool mounted_ = false;
  bool readOnly_ = false;
  std::shared_ptr<bool> broken_ = std::make_shared<bool>(false);
};

}  // namespace testing_support
