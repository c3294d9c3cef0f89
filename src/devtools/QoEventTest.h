#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "online/QoEventBaseData.h"

namespace engine {
class Label;
}

namespace QoEventSystem {

class QoEventTracker;

// The analytics tracker's test panel, a developer scene of its own: when
// created it configures the tracker with fixed sample common data (and
// every kind sending each record at once, to the development host), and
// each of its 17 buttons records one sample event. The screen shows what
// each kind holds queued and the last event recorded.
class QoEventTest : public engine::Component {
 public:
  static constexpr const char* kSceneName = "analytics-test";
  static constexpr int kTriggerCount = 1;

  struct SampleEvent {
    const char* caption;
    const char* eventName;
    std::function<void(QoEventTracker&)> record;
  };

  // The buttons' events, in screen order.
  static const std::vector<SampleEvent>& SampleEvents();
  static QoEventBaseData SampleCommonData();
  // Configures the tracker and builds the panel.
  static void BuildScene();

 protected:
  void Update() override;

 private:
  void Recorded(const std::string& eventName);

  engine::Ref<engine::Label> status;
  std::string lastEvent;
  std::string shownText;
};

}  // namespace QoEventSystem
