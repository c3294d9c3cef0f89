#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/MonoSingleton.h"
#include "platform/store/IStoreListener.h"
#include "platform/store/StoreController.h"
#include "store/OrvoPurchaseHandler.h"
#include "store/OrvoPurchaseResult.h"

namespace OrvoPurchase {

// The game's thin layer over the platform store: registers the catalogue,
// starts the store, forwards purchase and restore requests and turns the
// store's answers into a start result and a purchase result.
//
// Every delivered purchase is checked first (PurchaseReceiptCheck): one that
// fails grants nothing, is reported validPurchaseError and is finished at the
// store so that it does not come again. A purchase whose order was granted
// already is finished without a word. Otherwise the game's purchase callback
// tells the store whether the purchase is done (granted and on disk) or has
// to come again at the next start.
class OrvoCommonPurchaseHandler : public MonoSingleton<OrvoCommonPurchaseHandler> {
 public:
  using InitCallback = std::function<void(bool)>;
  using PurchaseCallBack = std::function<platform::PurchaseProcessingResult(
      OrvoPurchaseResult result, const std::shared_ptr<platform::Product>& product)>;

  void Awake() override;

  void Init(const std::map<std::string, platform::ProductType>& products, InitCallback initCallback,
            PurchaseCallBack purchaseCallBack);
  void OnPurchaseClicked(const std::string& productId);
  void RestorePurchases();
  bool IsSubscriptionActive();
  void RestoreFinish() { isInRestore = false; }
  bool IsInit() const { return isInit; }
  bool IsInRestore() const { return isInRestore; }

  // The store's listener operations.
  void OnInitializeFailed(platform::InitializationFailureReason reason);
  platform::PurchaseProcessingResult ProcessPurchase(const std::shared_ptr<platform::Product>& purchased);
  void OnPurchaseFailed(const std::shared_ptr<platform::Product>& product, platform::PurchaseFailureReason reason);
  void OnInitialized(const std::shared_ptr<platform::StoreController>& controller,
                     const std::shared_ptr<platform::ExtensionProvider>& extensions);

  // Tests: another platform's handler (the construction makes the Android one).
  void UsePurchaseHandler(std::unique_ptr<OrvoPurchaseHandler> handler) { purchaseHandler = std::move(handler); }

 private:
  std::unique_ptr<OrvoPurchaseHandler> purchaseHandler;
  std::shared_ptr<platform::StoreController> controller;
  std::shared_ptr<platform::ExtensionProvider> extensions;
  PurchaseCallBack purchaseCallBack;
  InitCallback initCallback;
  std::map<std::string, platform::ProductType> iapProductDic;
  bool isInRestore = false;
  bool isInit = false;
  std::shared_ptr<platform::IStoreListener> listener;
};

}  // namespace OrvoPurchase
