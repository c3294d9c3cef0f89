/*
 * Turns each statistics call into a log line and an entry in one process-wide record, which the
 * accessors hand out by reference. Events, levels and payments go through Keep, which bounds their
 * lists, while starts are appended without a bound. DeviceInfo reads the machine instead and adds
 * nothing to the record.
 */
#include "platform/analytics/StatisticsSdk.h"

#include <sys/utsname.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/json/Json.h"

namespace platform {
namespace {

struct Record {
  std::vector<StatisticsSdk::Start> starts;
  std::deque<StatisticsSdk::Event> events;
  std::deque<StatisticsSdk::Level> levels;
  std::deque<StatisticsSdk::Payment> payments;
};

Record& Received() {
  static Record record;
  return record;
}

// Appends first and trims afterwards, so the newest entry survives: with 512 entries kept, the
// 513th goes in at the back and the first leaves at the front.
template <typename T>
void Keep(std::deque<T>& list, T entry) {
  list.push_back(std::move(entry));
  while (list.size() > StatisticsSdk::kRecordCapacity) list.pop_front();
}

std::string AttributesText(const StatisticsSdk::Attributes& attributes) {
  std::string text;
  for (const auto& [key, value] : attributes) {
    // The pairs a/1 and b/2 give "a=1, b=2", and an empty list gives an empty text.
    if (!text.empty()) text += ", ";
    text += key + "=" + value;
  }
  return text;
}

// The machine's model as its firmware names it, when it says.
std::string Model() {
  std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
  std::string model;
  if (in && std::getline(in, model) && !model.empty()) return model;
  return "Desktop";
}

}  // namespace

void StatisticsSdk::StartWithAppKey(const std::string& appKey, const std::string& channel) {
  // The app key stays out of the log line and goes only into the record.
  engine::Log::Info("Statistics SDK: start, channel " + channel);
  Received().starts.push_back({appKey, channel});
}

void StatisticsSdk::LogEvent(const std::string& name, const Attributes& attributes) {
  engine::Log::Info("Statistics SDK: event " + name + " {" + AttributesText(attributes) + "}");
  // nullopt keeps an event logged without a count distinct from one logged with a count of 0.
  Keep(Received().events, Event{name, attributes, std::nullopt});
}

void StatisticsSdk::LogEvent(const std::string& name, const Attributes& attributes, int count) {
  engine::Log::Info("Statistics SDK: event " + name + " {" + AttributesText(attributes) + "} x" +
                    std::to_string(count));
  Keep(Received().events, Event{name, attributes, count});
}

void StatisticsSdk::StartLevel(const std::string& level) {
  engine::Log::Info("Statistics SDK: level start " + level);
  Keep(Received().levels, Level{false, level});
}

void StatisticsSdk::FinishLevel(const std::string& level) {
  engine::Log::Info("Statistics SDK: level finish " + level);
  Keep(Received().levels, Level{true, level});
}

void StatisticsSdk::Pay(double cash, PaySource source, const std::string& item, int amount, double price) {
  // The log names only the item; cash, source, amount and price are kept in the record alone.
  engine::Log::Info("Statistics SDK: payment " + item);
  Keep(Received().payments, Payment{cash, source, item, amount, price});
}

std::string StatisticsSdk::DeviceInfo() {
  utsname system{};
  std::string os = "Linux";
  // uname returns 0 on success; on failure the plain "Linux" set above stays.
  if (uname(&system) == 0) os = std::string(system.sysname) + " " + system.release;
  engine::Json info = engine::Json::object();
  info["device_id"] = engine::Application::DeviceId();
  info["os"] = os;
  info["model"] = Model();
  engine::Log::Info("Statistics SDK: device information");
  return info.dump();
}

const std::vector<StatisticsSdk::Start>& StatisticsSdk::Starts() { return Received().starts; }
const std::deque<StatisticsSdk::Event>& StatisticsSdk::Events() { return Received().events; }
const std::deque<StatisticsSdk::Level>& StatisticsSdk::Levels() { return Received().levels; }
const std::deque<StatisticsSdk::Payment>& StatisticsSdk::Payments() { return Received().payments; }

// Assigns over the same static object, so list references handed out earlier stay valid and show
// empty lists.
void StatisticsSdk::ClearRecord() { Received() = Record{}; }

}  // namespace platform
