#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Bytes.h"
#include "engine/host/SystemScreen.h"
#include "platform/store/ConfigurationBuilder.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/StoreListing.h"
#include "platform/store/StoreState.h"

namespace platform {

// The desktop's stand-in of the phone's Android store. It sells what its
// listing lists, asks the player on a purchase sheet (a system screen: Buy,
// Cancel, Decline, Pay later), signs every receipt with its own key, keeps
// owned products, weekly subscriptions and unfinished transactions in a file
// of the data folder, and delivers every transaction the game has not
// answered "complete" again after the next start. Every answer arrives on a
// later frame through the main-thread dispatcher, never inside a call. An
// account panel (a system screen on the account key) shows the purchases
// and cancels the subscription. Main thread only.
class SimulatedStore {
 public:
  static constexpr const char* kSigningKeyAsset = "Platform/StoreSigningKey";
  static constexpr float kDeferredPaymentSeconds = 60.0f;
  // The store's system screens, named for their scripts.
  static constexpr const char* kPurchaseSheet = "store.purchase";
  static constexpr const char* kAccountPanel = "store.account";
  // The purchase sheet's buttons.
  static constexpr const char* kBuy = "buy";
  static constexpr const char* kCancel = "cancel";
  static constexpr const char* kDecline = "decline";
  static constexpr const char* kPayLater = "later";

  static SimulatedStore& Instance();

  // Runs without a window answer the store's screens by script: the button
  // pressed and how long the screen stays up, in order, per screen. A screen
  // without one is dismissed at once (Cancel, Close).
  struct ScriptedAnswer {
    std::string button;
    double seconds = 2.0;
  };
  static void Script(const std::string& screen, ScriptedAnswer answer);

  // Brings the store up with the registered products; the listener hears
  // OnInitialized or OnInitializeFailed on a later frame.
  void Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder);
  bool IsStarted() const { return started_; }

  // Requests of a started store's controller (session: the start it belongs
  // to; a controller of an earlier start gets "PurchasingUnavailable").
  void InitiatePurchase(std::uint64_t session, const std::string& productId);
  bool IsSubscribed(const std::string& productId);
  void RestoreTransactions(std::uint64_t session, std::function<void(bool)> onDone);
  void SetDeferredListener(std::function<void(const std::shared_ptr<Product>&)> listener);

  void OpenAccountPanel();
  // The account panel's actions.
  void CancelSubscription(const std::string& productId);
  // Developer tools only: the subscription ends now.
  void ExpireSubscription(const std::string& productId);

  const StoreState& State() const { return state_; }

  // Tests: the app dies. Nothing in memory survives (answers on their way
  // are lost); the state file stays for the next start.
  static void SimulateKill();

 private:
  SimulatedStore() = default;

  void Start(std::uint64_t session);
  std::shared_ptr<Product> Registered(const std::string& productId) const;
  std::shared_ptr<Product> Delivered(const StoreTransaction& transaction) const;
  void Later(std::function<void()> work);
  void Fail(const std::shared_ptr<Product>& product, PurchaseFailureReason reason);
  void ShowSheet(const std::shared_ptr<Product>& product);
  void Buy(const std::shared_ptr<Product>& product, bool payLater);
  // The money arrived: ownership and subscription start.
  void Pay(StoreTransaction& transaction);
  void Deliver(const std::string& orderId);
  std::string NewOrderId();
  // Fills the screen's scripted answer (headless runs) and shows it.
  static void ShowScreen(const std::string& name, engine::SystemScreen screen);

  std::uint64_t session_ = 0;
  bool started_ = false;
  bool purchaseOnTheWay_ = false;
  std::shared_ptr<IStoreListener> listener_;
  StoreMode mode_ = StoreMode::Production;
  std::vector<ProductDefinition> registered_;
  std::vector<std::shared_ptr<Product>> products_;
  std::optional<StoreListing> listing_;
  engine::Bytes signingSeed_;
  StoreState state_;
  std::function<void(const std::shared_ptr<Product>&)> deferredListener_;
};

}  // namespace platform
