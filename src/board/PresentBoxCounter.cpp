/*
 * Measures scaled game time between frames and passes it on in slices to the present-box manager.
 * Notifications start delayed routines beside this clock: one holds the ticks back, the other
 * reports an opened box to the tutorial.
 */
#include "board/PresentBoxCounter.h"

#include "board/PresentBoxManager.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "quests/GuideManager_S.h"
#include "ui/NotifyConst.h"

void PresentBoxCounter::OnItemStart() { lastCheckTime = engine::Time::ScaledTime(); }

std::vector<std::uint32_t>& PresentBoxCounter::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_INPUT_SHAKE);
  notifyList.push_back(NotifyConst::CMD_NORMAL_BOX_DESTROY);
  return notifyList;
}

void PresentBoxCounter::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_INPUT_SHAKE) {
    isShake = true;
    StartRoutine(ShakePause());
  } else if (notification.name == NotifyConst::CMD_NORMAL_BOX_DESTROY) {
    StartRoutine(NoticeBoxOpened());
  }
}

void PresentBoxCounter::Update() {
  // Returns without moving lastCheckTime, so the first tick afterwards also carries the time
  // waited here.
  if (!GuideManager_S::Instance().HadShowInitGuideView()) return;
  const double now = engine::Time::ScaledTime();
  const double elapsed = now - lastCheckTime;
  // Skipped frames leave lastCheckTime alone and their time adds up: with frames of 0.04 s, the
  // third one passes on 0.12 s.
  if (elapsed < PresentBoxManager::BOX_CHECK_INTERVAL || isShake) return;
  lastCheckTime = now;
  PresentBoxManager::Instance().UpdateBoxInterval(static_cast<float>(elapsed));
}

engine::Routine PresentBoxCounter::ShakePause() {
  co_await engine::WaitForSeconds{SHAKE_PAUSE_SECONDS};
  // Of overlapping pauses the first to end resumes the ticks.
  isShake = false;
}

engine::Routine PresentBoxCounter::NoticeBoxOpened() {
  co_await engine::WaitForSeconds{BOX_OPENED_NOTICE_DELAY};
  GuideManager_S::Instance().CheckGuideLogic(engine::Ref<engine::Object>(&gameObject()), SourceOperate::OpenBox, {});
}
