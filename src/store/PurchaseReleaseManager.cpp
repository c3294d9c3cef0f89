/*
 * Builds the catalogue from the saved configuration and carries store results through to grants.
 * Init parses the rows, derives the map of ids to product types and registers it with the purchase
 * handler together with two callbacks, so the rows have to be read before the registration. Store
 * results arrive in PurchaseCallBack, which passes a success on to HandlePurchaseSuccess. There a
 * consumable or non-consumable product is looked up among the catalogue rows and answered with
 * Complete or Pending, while a subscription needs no row and starts the membership through
 * PurchaseDataManager.
 */
#include "store/PurchaseReleaseManager.h"

#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/CommonExtensions.h"
#include "foundation/ConvertUtil.h"
#include "foundation/SplitText.h"
#include "foundation/VersionUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/CustomPlayerPrefs.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "online/FacebookLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/QoEventHelper.h"
#include "store/MembershipManager.h"
#include "store/OrvoCommonPurchaseHandler.h"
#include "store/PurchaseDataManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

using OrvoPurchase::OrvoCommonPurchaseHandler;
using OrvoPurchase::OrvoPurchaseResult;
using platform::ProductType;
using platform::PurchaseProcessingResult;

namespace {

// Builds a fresh list and returns it only when each entry has been read, so an entry that throws
// leaves the caller's member unchanged.
template <typename Row>
std::vector<std::shared_ptr<Row>> RowsOf(const engine::Json& list, const char* key) {
  if (!list.is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
  std::vector<std::shared_ptr<Row>> rows;
  for (const engine::Json& entry : list) {
    auto row = std::make_shared<Row>();
    row->FromJson(entry);
    rows.push_back(row);
  }
  return rows;
}

// A group part that is not a number matches no group.
bool ListsGroup(const std::string& groups, std::int32_t group) {
  // With the groups "1#3#x", groups 1 and 3 match; the part "x" is dropped by the catch inside the
  // loop, so the parts after it are still compared.
  for (std::string_view part : foundation::SplitText(groups, '#')) {
    try {
      if (ConvertUtil::Str2Int(part) == group) return true;
    } catch (const std::exception&) {
    }
  }
  return false;
}

// A row whose product_type names another kind of row cannot be paid; it is
// caught before anything is written.
bool IsGrantable(const BasePurchaseItem& row) {
  // HandlePurchaseSuccess later casts a Diamond row by reference, which would throw std::bad_cast
  // after the purchase record was added. The pointer cast asks the same question without throwing
  // and before any record exists.
  if (row.product_type == PurchaseDataManager::MProductType::Diamond) {
    return dynamic_cast<const DiamondPurchaseItem*>(&row) != nullptr;
  }
  if (row.product_type == PurchaseDataManager::MProductType::LimitedOffer) {
    return dynamic_cast<const LimitedPurchaseItem*>(&row) != nullptr;
  }
  // Other product types pass because the grant below casts to no particular row class for them.
  return true;
}

void Notify(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

}  // namespace

std::string PurchaseReleaseManager::VIPSubscriptionID() const {
  return curMemberShipPurchaseItem ? curMemberShipPurchaseItem->product_id : "";
}

void PurchaseReleaseManager::Init() {
  ParseIapConfig(CommonDataManager::Instance().IapConfig());
  const auto units = InitIapUnits();
  // Both callbacks capture this, so the manager has to live for as long as the handler may call
  // them.
  OrvoCommonPurchaseHandler::Instance().Init(
      units, [this](bool isSuccess) { InitIAPCallback(isSuccess); },
      [this](OrvoPurchaseResult result, const std::shared_ptr<platform::Product>& product) {
        return PurchaseCallBack(result, product);
      });
}

void PurchaseReleaseManager::ParseIapConfig(const std::string& text) {
  // An empty text is no error: nothing is logged and the lists stay as they are.
  if (text.empty()) return;
  const auto json = engine::JsonText::TryParse(text);
  if (!json || !json->is_object()) {
    engine::Log::Error("The purchase configuration is not a JSON object; nothing can be bought");
    return;
  }
  try {
    if (CommonExtensions::ContainsKey(*json, SUBSCRIPTION_PRODUCT)) {
      const engine::Json& list = (*json)[SUBSCRIPTION_PRODUCT];
      // A null list ends the parse here, before the sections below are read.
      if (list.is_null()) return;
      subPurchaseItems = RowsOf<MemberShipPurchaseItem>(list, SUBSCRIPTION_PRODUCT);
      CommonDataManager& saved = CommonDataManager::Instance();
      const bool newRule = MembershipManager::Instance().UseNewMembershipRule;
      curMemberShipPurchaseItem = nullptr;
      // The loop does not stop at a match, so the last matching row wins. Under the new rule a
      // super VIP buyer is matched by price and other players by group: group 3 takes a row whose
      // open_new_group is "2#3", and a row with an empty open_new_group never matches them. Under
      // the old rule only the price counts, compared as text, so "$4.99" has to be spelled exactly
      // like that.
      for (const auto& row : subPurchaseItems) {
        bool chosen = false;
        if (newRule) {
          if (saved.HasBoughtSuperVip()) {
            chosen = row->price == SUPER_VIP_PRICE;
          } else if (!row->open_new_group.empty()) {
            chosen = ListsGroup(row->open_new_group, saved.UserGroup());
          }
        } else {
          chosen = row->price == OLD_RULE_PRICE;
        }
        if (chosen) curMemberShipPurchaseItem = row;
      }
      // With no match the first row is offered, so a list that has rows always leaves a membership
      // row chosen.
      if (!curMemberShipPurchaseItem && !subPurchaseItems.empty()) curMemberShipPurchaseItem = subPurchaseItems.front();
    }
    if (CommonExtensions::ContainsKey(*json, CONSUMABLE_PRODUCT)) {
      diamondPurchaseItems = RowsOf<DiamondPurchaseItem>((*json)[CONSUMABLE_PRODUCT], CONSUMABLE_PRODUCT);
    }
    if (CommonExtensions::ContainsKey(*json, LIMITED_OFFER)) {
      limitedPurchaseItems = RowsOf<LimitedPurchaseItem>((*json)[LIMITED_OFFER], LIMITED_OFFER);
    }
    if (CommonExtensions::ContainsKey(*json, UNADVERTISEDTISED_PRODUCT)) {
      auto row = std::make_shared<::UnadvertisedPurchaseItem>();
      row->FromJson((*json)[UNADVERTISEDTISED_PRODUCT]);
      unadvertisedPurchaseItem = row;
    }
  } catch (const std::exception& error) {
    // The sections are assigned one after another, so those read before the failing one stay in
    // the catalogue.
    engine::Log::Error(std::string("The purchase configuration does not read: ") + error.what());
  }
}

// The map is keyed by product id, so where two enabled rows share an id the later assignment sets
// the type: limited rows are written after diamond rows, and the no-ads row comes last of all.
std::map<std::string, ProductType> PurchaseReleaseManager::InitIapUnits() const {
  std::map<std::string, ProductType> units;
  for (const auto& row : subPurchaseItems) {
    if (row->enable) units[row->product_id] = ProductType::Subscription;
  }
  for (const auto& row : diamondPurchaseItems) {
    if (row->enable) units[row->product_id] = ProductType::Consumable;
  }
  for (const auto& row : limitedPurchaseItems) {
    if (row->enable) units[row->product_id] = ProductType::Consumable;
  }
  if (unadvertisedPurchaseItem && unadvertisedPurchaseItem->enable) {
    units[unadvertisedPurchaseItem->product_id] = ProductType::NonConsumable;
  }
  return units;
}

// Differs from InitIapUnits in the subscriptions: only the chosen membership row is entered, not
// the whole list. Disabled diamond, limited and no-ads rows are left out, and
// HandlePurchaseSuccess relies on that to keep a purchase of such a product pending.
std::map<std::string, std::shared_ptr<BasePurchaseItem>> PurchaseReleaseManager::GetPurchaseItemDic() const {
  std::map<std::string, std::shared_ptr<BasePurchaseItem>> rows;
  if (curMemberShipPurchaseItem) rows[curMemberShipPurchaseItem->product_id] = curMemberShipPurchaseItem;
  for (const auto& row : diamondPurchaseItems) {
    if (row->enable) rows[row->product_id] = row;
  }
  for (const auto& row : limitedPurchaseItems) {
    if (row->enable) rows[row->product_id] = row;
  }
  if (unadvertisedPurchaseItem && unadvertisedPurchaseItem->enable) {
    rows[unadvertisedPurchaseItem->product_id] = unadvertisedPurchaseItem;
  }
  return rows;
}

// The membership is brought in line with the store's subscription state before OnInitCompleted is
// sent. After a failed start that state is not consulted and the membership is left alone, but
// OnInitCompleted still goes out with false.
void PurchaseReleaseManager::InitIAPCallback(bool isSuccess) {
  if (isSuccess) {
    if (IsSubscriptionActive()) {
      PurchaseDataManager::Instance().OnSubscribeSuccess();
    } else {
      PurchaseDataManager::Instance().OnSubscribeCancel();
#if defined(__APPLE__)
      TryRestore();
#endif
    }
  }
  PurchaseDataManager::Instance().OnInitCompleted(isSuccess);
}

void PurchaseReleaseManager::TryRestore() {
  CommonDataManager& saved = CommonDataManager::Instance();
  // A saved version equal to the limit already returns here; only lower ones go on to the restore.
  if (VersionUtils::SpiltVersion(saved.VersionCode()) >= VersionUtils::SpiltVersion(RESTORE_BEFORE_VERSION)) return;
  if (saved.AutoRestore()) return;
  // Set before the request rather than on its answer, so the restore is asked for once even if it
  // brings nothing.
  saved.SetAutoRestore(true);
  OrvoCommonPurchaseHandler::Instance().RestorePurchases();
}

void PurchaseReleaseManager::OnPurchaseClicked(const std::string& productId) {
  OrvoCommonPurchaseHandler::Instance().OnPurchaseClicked(productId);
}

// Only a success can answer Pending. The other results are Complete whatever happened, since they
// leave nothing that the store should deliver again.
PurchaseProcessingResult PurchaseReleaseManager::PurchaseCallBack(OrvoPurchaseResult result,
                                                                  const std::shared_ptr<platform::Product>& product) {
  // The product can be null here, which is why the helper tests it. It searches the full limited
  // list, disabled rows included, and logs nothing for products of other kinds.
  auto logLimited = [&](const char* value) {
    if (!product) return;
    for (const auto& row : limitedPurchaseItems) {
      if (row->product_id == product->definition.id) EventLogger::LogEventByScene("buy_limited_pack", "action", value);
    }
  };
  switch (result) {
    case OrvoPurchaseResult::cancel:
      logLimited("cancel");
      Notify(NotifyConst::CMD_PURCHASE_CANCEL);
      return PurchaseProcessingResult::Complete;
    case OrvoPurchaseResult::success: return HandlePurchaseSuccess(product);
    case OrvoPurchaseResult::validPurchaseError:
      logLimited("fail");
      Notify(NotifyConst::CMD_PURCHASE_FALI);
      return PurchaseProcessingResult::Complete;
    case OrvoPurchaseResult::restore:
      if (product && product->definition.type == ProductType::Subscription) {
        // The event itself does not decide the membership: a restored subscription may have ended,
        // so the current state is asked from the handler.
        if (IsSubscriptionActive()) {
          PurchaseDataManager::Instance().OnSubscribeSuccess();
        } else {
          PurchaseDataManager::Instance().OnSubscribeCancel();
        }
      }
      return PurchaseProcessingResult::Complete;
  }
  return PurchaseProcessingResult::Complete;
}

// The product must not be null, as it is dereferenced without a test. Consumable and
// non-consumable products go through the row lookup and the guarded grant; any other type is
// handled as a subscription at the end.
PurchaseProcessingResult PurchaseReleaseManager::HandlePurchaseSuccess(
    const std::shared_ptr<platform::Product>& product) {
  const auto rows = GetPurchaseItemDic();
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::string& productId = product->definition.id;
  // The saved flag limits the iap_user event to the first purchase. It is set ahead of the row
  // lookup, so a purchase that ends up pending counts as well.
  if (!saved.EverBuyIap()) {
    saved.SetEverBuyIap(true);
    AppsFlyerLogger::TrackEvent("iap_user", "iap", "ture");
  }
  const ProductType type = product->definition.type;
  if (type == ProductType::Consumable || type == ProductType::NonConsumable) {
    const auto found = rows.find(productId);
    if (found == rows.end()) {
      // Paid for but not sold by this configuration: the store keeps it, and
      // it is granted once the configuration has its row again.
      engine::Log::Error("A purchase of " + productId + " has no enabled row in the purchase configuration; it waits");
      Notify(NotifyConst::CMD_PURCHASE_FALI);
      return PurchaseProcessingResult::Pending;
    }
    const std::shared_ptr<BasePurchaseItem> row = found->second;
    // Checked outside the try block and before AddIapRecord, so a row that does not fit leaves no
    // purchase record behind.
    if (!IsGrantable(*row)) {
      engine::Log::Error("The row of " + productId + " does not fit its product_type " + row->product_type +
                         "; the purchase waits for a configuration that sells it");
      Notify(NotifyConst::CMD_PURCHASE_FALI);
      return PurchaseProcessingResult::Pending;
    }
    try {
      {
        // The record, the flags and the grant are written under one flush hold so that they reach
        // the disk together, with SaveToDisk as the last step inside it. Complete is returned only
        // after this scope has closed; answering earlier would let the store drop a purchase whose
        // goods are not saved yet.
        SaveFlushHold hold;
        PurchaseDataManager::Instance().AddIapRecord(product, row);
        EventLogger::LogEventByScene("buy_gems_id", "product_id", productId);
        FacebookLogger::LogUnlockedAchievementEvent(productId);
        if (row->product_type == PurchaseDataManager::MProductType::Diamond) {
          // This cast cannot throw, because IsGrantable has already confirmed the class of a
          // Diamond row.
          const auto& pack = dynamic_cast<const DiamondPurchaseItem&>(*row);
          EventLogger::BuyDiamond(pack.diamond, productId, GetProductPrice(productId));
          FacebookLogger::LogPurchase(productId, static_cast<float>(product->metadata.localizedPrice),
                                      product->metadata.isoCurrencyCode, pack.diamond);
          NativeDataManager& scene = NativeDataManager::Instance();
          // The flag is cleared on the first diamond pack, so first_iap_level is logged once.
          // Level 0 is reported when there is no user data manager.
          if (scene.IsFirstBuyDiamond()) {
            scene.SetIsFirstBuyDiamond(false);
            const ::UserDataManager* user = InstanceManager::Instance().UserDataManager();
            EventLogger::LogEventByScene("first_iap_level", "level", std::to_string(user ? user->MaxPlaneLevel() : 0));
          }
        } else if (row->product_type == PurchaseDataManager::MProductType::LimitedOffer) {
          EventLogger::LogEventByScene("buy_limited_pack", "action", row->price);
        }
        OrvoNetwork::Client::CompletePurchase(row, product);
        CustomPlayerPrefs::Instance().SaveToDisk(true);
      }
      return PurchaseProcessingResult::Complete;
    } catch (const std::exception& error) {
      engine::Log::Error("The grant of " + productId + " failed (" + error.what() + "); the store delivers it again");
      return PurchaseProcessingResult::Pending;
    }
  }
  AppsFlyerLogger::TrackEvent("click_sub", "sub", "ture");
  // Runs before OnSubscribeSuccess, so the super VIP flag already describes this purchase when the
  // membership starts.
  CheckSuperVIP(product);
  PurchaseDataManager::Instance().OnSubscribeSuccess();
  EventLogger::LogEventByScene("buy_sub_success", "action", "success");
  FacebookLogger::LogCompletedTutorialEvent(productId, 1);
  Notify(NotifyConst::CMD_PURCHSE_SUCCESS);
  QoEventHelper::ReportSubEvent(product->metadata.localizedPrice, product->metadata.localizedTitle,
                                product->metadata.isoCurrencyCode, productId, product->receipt);
  QoBehaviorEventHelper::TrackBuySubSuccess();
  return PurchaseProcessingResult::Complete;
}

bool PurchaseReleaseManager::IsSubscriptionActive() const {
  return OrvoCommonPurchaseHandler::Instance().IsSubscriptionActive();
}

// Writes the flag both ways: subscribing to any other product clears it. Under the new rule
// ParseIapConfig reads it to choose the membership row, so a change shows in the offer only after
// the next parse.
void PurchaseReleaseManager::CheckSuperVIP(const std::shared_ptr<platform::Product>& product) {
  CommonDataManager::Instance().SetHasBoughtSuperVip(product->definition.id == SUPER_VIP_PRODUCT);
}

// Only diamond rows are searched, and the first with this id decides; an id of any other kind
// gives 0.0.
double PurchaseReleaseManager::GetProductPrice(const std::string& productId) const {
  for (const auto& row : diamondPurchaseItems) {
    if (row->product_id != productId) continue;
    try {
      // Takes the text between the first '$' and the next one, or the end: "$4.99" and "US$4.99"
      // both give 4.99. A price without '$' throws to the catch just below and is reported as 0.0
      // with a warning, so a bad price text does not stop the grant that asked for it.
      const std::size_t dollar = row->price.find('$');
      if (dollar == std::string::npos) throw std::invalid_argument("the price " + row->price + " has no '$'");
      std::string rest = row->price.substr(dollar + 1);
      rest = rest.substr(0, rest.find('$'));
      return ConvertUtil::Str2Double(rest);
    } catch (const std::exception& error) {
      engine::Log::Warning(error.what());
      return 0.0;
    }
  }
  return 0.0;
}
