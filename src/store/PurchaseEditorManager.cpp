/*
 * Stands in for the store with fixed rows and sends clicks straight to PurchaseDataManager. Init
 * marks the purchases as started and announces them without waiting for an answer.
 */
#include "store/PurchaseEditorManager.h"

#ifdef GAME_DEV_TOOLS

#include "store/PurchaseDataManager.h"

namespace {

// A template, so that the different row types share it; a row needs only these five fields. What
// is special to a type, such as diamond or off, is set by the caller afterwards.
template <typename Row>
void Fill(Row& row, const std::string& id, const std::string& price, const std::string& type,
          const std::string& title) {
  row.enable = true;
  row.price = price;
  row.product_id = id;
  row.product_type = type;
  row.title = title;
}

}  // namespace

std::shared_ptr<BasePurchaseItem> PurchaseEditorManager::VIPSubscription() const {
  auto row = std::make_shared<BasePurchaseItem>();
  Fill(*row, EDITOR_VIP_ID, "$9.99", "", "vip");
  return row;
}

std::vector<std::shared_ptr<LimitedPurchaseItem>> PurchaseEditorManager::LimitedPurchaseItems() const {
  auto row = std::make_shared<LimitedPurchaseItem>();
  // Carries the same id as the VIP row, so the two cannot be told apart by product_id.
  Fill(*row, EDITOR_VIP_ID, "$9.99", "", "vip");
  row->off = 50;
  row->diamond = 100;
  row->props = {{LimitedPurchaseItem::TIME_WARP, 24}};
  row->startTime = "1532534400";
  return {row};
}

std::shared_ptr<::UnadvertisedPurchaseItem> PurchaseEditorManager::UnadvertisedPurchaseItem() const {
  auto row = std::make_shared<::UnadvertisedPurchaseItem>();
  Fill(*row, "no ads", "$9.99", PurchaseDataManager::MProductType::Unadvertise, "unadvertised_product");
  return row;
}

std::vector<std::shared_ptr<DiamondPurchaseItem>> PurchaseEditorManager::DiamondPurchaseItems() const {
  const struct {
    const char* id;
    int diamond;
    const char* price;
    int off;
  } packs[] = {{"d1", 30, "$0.99", 0},    {"d2", 200, "$1.99", 20},   {"d3", 480, "$3.99", 40},
               {"d4", 1000, "$9.99", 60}, {"d5", 2500, "$19.99", 70}, {"d6", 5400, "$39.99", 90}};
  std::vector<std::shared_ptr<DiamondPurchaseItem>> rows;
  for (const auto& pack : packs) {
    auto row = std::make_shared<DiamondPurchaseItem>();
    // "diamond" in lower case, as the editor's rows always had it.
    Fill(*row, pack.id, pack.price, "diamond", std::to_string(pack.diamond));
    row->diamond = pack.diamond;
    row->off = pack.off;
    rows.push_back(row);
  }
  return rows;
}

void PurchaseEditorManager::Init() {
  PurchaseDataManager& purchases = PurchaseDataManager::Instance();
  // Takes the same steps in the same order as PurchaseDataManager::OnInitCompleted(true), with the
  // flag set before the views are told.
  purchases.SetInitialized(true);
  purchases.UpdateSubscribeView();
  purchases.UpdateDiamondIAPView();
  purchases.CheckDailyVIP();
}

// The product id is ignored: a click on d3 pays none of its 480 diamonds but goes the way of a new
// subscription.
void PurchaseEditorManager::OnPurchaseClicked(const std::string&) { PurchaseDataManager::Instance().OnSubscribeSuccess(); }

#endif
