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

bool EventManager::IsRankOngoing(RankType type) const {
  const auto event = GetCurrentEventModel(type);
  return event && event->CurrentStatus() == EventStatus::OnGoing;
}

TimedEventType EventManager::ShowTimedEventType() const {
  if (!IsRankOngoing(RankType::Timed)) return TimedEventType::Invalid;
  const std::string& title = timedEventModel->Title;
  if (title.starts_with("W")) return TimedEventType::War;
  if (title.starts_with("S")) return TimedEventType::Space;
  if (title.starts_with("R")) return TimedEventType::Revolution;
  return TimedEventType::Invalid;
}

void EventManager::QueryTimedEvent(std::function<void()> /*onSuccess*/) { queries.emplace_back("QueryTimedEvent"); }

void EventManager::QueryPermanentEvent(const std::optional<std::string>& eventId,
                                       std::function<void()> /*onSuccess*/) {
  queries.push_back("QueryPermanentEvent(" + eventId.value_or("none") + ")");
}

void EventManager::CheckLastEventReward() { queries.emplace_back("CheckLastEventReward"); }
