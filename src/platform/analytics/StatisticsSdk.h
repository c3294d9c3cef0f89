#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The outside statistics service's SDK as the game reaches it: a start with
// the app key and a channel, named events with attributes (and with a count),
// level start and finish, payment records and a device-information text.
// The desktop has no such service: every call writes one debug log line and
// is kept in a record for tests and the developer tools (the newest calls,
// the oldest dropped first); nothing is sent anywhere. Main thread only.
class StatisticsSdk {
 public:
  using Attributes = std::vector<std::pair<std::string, std::string>>;

  // Where a payment came from; the service's own numbers.
  enum class PaySource : int { AppStore = 1, ThirdParty = 2 };

  struct Event {
    std::string name;
    Attributes attributes;
    // Set for counted events.
    std::optional<int> count;
  };
  struct Level {
    bool finished = false;
    std::string level;
  };
  struct Payment {
    double cash = 0;
    PaySource source = PaySource::AppStore;
    std::string item;
    int amount = 0;
    double price = 0;
  };
  struct Start {
    std::string appKey;
    std::string channel;
  };

  static constexpr std::size_t kRecordCapacity = 512;

  static void StartWithAppKey(const std::string& appKey, const std::string& channel);
  static void LogEvent(const std::string& name, const Attributes& attributes);
  static void LogEvent(const std::string& name, const Attributes& attributes, int count);
  static void StartLevel(const std::string& level);
  static void FinishLevel(const std::string& level);
  static void Pay(double cash, PaySource source, const std::string& item, int amount, double price);
  // A JSON object text: this desktop's installation id, its OS and model.
  static std::string DeviceInfo();

  // What the SDK received, in order.
  static const std::vector<Start>& Starts();
  static const std::deque<Event>& Events();
  static const std::deque<Level>& Levels();
  static const std::deque<Payment>& Payments();
  static void ClearRecord();
};

}  // namespace platform
