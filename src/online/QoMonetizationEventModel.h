/*
 * Adds the ad and purchase members to the common event record and pairs each with its key in one
 * list, which visitors walk in place of naming members themselves.
 */
#pragma once

#include <string>

#include "online/QoEventModel.h"

namespace QoEventSystem {

// A launch, ad impression or purchase record.
struct QoMonetizationEventModel : QoEventModel {
  // The send controller builds its save key from this text, so changing it leaves queues saved
  // under the old key unread.
  static constexpr const char* kTypeName = "QoEventSystem.QoMonetizationEventModel";

  std::string ad_platform;
  std::string placement_key;
  std::string placement_id;
  std::string place;
  double price = 0.0;
  std::string currency_code;
  std::string product_id;
  std::string product_name;
  std::string service;
  std::string receipt;
  std::string order_number;

  // Self is deduced, so the one list takes const and mutable records alike; a member missing here
  // never reaches a visitor.
  template <typename Self, typename V>
  static void Visit(Self& self, V visit) {
    VisitCommon(self, visit);
    visit("ad_platform", self.ad_platform);
    visit("placement_key", self.placement_key);
    visit("placement_id", self.placement_id);
    visit("place", self.place);
    visit("price", self.price);
    visit("currency_code", self.currency_code);
    visit("product_id", self.product_id);
    visit("product_name", self.product_name);
    visit("service", self.service);
    visit("receipt", self.receipt);
    visit("order_number", self.order_number);
  }
};

}  // namespace QoEventSystem
