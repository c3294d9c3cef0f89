#include "platform/attribution/AttributionSdk.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>

#include "engine/resource/DataFolder.h"

namespace platform {
namespace {

constexpr const char* kDeviceIdFile = "attribution_device_id";

// Drawn from the system's entropy rather than the game's generator: the id
// must differ between installs even when a test or replay seeds the game,
// and drawing it must not shift the game's own random sequence.
std::string MakeDeviceId() {
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::random_device entropy;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string id = std::to_string(millis) + "-";
  for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(entropy)];
  return id;
}

bool LooksLikeDeviceId(const std::string& text) {
  const auto dash = text.find('-');
  return dash != std::string::npos && dash > 0 && text.size() == dash + 17 &&
         text.find_first_not_of("0123456789") == dash &&
         text.find_first_not_of("0123456789abcdef", dash + 1) == std::string::npos;
}

}  // namespace

std::string AttributionSdk::DeviceId() {
  // One id per data folder (each test has its own).
  static std::filesystem::path cachedFor;
  static std::string cached;
  const std::filesystem::path& root = engine::DataFolder::Root();
  if (!cached.empty() && cachedFor == root) return cached;
  cachedFor = root;
  if (auto stored = engine::DataFolder::Read(kDeviceIdFile); stored && LooksLikeDeviceId(*stored)) {
    cached = *stored;
    return cached;
  }
  cached = MakeDeviceId();
  engine::DataFolder::WriteAtomic(kDeviceIdFile, cached);
  return cached;
}

}  // namespace platform
