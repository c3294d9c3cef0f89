#pragma once

#include <memory>

#include "online/IDeviceCommonInfo.h"

namespace OrvoNetwork {

// The one way to the device facts: forwards to the implementation chosen on
// first use (the phone's bridge; tests may put another in).
class OrvoDeviceCommonInfoFetcher {
 public:
  static IDeviceCommonInfo& commonInfo();
  // Replaces the implementation (tests); nullptr returns to the default.
  static void Use(std::shared_ptr<IDeviceCommonInfo> info);

  static void StartFetch(OrvoDeviceFetchResult resultHanlder) { commonInfo().StartFetch(std::move(resultHanlder)); }
  static std::string CountryCode() { return commonInfo().CountryCode(); }
  static std::int32_t TimeZone() { return commonInfo().TimeZone(); }
  static std::string DeviceId() { return commonInfo().DeviceId(); }
  static std::string AdvertiseId() { return commonInfo().AdvertiseId(); }
  static std::string LocalizedModel() { return commonInfo().LocalizedModel(); }
  static std::string DeviceModel() { return commonInfo().DeviceModel(); }
  static std::string OSTypeVersion() { return commonInfo().OSTypeVersion(); }
  static bool IsDeviceOutOfControl() { return commonInfo().IsDeviceOutOfControl(); }
  static std::string Platform() { return commonInfo().Platform(); }
  static std::string NewtworkConfig() { return commonInfo().NewtworkConfig(); }
  static std::optional<std::string> Carrier() { return commonInfo().Carrier(); }
  static std::string DeviceSavedUserName() { return commonInfo().DeviceSavedUserName(); }
  static void DeleteUserFromDevice() { commonInfo().DeleteUserFromDevice(); }
  static std::string OriginalIDFA() { return commonInfo().OriginalIDFA(); }
  static std::string OriginalIDFV() { return commonInfo().OriginalIDFV(); }
};

}  // namespace OrvoNetwork
