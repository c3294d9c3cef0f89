/*
 * Simulates install attribution: setters and events go into one process-wide state, and a request
 * for conversion data is answered through the main-thread dispatcher. The answer comes from a
 * script if one is set, else from the settings asset. Two files in the data folder outlast the
 * process, one holding the installation's id and one marking that its first launch is over. A
 * script must be set before the request it is meant for, because the request copies it.
 */
#include "platform/attribution/AttributionSdk.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ini/IniFile.h"
#include "engine/json/Json.h"
#include "engine/resource/DataFolder.h"
#include "engine/resource/Resources.h"
#include "engine/routine/MainThread.h"
#include "platform/attribution/AttributionReceiver.h"

namespace platform {
namespace {

constexpr const char* kDeviceIdFile = "attribution_device_id";
// Written once the installation's first launch has had its conversion data.
constexpr const char* kLaunchedFile = "attribution_launched";
constexpr const char* kSettingsAsset = "Config/app_config";

// The scripted flag tells a script that asks for no delivery (no data, empty error) from the
// absence of a script, where the setting decides.
struct Script {
  bool scripted = false;
  std::optional<std::string> data;
  std::string error;
};

struct State {
  AttributionSdk::Record record;
  Script script;
  bool delivered = false;
};

State& Sdk() {
  static State state;
  return state;
}

// Drawn from the system's entropy rather than the game's generator: the id
// must differ between installs even when a test or replay seeds the game,
// and drawing it must not shift the game's own random sequence.
std::string MakeDeviceId() {
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::random_device entropy;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string id = std::to_string(millis) + "-";
  // Each draw picks one hex digit, so the sixteen draws put 64 random bits after the dash.
  for (int i = 0; i < 16; ++i) id += "0123456789abcdef"[hex(entropy)];
  return id;
}

// Accepts decimal digits, a dash and exactly 16 lowercase hex digits. In
// "1700000000000-0123456789abcdef" the dash is at index 13 and the size is 30, which is 13 + 17. A
// stored text that fails here, such as a truncated one, makes DeviceId draw a new id.
bool LooksLikeDeviceId(const std::string& text) {
  const auto dash = text.find('-');
  return dash != std::string::npos && dash > 0 && text.size() == dash + 17 &&
         text.find_first_not_of("0123456789") == dash &&
         text.find_first_not_of("0123456789abcdef", dash + 1) == std::string::npos;
}

// The file's presence alone decides; its content is not looked at.
bool FirstLaunch() { return !engine::DataFolder::Read(kLaunchedFile).has_value(); }

// What this launch delivers: the script's, else the setting's; none for no delivery.
std::optional<std::string> SettingData(bool firstLaunch) {
  // Without the asset an empty text is parsed, and "organic" is the default asked for below.
  const auto ini = engine::IniFile::Parse(engine::Resources::LoadText(kSettingsAsset).value_or(""));
  const std::string kind = ini.GetOr("attribution", "conversion_data", "organic");
  if (kind == "non_organic") return AttributionSdk::NonOrganicConversionData(firstLaunch);
  if (kind == "none") return std::nullopt;
  // An unknown word is only warned about and then treated as "organic".
  if (kind != "organic") {
    engine::Log::Warning("Attribution SDK: conversion_data \"" + kind + "\" is none of organic, non_organic, none");
  }
  return AttributionSdk::OrganicConversionData(firstLaunch);
}

// The object is looked up when the posted work runs, so no pointer is held across the wait and the
// receiver need only exist by then.
void DeliverTo(const std::string& objectName, const std::function<void(AttributionReceiver&)>& call) {
  engine::GameObject* object = engine::GameObject::Find(objectName);
  AttributionReceiver* receiver = object != nullptr ? object->GetComponent<AttributionReceiver>() : nullptr;
  if (receiver == nullptr) {
    engine::Log::Warning("Attribution SDK: no receiver on an object named " + objectName);
    return;
  }
  call(*receiver);
}

}  // namespace

std::string AttributionSdk::DeviceId() {
  // One id per data folder (each test has its own).
  static std::filesystem::path cachedFor;
  static std::string cached;
  const std::filesystem::path& root = engine::DataFolder::Root();
  // The root is compared as well, so moving to another data folder drops the cached id and reads
  // or makes that folder's own.
  if (!cached.empty() && cachedFor == root) return cached;
  cachedFor = root;
  if (auto stored = engine::DataFolder::Read(kDeviceIdFile); stored && LooksLikeDeviceId(*stored)) {
    cached = *stored;
    return cached;
  }
  cached = MakeDeviceId();
  engine::DataFolder::WriteAtomic(kDeviceIdFile, cached);
  return cached;
}

void AttributionSdk::SetDeveloperKey(const std::string& key) {
  // The key itself is kept out of the log.
  engine::Log::Info("Attribution SDK: developer key set");
  Sdk().record.developerKey = key;
}

void AttributionSdk::SetAppId(const std::string& appId) {
  engine::Log::Info("Attribution SDK: app id " + appId);
  Sdk().record.appId = appId;
}

void AttributionSdk::Start(const std::string& developerKey) {
  engine::Log::Info("Attribution SDK: started");
  Sdk().record.starts.push_back(developerKey);
}

void AttributionSdk::RequestConversionData(const std::string& receiverObjectName) {
  State& sdk = Sdk();
  sdk.record.conversionRequests.push_back(receiverObjectName);
  engine::Log::Info("Attribution SDK: conversion data asked for by " + receiverObjectName);
  // A later request is recorded above but gets no data, even when it names another object.
  if (sdk.delivered) return;
  // Must be read before the mark file is written below; afterwards it would be false on the first
  // launch too.
  const bool firstLaunch = FirstLaunch();
  const Script script = sdk.script;
  const std::optional<std::string> data = script.scripted ? script.data : SettingData(firstLaunch);
  // Neither data nor an error means no delivery. Returning before the flag and the mark file are
  // set leaves a later request in this launch free to deliver, still as the first launch if it was
  // one.
  if (!data && script.error.empty()) return;
  // Set when the delivery is queued, so a second request made before it runs does not queue
  // another.
  sdk.delivered = true;
  if (firstLaunch) engine::DataFolder::WriteAtomic(kLaunchedFile, "1");
  // Captured by value, because this function has returned by the time the work runs, and Reset or
  // a new script may have replaced the state.
  engine::MainThread::Post([receiverObjectName, data, error = script.error] {
    // Capturing by reference is enough here, since DeliverTo makes the call before it returns.
    DeliverTo(receiverObjectName, [&](AttributionReceiver& receiver) {
      // An error wins over data. When it is empty, the check made before posting has ensured that
      // data holds a value, so it can be dereferenced.
      if (!error.empty()) {
        engine::Log::Info("Attribution SDK: conversion data error delivered");
        receiver.didReceiveConversionDataWithError(error);
      } else {
        engine::Log::Info("Attribution SDK: conversion data delivered");
        receiver.didReceiveConversionData(*data);
      }
    });
  });
}

void AttributionSdk::SetAndroidId(const std::string& androidId) {
  engine::Log::Info("Attribution SDK: android id set");
  Sdk().record.androidId = androidId;
}

void AttributionSdk::SetCustomerUserId(const std::string& customerUserId) {
  engine::Log::Info("Attribution SDK: customer user id set");
  Sdk().record.customerUserId = customerUserId;
}

void AttributionSdk::TrackRichEvent(const std::string& eventName, const Parameters& values) {
  constexpr std::size_t kRecordCapacity = 512;
  engine::Log::Info("Attribution SDK: event " + eventName);
  auto& events = Sdk().record.richEvents;
  // The newest 512 events stay; the 513th pushes out the first.
  events.push_back({eventName, values});
  while (events.size() > kRecordCapacity) events.pop_front();
}

std::string AttributionSdk::OrganicConversionData(bool firstLaunch) {
  engine::Json data = engine::Json::object();
  data["af_status"] = "Organic";
  data["af_message"] = "organic install";
  data["is_first_launch"] = firstLaunch;
  return data.dump();
}

std::string AttributionSdk::NonOrganicConversionData(bool firstLaunch) {
  engine::Json data = engine::Json::object();
  data["af_status"] = "Non-organic";
  data["af_channel"] = "desktop_promo";
  data["media_source"] = "skyport_partners";
  data["campaign"] = "desktop_launch";
  data["campaign_id"] = "20261201";
  data["af_siteid"] = "skyport_site_01";
  data["is_first_launch"] = firstLaunch;
  return data.dump();
}

void AttributionSdk::ScriptConversionData(std::optional<std::string> conversionData) {
  // Replaces the whole script, so an error scripted earlier is gone.
  Sdk().script = Script{true, std::move(conversionData), {}};
}

// An empty error text leaves neither data nor error, so a request then delivers nothing.
void AttributionSdk::ScriptConversionError(std::string error) { Sdk().script = Script{true, std::nullopt, std::move(error)}; }

const AttributionSdk::Record& AttributionSdk::Received() { return Sdk().record; }
// Clears memory only: the id and the first-launch mark stay in the data folder, so a request after
// Reset still sees an earlier launch's mark.
void AttributionSdk::Reset() { Sdk() = State{}; }

}  // namespace platform
