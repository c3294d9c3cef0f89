/*
 * Turns a pending purchase into JSON and back, so that its grant can be finished from the stored
 * text. The store product is written field by field, while the purchase row writes itself through
 * its virtual ToJson. Reading reverses this: the row's own type name first picks the class to
 * create, and that object then reads its fields. Field names and type names must therefore stay
 * the same in both directions, or records already stored stop reading.
 */
#include "store/IadRecordModel.h"

#include "engine/json/JsonError.h"
#include "engine/json/JsonRead.h"
#include "store/DiamondPurchaseItem.h"
#include "store/LimitedPurchaseItem.h"
#include "store/MemberShipPurchaseItem.h"
#include "store/PurchaseDataManager.h"
#include "store/UnadvertisedPurchaseItem.h"

using engine::JsonRead;

namespace {

// The reverse of platform::NameOf, found by comparing the name of each kind, so both directions
// share one spelling. A product kind missing from this list would be written but refused on
// reading.
platform::ProductType TypeNamed(const std::string& name) {
  for (auto type : {platform::ProductType::Consumable, platform::ProductType::NonConsumable,
                    platform::ProductType::Subscription}) {
    if (platform::NameOf(type) == name) return type;
  }
  throw engine::JsonError("\"type\": unknown product type " + name);
}

// Picks the class whose FromJson and later behaviour fit the row; a type not listed here becomes a
// plain base row, which keeps only the base fields.
std::shared_ptr<BasePurchaseItem> RowOfType(const std::string& productType) {
  if (productType == PurchaseDataManager::MProductType::Diamond) return std::make_shared<DiamondPurchaseItem>();
  if (productType == PurchaseDataManager::MProductType::LimitedOffer) return std::make_shared<LimitedPurchaseItem>();
  if (productType == PurchaseDataManager::MProductType::Unadvertise) {
    return std::make_shared<UnadvertisedPurchaseItem>();
  }
  if (productType == PurchaseDataManager::MProductType::Subscription) {
    return std::make_shared<MemberShipPurchaseItem>();
  }
  return std::make_shared<BasePurchaseItem>();
}

}  // namespace

engine::Json IadRecordModel::ToJson() const {
  // Both pointers are dereferenced without a check, so a record must have its product and its row
  // set before it is written.
  const platform::Product& p = *Product;
  engine::Json product = {{"definition", {{"id", p.definition.id}, {"type", platform::NameOf(p.definition.type)}}},
                          {"metadata",
                           {{"localizedPrice", p.metadata.localizedPrice},
                            {"localizedPriceString", p.metadata.localizedPriceString},
                            {"localizedTitle", p.metadata.localizedTitle},
                            {"isoCurrencyCode", p.metadata.isoCurrencyCode}}},
                          {"receipt", p.receipt},
                          {"transactionID", p.transactionID}};
  return {{"Product", product}, {"BasePurchaseItem", BasePurchaseItem->ToJson()}};
}

IadRecordModel IadRecordModel::FromJson(const engine::Json& json) {
  const engine::Json product = JsonRead::Field<engine::Json>(json, "Product");
  const engine::Json definition = JsonRead::Field<engine::Json>(product, "definition");
  const engine::Json metadata = JsonRead::Field<engine::Json>(product, "metadata");
  IadRecordModel record;
  record.Product = std::make_shared<platform::Product>();
  platform::Product& p = *record.Product;
  p.definition = {JsonRead::Field<std::string>(definition, "id"),
                  TypeNamed(JsonRead::Field<std::string>(definition, "type"))};
  // Only the price string may be absent; without the number, title or currency code the record is
  // refused.
  p.metadata = {JsonRead::Field<double>(metadata, "localizedPrice"),
                JsonRead::FieldOr<std::string>(metadata, "localizedPriceString", ""),
                JsonRead::Field<std::string>(metadata, "localizedTitle"),
                JsonRead::Field<std::string>(metadata, "isoCurrencyCode")};
  // Not part of the stored record: a product that was already bought is taken as available.
  p.availableToPurchase = true;
  p.receipt = JsonRead::Field<std::string>(product, "receipt");
  p.transactionID = JsonRead::Field<std::string>(product, "transactionID");
  const engine::Json row = JsonRead::Field<engine::Json>(json, "BasePurchaseItem");
  record.BasePurchaseItem = RowOfType(JsonRead::FieldOr<std::string>(row, "product_type", ""));
  // The virtual call reads the derived fields too, and its refusals pass through: a diamond row
  // with -5 diamonds throws here and no record is returned.
  record.BasePurchaseItem->FromJson(row);
  return record;
}
