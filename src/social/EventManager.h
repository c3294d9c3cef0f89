#pragma once

#include <memory>

#include "foundation/MonoSingleton.h"
#include "social/EventOutputModel.h"
#include "social/RankType.h"
#include "social/TimedEventType.h"

// Holds the events the backend announced: the running timed event and the
// permanent leaderboard event, each shared with the screens that show it.
// None is held until the event feature fetches them.
class EventManager : public MonoSingleton<EventManager> {
 public:
  std::shared_ptr<EventOutputModel> timedEventModel;
  std::shared_ptr<EventOutputModel> permanentEventModel;

  // The held event of that kind, or null (also for a value that is no kind).
  std::shared_ptr<EventOutputModel> GetCurrentEventModel(RankType type) const;
  // The held event of that kind exists and is ongoing.
  bool IsRankOngoing(RankType type) const;
  // The scene of the held timed event by its title's first letter ("W" war,
  // "S" space, "R" revolution); Invalid when none is held, it is not
  // ongoing, or the letter is another.
  TimedEventType ShowTimedEventType() const;
};
