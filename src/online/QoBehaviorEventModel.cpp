#include "online/QoBehaviorEventModel.h"

#include "online/QoBehaviorGameState.h"

namespace QoEventSystem {

QoBehaviorEventModel::QoBehaviorEventModel(std::string eventName) {
  event_name = std::move(eventName);
  QoBehaviorGameState::FillCommon(*this);
}

}  // namespace QoEventSystem
