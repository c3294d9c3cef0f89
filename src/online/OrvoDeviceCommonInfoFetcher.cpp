/*
 * Keeps the one device implementation in a function-local static and creates the Android one when
 * a call finds none.
 */
#include "online/OrvoDeviceCommonInfoFetcher.h"

#include "online/DeviceCommonInfoAndroid.h"

namespace OrvoNetwork {
namespace {

std::shared_ptr<IDeviceCommonInfo>& Chosen() {
  static std::shared_ptr<IDeviceCommonInfo> info;
  return info;
}

}  // namespace

IDeviceCommonInfo& OrvoDeviceCommonInfoFetcher::commonInfo() {
  if (!Chosen()) Chosen() = std::make_shared<DeviceCommonInfoAndroid>();
  // Do not keep this reference: it dangles once Use drops the last owner.
  return *Chosen();
}

void OrvoDeviceCommonInfoFetcher::Use(std::shared_ptr<IDeviceCommonInfo> info) { Chosen() = std::move(info); }

}  // namespace OrvoNetwork
