#include "social/EventManager.h"

std::shared_ptr<EventOutputModel> EventManager::GetCurrentEventModel(RankType type) const {
  switch (type) {
    case RankType::Timed:
      return timedEventModel;
    case RankType::Permanent:
      return permanentEventModel;
  }
  return nullptr;
}
