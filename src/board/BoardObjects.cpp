/*
 * Forwards a post and its parameters to the shared notification controller.
 */
#include "board/BoardObjects.h"

#include "ui/NotificationController.h"

void BoardObjects::Send(std::uint32_t id, std::vector<std::any> param) {
  Varkel::NotificationController::Instance().SendNotification(id, param);
}
