#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The install-attribution SDK as the game reaches it: its developer key and
// the app id, its start, the request for the install's conversion data, the
// device's and the customer's ids, rich events, and its own id of this
// installation.
//
// The desktop has no attribution service. Conversion data comes from the
// setting conversion_data of [attribution] in Config/app_config ("organic",
// "non_organic" or "none") or from a test's script, and is delivered once
// per launch, as the real SDK delivers it again at every launch, with
// "is_first_launch" true only on the installation's first launch. It reaches
// the AttributionReceiver component of the scene object named in the request,
// on a later frame through the dispatcher. Every call writes one debug log
// line and is kept for tests; nothing is sent anywhere. Main thread only.
class AttributionSdk {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // The SDK's id of this installation: made on first ask ("<UTC ms>-<16
  // hex digits>") and kept in the data folder, so it is the same on every
  // launch until the game's data is deleted. A data folder that cannot be
  // written still gets an id, kept for the process.
  static std::string DeviceId();

  static void SetDeveloperKey(const std::string& key);
  static void SetAppId(const std::string& appId);
  static void Start(const std::string& developerKey);
  // Delivers the conversion data to the object of that name (at most once per launch).
  static void RequestConversionData(const std::string& receiverObjectName);
  static void SetAndroidId(const std::string& androidId);
  static void SetCustomerUserId(const std::string& customerUserId);
  static void TrackRichEvent(const std::string& eventName, const Parameters& values);

  // The conversion data of this desktop's simulated installs, for a launch
  // that is (or is not) the installation's first.
  static std::string OrganicConversionData(bool firstLaunch);
  static std::string NonOrganicConversionData(bool firstLaunch);

  // Tests: what the next delivery carries instead of the setting: a text
  // (delivered as is), or none for no delivery at all.
  static void ScriptConversionData(std::optional<std::string> conversionData);
  // Tests: delivers an error instead of data.
  static void ScriptConversionError(std::string error);

  struct RichEvent {
    std::string name;
    Parameters values;
  };
  struct Record {
    std::string developerKey;
    std::string appId;
    std::vector<std::string> starts;
    std::vector<std::string> conversionRequests;
    std::string androidId;
    std::string customerUserId;
    std::deque<RichEvent> richEvents;
  };
  static const Record& Received();
  // Back to a fresh launch: no script, no record, nothing delivered yet.
  static void Reset();
};

}  // namespace platform
