/*
 * Turns the origin of the membership window into analytics events for showing and clicking. The
 * origin is copied out of the record at construction, so the record need not outlive the
 * controller.
 */
#include "store/VIPLogController.h"

#include "online/EventLogger.h"
#include "store/VIPLogModel.h"

VIPLogController::VIPLogController(const VIPLogModel& model) : _LoginFrom(model.LoginFrom) {}

std::string VIPLogController::GetLaunchName() const {
  switch (_LoginFrom) {
    case LOGIN_FROM_LAUNCH: return "launch";
    case LOGIN_FROM_OFFLINE: return "offline";
    case LOGIN_FROM_ADD_ARPON: return "add_arpon";
    case LOGIN_FROM_BUTTON: return "tag";
    case LOGIN_FROM_ICON: return "icon";
    default: return "Unknowed";
  }
}

void VIPLogController::ShowVIPViewEvent() const {
  EventLogger::LogEventByScene(_LoginFrom == LOGIN_FROM_LAUNCH ? "show_sub_install" : "show_sub_from", "action",
                               GetLaunchName());
}

void VIPLogController::ClickVIPEvent() const {
  // Launch has its own event name and the fixed action "click"; an offline origin instead sends
  // "click_sub_from" with the action "offline".
  if (_LoginFrom == LOGIN_FROM_LAUNCH) {
    EventLogger::LogEventByScene("click_sub_install", "action", "click");
  } else {
    EventLogger::LogEventByScene("click_sub_from", "action", GetLaunchName());
  }
}
