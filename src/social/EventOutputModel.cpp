#include "social/EventOutputModel.h"

EventStatus EventOutputModel::CurrentStatus() const {
  if (Status == "ongoing") {
    currentStatus = EventStatus::OnGoing;
  } else if (Status == "waiting") {
    currentStatus = EventStatus::Waiting;
  } else if (Status == "finished") {
    currentStatus = EventStatus::Finished;
  }
  return currentStatus;
}
