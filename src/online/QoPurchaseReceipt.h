#pragma once

#include <optional>
#include <string>

namespace QoEventSystem {

// What a purchase record carries of the store receipt. A receipt that does
// not read as expected gives nothing, and the record goes without it.
class QoPurchaseReceipt {
 public:
  struct Fields {
    std::string receipt;
    std::string orderNumber;
  };
  // A subscription: the purchase data under the receipt's "Payload" ->
  // "json", as the JSON text of its six fields.
  static std::optional<Fields> OfSubscription(const std::string& storeReceipt);
  // A consumable: its "Payload" and its "TransactionID" as the order number.
  static std::optional<Fields> OfConsumable(const std::string& storeReceipt);
};

}  // namespace QoEventSystem
