#pragma once

#include <cstdint>
#include <string>

// One package analytics service behind the event facade (EventLogger), which
// forwards every named event to each of its loggers in turn.
class BaseEventLogger {
 public:
  virtual ~BaseEventLogger() = default;

  virtual void Init(const std::string& channel) = 0;
  virtual void LogEventbyScene(const std::string& eventName, const std::string& key, const std::string& value) = 0;
  virtual void LogEventValue(const std::string& eventName, const std::string& key, const std::string& value,
                             std::int32_t count) = 0;
  virtual void StartLevel(const std::string& level) = 0;
  virtual void FinishLevel(const std::string& level) = 0;
  virtual void BuyDiamond(double cash, const std::string& item, double price) = 0;
  virtual std::string GetDeviceInfo() = 0;
};
