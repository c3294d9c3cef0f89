/*
 * Drives the purchase code through a simulated store. Restart rebuilds the state a fresh process
 * would find, Buy scripts one answer to the purchase sheet and then clicks the product, and Signed
 * makes a product with a receipt without going through the store at all. The preferences, the
 * store and the managers are process-wide, so what one call leaves there is met by the next.
 */
#include "support/PurchaseTesting.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/crypto/Base64.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"
#include "platform/store/SimulatedStore.h"
#include "platform/store/StoreReceipt.h"
#include "platform/store/StoreState.h"
#include "rewards/PendingRewardLedger.h"
#include "store/PurchaseDataManager.h"

namespace testing_support {

// The order matters: both kills come first so that nothing unflushed or undelivered survives, the
// old handler object goes before purchases start again, and the configuration is in place before
// InitPurchase runs. The steps at the end give queued work frames to run in.
void PurchaseTesting::Restart(engine::HeadlessHost& host, const std::optional<std::string>& iapConfig) {
  engine::Prefs::SimulateKillAndRestart();
  platform::SimulatedStore::SimulateKill();
  if (engine::GameObject* wrapper = engine::GameObject::Find("OrvoCommonPurchaseHandler")) {
    engine::DestroyImmediate(*wrapper);
  }
  if (iapConfig) CommonDataManager::Instance().SetIapConfig(*iapConfig);
  PurchaseDataManager::Instance().RestartForTesting();
  // The board's data is built before the sign-in ends: what an earlier run
  // left in the reward ledger is paid then.
  PendingRewardLedger::Instance().ForgetWrittenRecordsForTesting();
  PendingRewardLedger::Instance().PayLeftBehind();
  PurchaseDataManager::Instance().InitPurchase();
  host.Step(8);
}

void PurchaseTesting::Buy(engine::HeadlessHost& host, const std::string& productId, const std::string& button,
                          int frames) {
  // The answer is scripted before the click, so the sheet finds it waiting when the purchase opens
  // it.
  platform::SimulatedStore::Script(platform::SimulatedStore::kPurchaseSheet, {button, 2.0});
  PurchaseDataManager::Instance().OnPurchaseClicked(productId);
  host.Step(frames);
}

std::shared_ptr<platform::Product> PurchaseTesting::Signed(const std::string& productId, platform::ProductType type,
                                                           const std::string& orderId, const std::string& package) {
  platform::StoreTransaction transaction{productId, type, orderId, "token", 1, false, 0};
  auto product = std::make_shared<platform::Product>();
  product->definition = {productId, type};
  product->metadata = {0.99, "$0.99", "30 Diamonds", "USD"};
  product->availableToPurchase = true;
  const engine::Bytes seed =
      engine::Base64::Decode(*engine::Resources::LoadText(platform::SimulatedStore::kSigningKeyAsset));
  // The receipt covers the same transaction whose order id becomes the product's transactionID
  // below, so the two agree. Another `package` gives a receipt that is signed with the same key
  // but names a different app.
  product->receipt = platform::StoreReceipt::Make(transaction, "GooglePlay", package, seed);
  product->transactionID = orderId;
  return product;
}

std::string PurchaseTesting::StubIapConfig() {
  std::ifstream in(std::filesystem::path(GAME_SOURCE_ASSETS_DIR) / "../tools/stub-backend/fixtures/remote_config.json");
  std::stringstream text;
  text << in.rdbuf();
  // Only the "iap_config" member is written back as text; at() throws if the fixture lacks it.
  return engine::JsonText::Write(engine::JsonText::Parse(text.str()).at("iap_config"));
}

}  // namespace testing_support
