#pragma once

namespace QoEventSystem {

// Whether uploads go to the development analytics host.
class QoDebugMode {
 public:
  static bool IsDevHost() { return isDevHost; }
  static inline bool isDevHost = false;
};

}  // namespace QoEventSystem
