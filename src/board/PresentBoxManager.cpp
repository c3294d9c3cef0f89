/*
 * Adds up play time and forwards checks, offline drops and board changes to the box controller it
 * owns.
 */
#include "board/PresentBoxManager.h"

PresentBoxManager::PresentBoxManager() : boxController(std::make_unique<BoxController>(*this)) {}

void PresentBoxManager::UpdateBoxInterval(float coolInterval) {
  boxCoolInterval += coolInterval;
  // Passes the running total, not the increment.
  boxController->CheckBox(boxCoolInterval);
}

void PresentBoxManager::CheckOfflineBox(std::int64_t interval) { boxController->CheckOfflineBox(interval); }

void PresentBoxManager::OnBoardSelected() { boxController->LoadWaitToPresentBox(); }
