// The simulated store's file: any content loads (an unreadable one is moved
// aside and the store starts empty), and what loaded answers the questions
// the store asks of it at any time.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/resource/DataFolder.h"
#include "platform/store/StoreState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / "skyport-fuzz-store";
    std::filesystem::create_directories(path);
    engine::DataFolder::SetRoot(path);
    return path;
  }();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  engine::DataFolder::WriteAtomic(platform::StoreState::kFile,
                                  std::string_view(reinterpret_cast<const char*>(data), size));
  platform::StoreState state = platform::StoreState::Load();
  for (const std::int64_t now : {std::int64_t{0}, std::int64_t{1767225600000}, INT64_MAX, INT64_MIN}) {
    for (const auto& subscription : std::vector(state.subscriptions)) {
      (void)state.IsSubscribed(subscription.productId, now);
    }
  }
  for (const auto& transaction : std::vector(state.unfinished)) (void)state.Unfinished(transaction.orderId);
  return 0;
}
