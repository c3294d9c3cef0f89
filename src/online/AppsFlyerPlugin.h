#pragma once

// The attribution SDK's start at game start: the persistent receiver object,
// the SDK's keys, its start, the conversion-data request and the device's
// and the customer's ids.
class AppsFlyerPlugin {
 public:
  void Init();
};
