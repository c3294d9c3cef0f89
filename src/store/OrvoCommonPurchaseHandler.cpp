/*
 * Carries purchases between the game and the platform store through two callbacks handed over in
 * Init, one for the start result and one for purchase results. Init registers the catalogue and a
 * Listener, and the store's answers come back through that Listener to the handler. isInit gates
 * purchase and restore requests as well as deliveries, so Init has to succeed before any of them
 * has effect. isInRestore changes how a delivery is treated while a restore runs. What
 * ProcessPurchase returns decides whether the store finishes a purchase or keeps it for another
 * delivery.
 */
#include "store/OrvoCommonPurchaseHandler.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "online/EventLogger.h"
#include "platform/store/SimulatedStore.h"
#include "store/OrvoPurchaseAndroidHandler.h"
#include "store/OrvoPurchaseLog.h"
#include "store/PurchaseDataManager.h"
#include "store/PurchaseReceiptCheck.h"
#include "ui/GameUIUtils.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"

namespace OrvoPurchase {
namespace {

// The store holds the listener; the wrapper may go away first.
class Listener final : public platform::IStoreListener {
 public:
  explicit Listener(engine::Ref<OrvoCommonPurchaseHandler> handler) : handler(std::move(handler)) {}

  void OnInitializeFailed(platform::InitializationFailureReason reason) override {
    if (handler) handler->OnInitializeFailed(reason);
  }
  platform::PurchaseProcessingResult ProcessPurchase(const std::shared_ptr<platform::Product>& purchased) override {
    // With the handler gone nobody can grant the purchase, so Pending leaves it with the store
    // instead of finishing it ungranted.
    return handler ? handler->ProcessPurchase(purchased) : platform::PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const std::shared_ptr<platform::Product>& product,
                        platform::PurchaseFailureReason reason) override {
    if (handler) handler->OnPurchaseFailed(product, reason);
  }
  void OnInitialized(const std::shared_ptr<platform::StoreController>& controller,
                     const std::shared_ptr<platform::ExtensionProvider>& extensions) override {
    if (handler) handler->OnInitialized(controller, extensions);
  }

 private:
  engine::Ref<OrvoCommonPurchaseHandler> handler;
};

}  // namespace

void OrvoCommonPurchaseHandler::Awake() {
  // A handler put in earlier through UsePurchaseHandler is kept.
  if (!purchaseHandler) purchaseHandler = std::make_unique<OrvoPurchaseAndroidHandler>();
}

void OrvoCommonPurchaseHandler::Init(const std::map<std::string, platform::ProductType>& products,
                                     InitCallback onInit, PurchaseCallBack onPurchase) {
  // The callbacks are stored before the store is initialized, so an answer that arrives during
  // Initialize already finds them.
  initCallback = std::move(onInit);
  purchaseCallBack = std::move(onPurchase);
  iapProductDic = products;
  platform::ConfigurationBuilder configuration;
  for (const auto& [id, type] : iapProductDic) configuration.AddProduct(id, type);
  // Covers an Init that runs before Awake, since the next line needs a handler.
  if (!purchaseHandler) purchaseHandler = std::make_unique<OrvoPurchaseAndroidHandler>();
  purchaseHandler->SetIAPMode(configuration);
  listener = std::make_shared<Listener>(engine::Ref<OrvoCommonPurchaseHandler>(this));
  platform::SimulatedStore::Instance().Initialize(listener, configuration);
}

void OrvoCommonPurchaseHandler::OnInitialized(const std::shared_ptr<platform::StoreController>& storeController,
                                              const std::shared_ptr<platform::ExtensionProvider>& storeExtensions) {
  // A repeated start report is ignored, so the game hears of the start once; a failure clears the
  // flag and lets a later success through.
  if (isInit) return;
  isInit = true;
  controller = storeController;
  extensions = storeExtensions;
  purchaseHandler->SetAppleExtensions(extensions);
  if (initCallback) initCallback(true);
}

void OrvoCommonPurchaseHandler::OnInitializeFailed(platform::InitializationFailureReason reason) {
  OrvoPurchaseLog::LogError("the store did not start: " + platform::NameOf(reason));
  isInit = false;
  if (initCallback) initCallback(false);
}

// Requests that cannot reach the store are answered at once with a null product, which the
// purchase callback must accept. The others get their result through ProcessPurchase or
// OnPurchaseFailed.
void OrvoCommonPurchaseHandler::OnPurchaseClicked(const std::string& productId) {
  if (!purchaseCallBack) return;
  try {
    if (productId.empty() || !isInit) {
      purchaseCallBack(OrvoPurchaseResult::validPurchaseError, nullptr);
    } else if (controller && controller->WithID(productId)) {
      controller->InitiatePurchase(productId);
    } else {
      purchaseCallBack(OrvoPurchaseResult::validPurchaseError, nullptr);
    }
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("A purchase request failed: ") + error.what());
  }
}

platform::PurchaseProcessingResult OrvoCommonPurchaseHandler::ProcessPurchase(
    const std::shared_ptr<platform::Product>& purchased) {
  const std::string productId = purchased->definition.id;
  if (!isInit) {
    // Kept by the store: it comes again once the wrapper has started.
    engine::Log::Warning("The store delivered " + productId + " before it started; it comes again later");
    return platform::PurchaseProcessingResult::Pending;
  }
  const PurchaseReceiptCheck::Result check = PurchaseReceiptCheck::Check(purchased->receipt, productId);
  if (!check.purchase) {
    engine::Log::Error("A purchase of " + productId + " was refused: " + check.problem);
    if (purchaseCallBack) purchaseCallBack(OrvoPurchaseResult::validPurchaseError, purchased);
    return platform::PurchaseProcessingResult::Complete;
  }
  // If an order was granted but the store delivers it again, it is finished here without reaching
  // the callback, so its goods are not given twice. During a restore the same order passes on and
  // is reported as restore.
  if (!isInRestore && PurchaseDataManager::Instance().IsOrderGranted(check.purchase->orderId)) {
    engine::Log::Info("The store delivered the granted order " + check.purchase->orderId + " again; it is finished");
    return platform::PurchaseProcessingResult::Complete;
  }
  // Ownership is flushed to disk before the callback runs, so it stays recorded even if the
  // callback answers Pending; another delivery just writes 1 again.
  if (purchased->definition.type == platform::ProductType::NonConsumable) {
    engine::Prefs::Instance().SetInt(productId, 1);
    engine::Prefs::Flush();
  }
  // Without a callback nothing was granted, so the purchase must stay open at the store.
  if (!purchaseCallBack) return platform::PurchaseProcessingResult::Pending;
  return purchaseCallBack(isInRestore ? OrvoPurchaseResult::restore : OrvoPurchaseResult::success, purchased);
}

void OrvoCommonPurchaseHandler::OnPurchaseFailed(const std::shared_ptr<platform::Product>& product,
                                                 platform::PurchaseFailureReason reason) {
  // Every failure reaches the game as cancel, whatever the reason; the reason itself only goes
  // into the event and picks the toast. The product may be null, and the event then carries an
  // empty id.
  if (purchaseCallBack) purchaseCallBack(OrvoPurchaseResult::cancel, product);
  EventLogger::LogEventByScene("iap_fail_reason", product ? product->definition.id : "", platform::NameOf(reason));
  // A purchase the player did not call off themselves ends with a word: a
  // refused payment bought nothing, and one paid later is still coming.
  if (reason == platform::PurchaseFailureReason::PaymentDeclined) {
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::PAYMENT_DECLINED));
  } else if (reason == platform::PurchaseFailureReason::ExistingPurchasePending) {
    GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::PAYMENT_PENDING));
  }
}

void OrvoCommonPurchaseHandler::RestorePurchases() {
  if (!isInit) return;
  // Set before the restore begins, because ProcessPurchase reads it for purchases delivered
  // meanwhile; RestoreFinish clears it.
  isInRestore = true;
  purchaseHandler->Restore(controller, [self = engine::Ref<OrvoCommonPurchaseHandler>(this)] {
    if (self) self->RestoreFinish();
  });
}

// Needs the handler made by Awake or Init; before the store has started, the controller passed on
// is null.
bool OrvoCommonPurchaseHandler::IsSubscriptionActive() { return purchaseHandler->IsSubscriptionActive(controller); }

}  // namespace OrvoPurchase
