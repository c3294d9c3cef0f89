#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace OrvoNetwork {

// Called when the device facts are ready; every implementation passes true.
using OrvoDeviceFetchResult = std::function<void(bool success)>;

// The device facts that sign-in, analytics and attribution send. A fact
// without a value (the editor's carrier) is nullopt and goes out as null.
class IDeviceCommonInfo {
 public:
  virtual ~IDeviceCommonInfo() = default;

  virtual void StartFetch(OrvoDeviceFetchResult resultHanlder) = 0;
  virtual std::string CountryCode() = 0;
  virtual std::int32_t TimeZone() = 0;
  virtual std::string DeviceId() = 0;
  virtual std::string AdvertiseId() = 0;
  virtual std::string LocalizedModel() = 0;
  virtual std::string DeviceModel() = 0;
  virtual std::string OSTypeVersion() = 0;
  virtual bool IsDeviceOutOfControl() = 0;
  virtual std::string Platform() = 0;
  virtual std::string NewtworkConfig() = 0;
  virtual std::optional<std::string> Carrier() = 0;
  virtual std::string DeviceSavedUserName() = 0;
  virtual void DeleteUserFromDevice() = 0;
  virtual std::string OriginalIDFA() = 0;
  virtual std::string OriginalIDFV() = 0;
};

}  // namespace OrvoNetwork
