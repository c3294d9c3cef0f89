#pragma once

// The loading window a buy button puts up while the store's sheet is asked
// for; the purchase's answer closes it.
class PurchaseLoading {
 public:
  // Opens it unless it is showing already.
  static void Show();
};
