/*
 * Runs an in-process store on the main thread: it loads a listing and a signing key, matches them
 * with the registered products, turns the answer of a purchase sheet into a transaction and hands
 * that to the listener with a signed receipt. A purchase passes from InitiatePurchase through
 * ShowSheet to Buy, which saves it as unfinished before Deliver calls the listener; a Complete
 * answer finishes it. Queued work is tied to a session number and is dropped once the store is
 * gone or started again. Initialize has to come first, since it sets the listener and the session.
 */
#include "platform/store/SimulatedStore.h"

#include <algorithm>
#include <deque>
#include <map>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"
#include "engine/host/Application.h"
#include "engine/host/SystemScreens.h"
#include "engine/resource/Resources.h"
#include "engine/routine/MainThread.h"
#include "engine/time/DeviceClock.h"
#include "platform/store/StoreController.h"
#include "platform/store/StoreReceipt.h"

namespace platform {
namespace {

// Null before the first use and after SimulateKill. Queued work tests this slot directly, because
// Instance would create a new store instead of showing that the old one is gone.
std::unique_ptr<SimulatedStore>& Slot() {
  static std::unique_ptr<SimulatedStore> store;
  return store;
}

// Sessions are numbered across the whole process, so that an answer of a
// store that was killed never reaches the next one.
std::uint64_t g_lastSession = 0;

std::int64_t NowMs() { return engine::DeviceClock::Current().UtcMillis(); }

// The work is taken by value because the coroutine outlives the call that made it; a reference
// would dangle after the wait.
engine::Routine AfterAFrame(std::function<void()> work) {
  co_await engine::NextFrame{};
  work();
}

engine::Routine AfterRealtime(float seconds, std::function<void()> work) {
  co_await engine::WaitForSecondsRealtime{seconds};
  work();
}

// Two 64-bit draws of 16 hex digits each give 32 characters, which fit the buffer with their
// terminator. The generator is static, so it is seeded once and later calls continue its sequence.
std::string RandomToken() {
  static std::mt19937_64 random{std::random_device{}()};
  char text[40];
  std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                static_cast<unsigned long long>(random()));
  return text;
}

std::string DateText(std::int64_t ms) {
  const engine::CivilTime t = engine::DeviceClock::ToCivil(ms);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", t.year, t.month, t.day, t.hour, t.minute);
  return text;
}

// The queues live outside the store object, so answers can be scripted before the store exists and
// unused ones outlast SimulateKill.
std::map<std::string, std::deque<SimulatedStore::ScriptedAnswer>>& Scripts() {
  static std::map<std::string, std::deque<SimulatedStore::ScriptedAnswer>> scripts;
  return scripts;
}

// Checks the key while the store starts, so that a missing or malformed one stops the start and
// not the signing of a first receipt.
engine::Bytes LoadSigningSeed() {
  const auto text = engine::Resources::LoadText(SimulatedStore::kSigningKeyAsset);
  if (!text) throw StoreListingError(std::string("its signing key ") + SimulatedStore::kSigningKeyAsset + " is missing");
  engine::Bytes seed = engine::Base64::Decode(*text);
  // The decoded length counts, not that of the text: 32 bytes take 44 characters in padded Base64.
  if (seed.size() != engine::Ed25519::kKeySize) {
    throw StoreListingError(std::string("its signing key ") + SimulatedStore::kSigningKeyAsset + " is not 32 bytes");
  }
  return seed;
}

}  // namespace

void SimulatedStore::Script(const std::string& screen, ScriptedAnswer answer) {
  Scripts()[screen].push_back(std::move(answer));
}

// Takes the front answer when the screen is shown, not when it closes, so the next screen of the
// same name gets the next answer.
void SimulatedStore::ShowScreen(const std::string& name, engine::SystemScreen screen) {
  auto& answers = Scripts()[name];
  if (!answers.empty()) {
    screen.scriptedChoice = answers.front().button;
    screen.scriptedSeconds = answers.front().seconds;
    answers.pop_front();
  } else {
    // Without a window and a script the player "dismisses" it (the window
    // host ignores the script).
    screen.scriptedChoice = screen.dismiss;
  }
  engine::SystemScreens::Show(std::move(screen));
}

// A new store is not started and has session 0, a number no start ever gets because counting
// begins at 1. The constructor is private, hence reset with new and not make_unique.
SimulatedStore& SimulatedStore::Instance() {
  if (!Slot()) Slot().reset(new SimulatedStore());
  return *Slot();
}

// The account key action goes too, because it calls Instance: a key press after the kill would
// otherwise create a new store.
void SimulatedStore::SimulateKill() {
  if (Slot()) engine::SystemScreens::SetAccountKeyAction(nullptr);
  Slot().reset();
}

// Runs the work a frame later if the same session is still current. That check is what lets
// callers capture this: a kill empties the slot and another Initialize changes the number, and in
// both cases the work is dropped.
void SimulatedStore::Later(std::function<void()> work) {
  const std::uint64_t session = session_;
  engine::MainThread::Post(AfterAFrame([session, work = std::move(work)] {
    if (Slot() && Slot()->session_ == session) work();
  }));
}

// Takes the new number before queuing Start, which cuts off whatever an earlier start still has
// queued. If two calls in a row get sessions 1 and 2, the first Start finds 2 in the store and
// does not run. Mode and products are copied, so later changes to the builder have no effect.
void SimulatedStore::Initialize(std::shared_ptr<IStoreListener> listener, const ConfigurationBuilder& builder) {
  session_ = ++g_lastSession;
  started_ = false;
  purchaseOnTheWay_ = false;
  listener_ = std::move(listener);
  mode_ = builder.Mode();
  registered_ = builder.Products();
  const std::uint64_t session = session_;
  Later([this, session] { Start(session); });
}

// Each failure is reported and returns before started_ is set, so purchases stay refused until
// another Initialize succeeds.
void SimulatedStore::Start(std::uint64_t session) {
  try {
    listing_ = StoreListing::Load();
    signingSeed_ = LoadSigningSeed();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("The store cannot start: ") + StoreListing::kAsset + ": " + error.what());
    listener_->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
    return;
  }
  state_ = StoreState::Load();
  // The account panel shows what the store holds even when it sells
  // nothing of what the game registered.
  engine::SystemScreens::SetAccountKeyAction([] { Instance().OpenAccountPanel(); });
  // A second Initialize on the same object must not add to the products of the first.
  products_.clear();
  bool anyAvailable = false;
  // An unlisted product gets an entry as well, without metadata, so that a purchase of it can be
  // answered with the product itself.
  for (const ProductDefinition& definition : registered_) {
    auto product = std::make_shared<Product>();
    product->definition = definition;
    const auto listed = listing_->products.find(definition.id);
    if (listed != listing_->products.end()) {
      product->availableToPurchase = true;
      product->metadata = {listed->second.price, listing_->PriceString(listed->second), listed->second.title,
                           listing_->currency};
      anyAvailable = true;
    } else {
      engine::Log::Warning("The store does not sell the registered product " + definition.id);
    }
    products_.push_back(product);
  }
  // One product on sale is enough to start. An empty registration ends here too, as the loop never
  // sets the flag.
  if (!anyAvailable) {
    // A first start without the network has no product list from the server
    // yet, so nothing is registered: the expected offline case, not a fault.
    if (registered_.empty()) {
      engine::Log::Warning("The store cannot start: no product is registered yet (the product list comes from the server)");
    } else {
      engine::Log::Error("The store cannot start: it sells none of the registered products");
    }
    listener_->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    return;
  }
  // Set before the listener is called, so that a purchase asked from inside OnInitialized is
  // accepted.
  started_ = true;
  listener_->OnInitialized(std::make_shared<StoreController>(products_, session),
                           std::make_shared<ExtensionProvider>(session));
  // What the game did not finish last time (and payments that arrived in
  // the meantime) comes again, oldest first.
  for (StoreTransaction& transaction : state_.unfinished) {
    // Payments are settled in a pass of their own before any delivery is queued, because Deliver
    // skips a transaction whose deferredUntilMs is not zero. The timer set by Buy does not outlive
    // the app, so this pass takes its place.
    if (transaction.deferredUntilMs != 0) Pay(transaction);
  }
  state_.Save();
  for (const StoreTransaction& transaction : state_.unfinished) {
    // The id is captured and not a reference, since the list can change before the queued work
    // runs; Deliver looks the transaction up again.
    const std::string orderId = transaction.orderId;
    Later([this, orderId] { Deliver(orderId); });
  }
}

std::shared_ptr<Product> SimulatedStore::Registered(const std::string& productId) const {
  const auto found = std::find_if(products_.begin(), products_.end(),
                                  [&](const auto& product) { return product->definition.id == productId; });
  return found == products_.end() ? nullptr : *found;
}

// Fills a copy, so that receipt and transaction id never land on the shared registered product. A
// transaction whose product is no longer registered is still delivered, with id and type but no
// price or title.
std::shared_ptr<Product> SimulatedStore::Delivered(const StoreTransaction& transaction) const {
  auto product = std::make_shared<Product>();
  if (const auto registered = Registered(transaction.productId)) {
    *product = *registered;
  } else {
    product->definition = {transaction.productId, transaction.type};
  }
  product->receipt = StoreReceipt::Make(transaction, listing_->store, listing_->packageName, signingSeed_);
  product->transactionID = transaction.orderId;
  return product;
}

// The captured pointer keeps a product made just for this answer alive until the listener has
// heard of it.
void SimulatedStore::Fail(const std::shared_ptr<Product>& product, PurchaseFailureReason reason) {
  Later([this, product, reason] { listener_->OnPurchaseFailed(product, reason); });
}

void SimulatedStore::InitiatePurchase(std::uint64_t session, const std::string& productId) {
  std::shared_ptr<Product> product = started_ && session == session_ ? Registered(productId) : nullptr;
  if (!started_ || session != session_) {
    // The controller of an earlier start: nobody listens for its answer.
    engine::Log::Warning("A purchase was asked of a store that is not started: " + productId);
    return;
  }
  if (!product || !product->availableToPurchase) {
    Fail(product ? product : std::make_shared<Product>(Product{{productId, ProductType::Consumable}, {}, false, "", ""}),
         PurchaseFailureReason::ProductUnavailable);
    return;
  }
  if (purchaseOnTheWay_) {
    Fail(product, PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  // Consumables never count as owned, so they can be bought again and again.
  const bool owned = (product->definition.type == ProductType::NonConsumable && state_.Owns(productId)) ||
                     (product->definition.type == ProductType::Subscription && state_.IsSubscribed(productId, NowMs()));
  if (owned) {
    Fail(product, PurchaseFailureReason::DuplicateTransaction);
    return;
  }
  // Stays set until the sheet closes or Buy runs; a request in between is answered with
  // ExistingPurchasePending.
  purchaseOnTheWay_ = true;
  // The mode alone is not enough: without developer tools the sheet appears even under
  // AlwaysSucceed.
  if (mode_ == StoreMode::AlwaysSucceed && engine::Application::DevToolsEnabled()) {
    Later([this, product] { Buy(product, false); });
    return;
  }
  ShowSheet(product);
}

void SimulatedStore::ShowSheet(const std::shared_ptr<Product>& product) {
  engine::SystemScreen sheet;
  sheet.title = "Purchase";
  sheet.lines = {product->metadata.localizedTitle, product->metadata.localizedPriceString};
  if (product->definition.type == ProductType::Subscription) {
    sheet.lines.push_back("Renews every week until you cancel it in your account.");
  }
  sheet.buttons = {{kBuy, "Buy"}, {kCancel, "Cancel"}, {kDecline, "Decline payment"}, {kPayLater, "Pay later"}};
  sheet.dismiss = kCancel;
  const std::uint64_t session = session_;
  // Captures the session and not this, because the sheet may close after the store was killed or
  // started again; its answer is then ignored.
  sheet.onClosed = [session, product](const std::string& button) {
    if (!Slot() || Slot()->session_ != session) return;
    SimulatedStore& store = *Slot();
    // Cleared here for every button, since declining and cancelling do not pass through Buy.
    store.purchaseOnTheWay_ = false;
    if (button == kBuy) {
      store.Buy(product, false);
    } else if (button == kPayLater) {
      store.Buy(product, true);
    } else if (button == kDecline) {
      store.Fail(product, PurchaseFailureReason::PaymentDeclined);
    } else {
      store.Fail(product, PurchaseFailureReason::UserCancelled);
    }
  };
  ShowScreen(kPurchaseSheet, std::move(sheet));
}

// In session 1 with nextOrderNumber 7 the id is GPA.3315-0001-00007 and the counter moves on to 8.
// The counter belongs to state_, so the caller has to save afterwards, as Buy does.
std::string SimulatedStore::NewOrderId() {
  char text[48];
  std::snprintf(text, sizeof text, "GPA.3315-%04llu-%05llu", static_cast<unsigned long long>(session_ % 10000),
                static_cast<unsigned long long>(state_.nextOrderNumber++));
  return text;
}

// The transaction is saved before the game hears of it, so a purchase cut off ahead of its
// delivery is found again by the next Start.
void SimulatedStore::Buy(const std::shared_ptr<Product>& product, bool payLater) {
  purchaseOnTheWay_ = false;
  StoreTransaction transaction;
  transaction.productId = product->definition.id;
  transaction.type = product->definition.type;
  transaction.orderId = NewOrderId();
  transaction.purchaseToken = RandomToken();
  transaction.purchaseTimeMs = NowMs();
  transaction.autoRenewing = product->definition.type == ProductType::Subscription;
  // Paying later adds 60 * 1000 = 60000 ms to the current time. Zero means paid, and that is what
  // Deliver and the timer below test for.
  transaction.deferredUntilMs = payLater ? NowMs() + static_cast<std::int64_t>(kDeferredPaymentSeconds * 1000) : 0;
  // Paying before the save puts the ownership and the unfinished transaction into the file
  // together.
  if (!payLater) Pay(transaction);
  state_.unfinished.push_back(transaction);
  state_.Save();
  const std::string orderId = transaction.orderId;
  if (!payLater) {
    Later([this, orderId] { Deliver(orderId); });
    return;
  }
  // The purchase waits for its payment: the game hears that it is pending
  // now and gets it delivered when the money arrives.
  Later([this, product] {
    if (deferredListener_) deferredListener_(product);
    listener_->OnPurchaseFailed(product, PurchaseFailureReason::ExistingPurchasePending);
  });
  const std::uint64_t session = session_;
  // This timer does not go through Later and so repeats the session check itself. It searches by
  // order id because a pointer into the list could be stale after the wait.
  engine::MainThread::Post(AfterRealtime(kDeferredPaymentSeconds, [session, orderId] {
    if (!Slot() || Slot()->session_ != session) return;
    SimulatedStore& store = *Slot();
    StoreTransaction* waiting = store.state_.Unfinished(orderId);
    if (!waiting || waiting->deferredUntilMs == 0) return;
    store.Pay(*waiting);
    store.state_.Save();
    // Delivered directly, without Later: the timer already runs from the dispatcher and not inside
    // a call of the game.
    store.Deliver(orderId);
  }));
}

// Paying twice for a non-consumable lists it once, and a new subscription replaces the old entry,
// so a product has at most one of each.
void SimulatedStore::Pay(StoreTransaction& transaction) {
  transaction.deferredUntilMs = 0;
  if (transaction.type == ProductType::NonConsumable && !state_.Owns(transaction.productId)) {
    state_.ownedNonConsumables.push_back(transaction.productId);
  }
  if (transaction.type == ProductType::Subscription) {
    std::erase_if(state_.subscriptions, [&](const StoreSubscription& s) { return s.productId == transaction.productId; });
    // The period counts from the payment and not from the purchase: a payment that arrives 60
    // seconds late also ends 60 seconds later, while purchaseTimeMs keeps the moment of purchase.
    state_.subscriptions.push_back({transaction.productId, transaction.orderId, transaction.purchaseToken,
                                    transaction.purchaseTimeMs, NowMs() + StoreState::kSubscriptionPeriodMs, true});
  }
}

// Skips a transaction that is already finished or still unpaid. After any answer but Complete it
// stays unfinished, and the next Start queues it again.
void SimulatedStore::Deliver(const std::string& orderId) {
  const StoreTransaction* transaction = state_.Unfinished(orderId);
  if (!transaction || transaction->deferredUntilMs != 0) return;
  const PurchaseProcessingResult result = listener_->ProcessPurchase(Delivered(*transaction));
  if (result == PurchaseProcessingResult::Complete) {
    state_.Finish(orderId);
    state_.Save();
  }
}

bool SimulatedStore::IsSubscribed(const std::string& productId) {
  const bool subscribed = state_.IsSubscribed(productId, NowMs());
  state_.Save();  // renewals
  return subscribed;
}

// Replays owned products and running subscriptions as temporary transactions that never enter the
// unfinished list, so the listener's answers are not used. onDone comes after the last product, or
// at once with true when nothing is owned. A request from an earlier start ends without calling
// it.
void SimulatedStore::RestoreTransactions(std::uint64_t session, std::function<void(bool)> onDone) {
  if (!started_ || session != session_) return;
  Later([this, onDone = std::move(onDone)] {
    const std::int64_t now = NowMs();
    for (const std::string& productId : state_.ownedNonConsumables) {
      // Only the product id is kept for an owned product, so the order id is built from it and is
      // the same at each restore, while the token is new.
      StoreTransaction replay{productId, ProductType::NonConsumable, "restored." + productId, RandomToken(), now,
                              false, 0};
      listener_->ProcessPurchase(Delivered(replay));
    }
    for (StoreSubscription& subscription : state_.subscriptions) {
      if (!state_.IsSubscribed(subscription.productId, now)) continue;
      // A subscription is replayed with its stored order id, token and purchase time.
      StoreTransaction replay{subscription.productId, ProductType::Subscription, subscription.orderId,
                              subscription.purchaseToken, subscription.purchaseTimeMs, subscription.autoRenewing, 0};
      listener_->ProcessPurchase(Delivered(replay));
    }
    if (onDone) onDone(true);
  });
}

// Holds one listener at a time; an empty function switches it off, as Buy tests it before the
// call.
void SimulatedStore::SetDeferredListener(std::function<void(const std::shared_ptr<Product>&)> listener) {
  deferredListener_ = std::move(listener);
}

// Leaves expiresMs alone, so the subscription runs on to the end of the period already paid for.
void SimulatedStore::CancelSubscription(const std::string& productId) {
  if (StoreSubscription* subscription = state_.SubscriptionOf(productId, NowMs())) {
    subscription->autoRenewing = false;
    state_.Save();
  }
}

void SimulatedStore::ExpireSubscription(const std::string& productId) {
  // Checked here as well as in the panel, because the method is public and can be called without
  // the button.
  if (!engine::Application::DevToolsEnabled()) return;
  if (StoreSubscription* subscription = state_.SubscriptionOf(productId, NowMs())) {
    subscription->autoRenewing = false;
    subscription->expiresMs = NowMs();
    state_.Save();
  }
}

void SimulatedStore::OpenAccountPanel() {
  engine::SystemScreen panel;
  panel.title = "Account: purchases and subscriptions";
  auto titleOf = [this](const std::string& id) {
    // Falls back to the bare id when no listing is loaded or the product is not in it.
    const auto listed = listing_ ? listing_->products.find(id) : decltype(listing_->products.end()){};
    return listing_ && listed != listing_->products.end() ? listed->second.title + " (" + id + ")" : id;
  };
  const std::int64_t now = NowMs();
  for (const std::string& id : state_.ownedNonConsumables) panel.lines.push_back("Owned: " + titleOf(id));
  for (StoreSubscription& subscription : state_.subscriptions) {
    // Asked before the dates are read, because the look-up can apply a renewal; that is also why
    // the state is saved below.
    const bool running = state_.IsSubscribed(subscription.productId, now);
    std::string line = "Subscription: " + titleOf(subscription.productId) + ", ";
    if (!running) {
      line += "ended " + DateText(subscription.expiresMs);
    } else if (subscription.autoRenewing) {
      line += "renews " + DateText(subscription.expiresMs);
      panel.buttons.push_back({"cancel:" + subscription.productId, "Cancel subscription"});
    } else {
      line += "cancelled, ends " + DateText(subscription.expiresMs);
    }
    if (running && engine::Application::DevToolsEnabled()) {
      panel.buttons.push_back({"expire:" + subscription.productId, "Expire now (developer)"});
    }
    panel.lines.push_back(line);
  }
  if (!state_.unfinished.empty()) {
    panel.lines.push_back("Transactions in progress: " + std::to_string(state_.unfinished.size()));
  }
  if (panel.lines.empty()) panel.lines.push_back("No purchases yet.");
  panel.buttons.push_back({"close", "Close"});
  panel.dismiss = "close";
  state_.Save();
  const std::uint64_t session = session_;
  panel.onClosed = [session](const std::string& button) {
    if (!Slot() || Slot()->session_ != session) return;
    // The button name carries the product id. Both prefixes are 7 characters long, so
    // "cancel:gold" gives "gold".
    if (button.rfind("cancel:", 0) == 0) Slot()->CancelSubscription(button.substr(7));
    if (button.rfind("expire:", 0) == 0) Slot()->ExpireSubscription(button.substr(7));
  };
  ShowScreen(kAccountPanel, std::move(panel));
}

}  // namespace platform
