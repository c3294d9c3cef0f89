#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

  // Asks the backend for the running timed event and the permanent event of
  // that id. Until the event feature is built nothing is asked; the calls
  // are kept ("QueryTimedEvent", "QueryPermanentEvent(<id or none>)",
  // "CheckLastEventReward"), in order, for tests.
  void QueryTimedEvent(std::function<void()> onSuccess = {});
  void QueryPermanentEvent(const std::optional<std::string>& eventId, std::function<void()> onSuccess = {});
  // Claims a finished timed event's saved reward once its deadline passed.
  void CheckLastEventReward();
  std::vector<std::string> queries;
};
