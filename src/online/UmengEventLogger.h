#pragma once

#include "online/BaseEventLogger.h"

// The event facade's logger over the statistics SDK: each call is one SDK
// call. Level texts reach the SDK without blanks and dots.
class UmengEventLogger : public BaseEventLogger {
 public:
  void Init(const std::string& channel) override;
  void LogEventbyScene(const std::string& eventName, const std::string& key, const std::string& value) override;
  void LogEventValue(const std::string& eventName, const std::string& key, const std::string& value,
                     std::int32_t count) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& level) override;
  void BuyDiamond(double cash, const std::string& item, double price) override;
  std::string GetDeviceInfo() override;

  static std::string FilterLevelStr(const std::string& level);
};
