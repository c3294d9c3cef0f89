/*
 * Supplies constant answers to the device questions, so that code built on IDeviceCommonInfo gives
 * the same result on every run. Nothing is read from or saved to the machine.
 */
#pragma once

#include "online/IDeviceCommonInfo.h"

namespace OrvoNetwork {

// Fixed device facts for runs without the native part (tests).
class DeviceCommonInfoEditor : public IDeviceCommonInfo {
 public:
  // Named constants let other code compare against the values that the getters below return.
  static constexpr const char* kDeviceId = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
  static constexpr const char* kAdvertiseId = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
  static constexpr const char* kSavedUserName = "EditorCaptain";

  // The handler runs before this returns, so a caller must have its state ready first.
  void StartFetch(OrvoDeviceFetchResult resultHanlder) override;
  std::string CountryCode() override { return "US"; }
  std::int32_t TimeZone() override { return 8; }
  std::string DeviceId() override { return kDeviceId; }
  std::string AdvertiseId() override { return kAdvertiseId; }
  std::string LocalizedModel() override { return "iPhone"; }
  std::string DeviceModel() override { return "Black001"; }
  std::string OSTypeVersion() override { return "11.2"; }
  bool IsDeviceOutOfControl() override { return false; }
  std::string Platform() override { return "Android"; }
  std::string NewtworkConfig() override { return "Without_NetHelper"; }
  // No value at all, which callers can tell apart from a carrier with an empty name.
  std::optional<std::string> Carrier() override { return std::nullopt; }
  std::string DeviceSavedUserName() override { return kSavedUserName; }
  // Does nothing, so DeviceSavedUserName still returns the same name afterwards.
  void DeleteUserFromDevice() override {}
  std::string OriginalIDFA() override { return ""; }
  std::string OriginalIDFV() override { return ""; }
};

}  // namespace OrvoNetwork
