#pragma once

#include <string>

namespace platform {

// What the attribution SDK calls back on the scene object it was told to
// deliver to: a component of that object implements this. Calls arrive on the
// main thread through the dispatcher.
class AttributionReceiver {
 public:
  virtual ~AttributionReceiver() = default;
  // The install's conversion data, a JSON object text.
  virtual void didReceiveConversionData(const std::string& conversionData) = 0;
  virtual void didReceiveConversionDataWithError(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

}  // namespace platform
