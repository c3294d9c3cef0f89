#pragma once

#include <optional>
#include <string>

#include "ads/AdPlaceName.h"
#include "online/QoEventEnums.h"

// The game's side of the maker's analytics: builds the common data from the
// game's own state once a backend user id is known, and turns game values
// (network names, ad places, store products) into tracker calls.
class QoEventHelper {
 public:
  // Trigger counts handed to the tracker's queues at every set-up call.
  static constexpr int SDKInternelInterval = 3;
  static constexpr int BehaviorEventsSendingInterval = 3;
  static constexpr int MonetizationEventsSendingInterval = 1;

  // Nothing while no user id is stored. With one: the first call builds the
  // common data and configures the tracker; every call refreshes the
  // development-host switch, the ad configuration and the trigger counts.
  static void InitQOTrack(bool ignored);

  // A rewarded video starts.
  static void TrackVideoEvent(const std::string& networkName, AdPlaceName place, const std::string& placementId);
  // An interstitial is about to play.
  static void TrackInterstitalEvent(const std::string& networkName, const std::string& place,
                                    const std::string& placementId);
  // A consumable purchase was granted / a subscription bought: the store's
  // localized price and title, ISO currency, product id and receipt.
  static void TrackIAPEvent(double price, const std::string& productName, const std::string& currencyCode,
                            const std::string& productId, const std::string& receipt);
  static void ReportSubEvent(double price, const std::string& productName, const std::string& currencyCode,
                             const std::string& productId, const std::string& receipt);

  // The platform whose name is exactly the network's name (letter case
  // included); none for any other name, and such an event is not recorded.
  static std::optional<QoEventSystem::QoEventAdPlatformEnum> mConvertPlatform(const std::string& networkName);

  static bool IsInitCommonData() { return isInitCommonData; }
  // Tests: the process starts again.
  static void RestartForTests() { isInitCommonData = false; }

 private:
  static inline bool isInitCommonData = false;
};
