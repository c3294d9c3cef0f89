/*
 * Connects the platform's advertising id request to the saved data and the analytics tracker. A
 * fetch applies the configured behaviour once, then asks the platform; the answer is saved, and
 * AdvertiseId later reads it from there.
 */
#include "online/DeviceCommonInfoAndroid.h"

#include "engine/core/Log.h"
#include "engine/ini/IniFile.h"
#include "engine/resource/Resources.h"
#include "foundation/save/CommonDataManager.h"
#include "online/QoEventTracker.h"
#include "platform/device/AdvertisingIdRequest.h"

namespace OrvoNetwork {
namespace {

// [device] advertising_id of the app configuration: "answer" (the default),
// "refuse" or "never", to play a device that withholds the id.
void ApplyAdvertisingIdSetting() {
  // A static initialiser runs once per process, so the configuration is parsed at the first fetch
  // and later edits have no effect until a restart.
  static const bool applied = [] {
    const auto ini = engine::IniFile::Parse(engine::Resources::LoadText("Config/app_config").value_or(""));
    // The condition also does the work: SetBehaviourByName applies a known name and returns false
    // for an unknown one. An absent key skips the call and keeps the default.
    if (const auto behaviour = ini.Get("device", "advertising_id");
        behaviour && !platform::AdvertisingIdRequest::SetBehaviourByName(*behaviour)) {
      engine::Log::Warning("Config/app_config [device] advertising_id \"" + *behaviour +
                           "\" is none of answer, refuse, never; the platform answers");
    }
    return true;
  }();
  (void)applied;
}

}  // namespace

platform::DeviceInfoBridge& DeviceCommonInfoAndroid::Bridge() {
  static platform::DeviceInfoBridge javaObject;
  return javaObject;
}

std::string DeviceCommonInfoAndroid::AdvertiseId() { return CommonDataManager::Instance().AndroidAdvertiseID(); }

void DeviceCommonInfoAndroid::StartFetch(OrvoDeviceFetchResult resultHanlder) {
  ApplyAdvertisingIdSetting();
  const bool asked = platform::AdvertisingIdRequest::Request(
      [resultHanlder](const std::string& advertisingId, bool /*trackingEnabled*/, const std::string& /*error*/) {
        // Saved before the result is reported, so a handler that reads AdvertiseId gets the new
        // id.
        CommonDataManager::Instance().SetAndroidAdvertiseID(advertisingId);
        QoEventSystem::QoEventTracker::Instance().ConfigAdvertiseId(advertisingId);
        if (resultHanlder) resultHanlder(true);
      });
  // Covers the case where the request was not accepted; the lambda above reports the other one.
  if (!asked && resultHanlder) resultHanlder(true);
}

}  // namespace OrvoNetwork
