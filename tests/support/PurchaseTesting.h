#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/HeadlessHost.h"
#include "platform/store/Product.h"

namespace testing_support {

// The game's purchases in a test of the running game.
class PurchaseTesting {
 public:
  // The app dies (what was not flushed is lost, and so are the store's
  // answers on their way) and starts again over the saved data: the reward
  // ledger pays what it holds, then purchases start, with `iapConfig` saved
  // first when given.
  static void Restart(engine::HeadlessHost& host, const std::optional<std::string>& iapConfig = std::nullopt);
  // The player asks for a product and answers the purchase sheet with `button`.
  static void Buy(engine::HeadlessHost& host, const std::string& productId, const std::string& button, int frames = 6);
  // A delivered product with a receipt the store's key signed.
  static std::shared_ptr<platform::Product> Signed(const std::string& productId, platform::ProductType type,
                                                   const std::string& orderId,
                                                   const std::string& package = "com.skyportmerge.desktop");
  // The purchase configuration the stub backend hands out.
  static std::string StubIapConfig();
};

}  // namespace testing_support
