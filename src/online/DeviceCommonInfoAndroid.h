#pragma once

#include <memory>

#include "online/IDeviceCommonInfo.h"
#include "platform/device/DeviceInfoBridge.h"

namespace OrvoNetwork {

// The device facts of the phone build, asked of the app's native bridge
// class; the advertising id is the one the platform reported last (saved
// across runs).
class DeviceCommonInfoAndroid : public IDeviceCommonInfo {
 public:
  static constexpr const char* androidDeviceInfoBridgeClassName = platform::DeviceInfoBridge::kClassName;

  // Asks the platform for the advertising id; when it answers, saves the id,
  // hands it to the analytics tracker and reports true. A platform that
  // refuses reports true at once; one that never answers never reports.
  void StartFetch(OrvoDeviceFetchResult resultHanlder) override;
  std::string CountryCode() override { return Bridge().CountryCode(); }
  std::int32_t TimeZone() override { return Bridge().TimeZone(); }
  std::string DeviceId() override { return Bridge().DeviceId(); }
  std::string AdvertiseId() override;
  std::string LocalizedModel() override { return ""; }
  std::string DeviceModel() override { return Bridge().DeviceModel(); }
  std::string OSTypeVersion() override { return Bridge().OSTypeVersion(); }
  bool IsDeviceOutOfControl() override { return false; }
  std::string Platform() override { return "Android"; }
  std::string NewtworkConfig() override { return ""; }
  std::optional<std::string> Carrier() override { return Bridge().Carrier(); }
  std::string DeviceSavedUserName() override { return Bridge().DeviceSavedUserName(); }
  void DeleteUserFromDevice() override {}
  std::string OriginalIDFA() override { return ""; }
  std::string OriginalIDFV() override { return ""; }

 private:
  // The bridge object, made on first use.
  static platform::DeviceInfoBridge& Bridge();
};

}  // namespace OrvoNetwork
