/*
 * Passes the event facade's calls on to the statistics SDK, sending the single key and value as a
 * one-entry attribute list. Init hands over the configured app key together with the channel.
 */
#include "online/UmengEventLogger.h"

#include "foundation/AppConfig.h"
#include "platform/analytics/StatisticsSdk.h"

using platform::StatisticsSdk;

void UmengEventLogger::Init(const std::string& channel) { StatisticsSdk::StartWithAppKey(AppConfig::UmengId(), channel); }

void UmengEventLogger::LogEventbyScene(const std::string& eventName, const std::string& key, const std::string& value) {
  StatisticsSdk::LogEvent(eventName, {{key, value}});
}

void UmengEventLogger::LogEventValue(const std::string& eventName, const std::string& key, const std::string& value,
                                     std::int32_t count) {
  StatisticsSdk::LogEvent(eventName, {{key, value}}, count);
}

// Start and finish use the same filter, so both name the same level to the SDK.
void UmengEventLogger::StartLevel(const std::string& level) { StatisticsSdk::StartLevel(FilterLevelStr(level)); }
void UmengEventLogger::FinishLevel(const std::string& level) { StatisticsSdk::FinishLevel(FilterLevelStr(level)); }

void UmengEventLogger::BuyDiamond(double cash, const std::string& item, double price) {
  // Each call reports a quantity of 1 under the App Store source.
  StatisticsSdk::Pay(cash, StatisticsSdk::PaySource::AppStore, item, 1, price);
}

std::string UmengEventLogger::GetDeviceInfo() { return StatisticsSdk::DeviceInfo(); }

// Texts that differ only in blanks or dots become the same level: "1.2" and "12" both give "12".
std::string UmengEventLogger::FilterLevelStr(const std::string& level) {
  std::string filtered;
  for (const char c : level) {
    if (c != ' ' && c != '.') filtered += c;
  }
  return filtered;
}
