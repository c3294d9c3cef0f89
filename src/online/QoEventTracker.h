#pragma once

#include <string>

#include "foundation/Singleton.h"

namespace QoEventSystem {

// The analytics tracker. Until its uploads are built it only keeps the
// advertising id it was given, for the common event data to come.
class QoEventTracker : public Singleton<QoEventTracker> {
 public:
  void ConfigAdvertiseId(const std::string& advertiseId) { this->advertiseId = advertiseId; }
  const std::string& AdvertiseId() const { return advertiseId; }

 private:
  friend class foundation::BasicSingleton<QoEventTracker, foundation::GameSingletonFamily>;
  QoEventTracker() = default;

  std::string advertiseId;
};

}  // namespace QoEventSystem
