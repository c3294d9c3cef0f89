#include "online/FacebookManager.h"

#include "engine/routine/MainThread.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

engine::Routine AnswerRefused() {
  co_await engine::NextFrame{};
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_FACEBOOK_LOGIN_FAIL);
}

}  // namespace

void FacebookManager::Login(LoginFrom from) {
  loginAttempts.push_back(from);
  engine::MainThread::Post(AnswerRefused());
}
