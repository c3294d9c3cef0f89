/*
 * Gives a test a preference store whose disk can be broken and mended. With a mounted tmpfs, Break
 * and Mend act on the file system itself; without one, they only flip a flag that the backends
 * from Backend share. The flag follows the fault in both cases, but only the wrapper reads it.
 */
#include "support/SmallDisk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePrefBackend.h"

namespace testing_support {
namespace {

constexpr const char* kFillerName = "filler";

// The store's file with flushes that fail while the fault lasts, logging as
// SQLite's failures do.
class FailingFlushes final : public engine::PrefBackend {
 public:
  // The flag is shared with the SmallDisk, so Break and Mend reach backends that are already open.
  FailingFlushes(const std::filesystem::path& file, std::shared_ptr<bool> broken)
      : file_(std::make_shared<engine::SqlitePrefBackend>(file)), broken_(std::move(broken)) {}

  std::unordered_map<std::string, engine::PrefValue> Load() override { return file_->Load(); }
  // A failed flush leaves the file untouched and returns false. The other calls go on to the real
  // file even while the fault lasts.
  bool Write(const engine::PrefChanges& changes) override {
    if (*broken_) {
      engine::Log::Error("Preference store " + Describe() + ": the flush failed (database or disk is full)");
      return false;
    }
    return file_->Write(changes);
  }
  std::string Describe() const override { return file_->Describe(); }
  std::optional<std::filesystem::path> MovedAside() const override { return file_->MovedAside(); }
  bool CanWrite() const override { return file_->CanWrite(); }
  std::optional<std::filesystem::path> KeepCopy(const std::string& tag) override { return file_->KeepCopy(tag); }

 private:
  std::shared_ptr<engine::SqlitePrefBackend> file_;
  std::shared_ptr<bool> broken_;
};

}  // namespace

SmallDisk::SmallDisk() {
  // A mount that fails for root as well, as it can in a container, leaves `mounted_` false and
  // leads to the same fallback.
  if (::geteuid() != 0) return;
  mounted_ = ::mount("tmpfs", Folder().c_str(), "tmpfs", 0, "size=512k") == 0;
}

SmallDisk::~SmallDisk() {
  // Runs before `dir_` is destroyed, so the folder is no longer covered by the mount when it is
  // cleaned up. Detaching works even while a store file is still open.
  if (mounted_) ::umount2(Folder().c_str(), MNT_DETACH);
}

std::shared_ptr<engine::PrefBackend> SmallDisk::Backend() {
  if (mounted_) return std::make_shared<engine::SqlitePrefBackend>(StoreFile());
  return std::make_shared<FailingFlushes>(StoreFile(), broken_);
}

void SmallDisk::Break(Fault fault) {
  *broken_ = true;
  if (!mounted_) return;
  if (fault == Fault::ReadOnly) {
    // Set only if the remount succeeded, so Mend undoes just what took effect.
    readOnly_ = ::mount(nullptr, Folder().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=512k") == 0;
    return;
  }
  // Fills every free block; the write stops where the disk does.
  std::ofstream filler(Folder() / kFillerName, std::ios::binary);
  // Flushing after each block makes the stream notice the full disk early. At 4096 bytes a block,
  // 512k is used up after at most 128 blocks.
  const std::string block(4096, 'f');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
}

void SmallDisk::Mend() {
  *broken_ = false;
  if (!mounted_) return;
  // The folder must be writable again before the filler can be removed.
  if (readOnly_) {
    ::mount(nullptr, Folder().c_str(), nullptr, MS_REMOUNT, "size=512k");
    readOnly_ = false;
  }
  // After a ReadOnly fault there may be no filler, so the result of the removal doesn't matter.
  std::error_code ignored;
  std::filesystem::remove(Folder() / kFillerName, ignored);
}

}  // namespace testing_support
