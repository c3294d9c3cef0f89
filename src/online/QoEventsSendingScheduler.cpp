#include "online/QoEventsSendingScheduler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "online/QoEventNetworkManager.h"
#include "online/QoEventTracker.h"

namespace QoEventSystem {

void QoEventsSendingScheduler::CreateAndActivate() {
  if (!engine::Runtime::HasCurrent() || engine::GameObject::Find(kObjectName) != nullptr) return;
  engine::GameObject* object = engine::GameObject::Create(kObjectName);
  engine::DontDestroyOnLoad(*object);
  object->AddComponent<QoEventsSendingScheduler>()->Activate();
}

void QoEventsSendingScheduler::Activate() {
  if (activated) return;
  activated = true;
  StartRoutine(SendPass());
  StartRoutine(Periodic());
}

engine::Routine QoEventsSendingScheduler::SendPass() {
  QoEventTracker& tracker = QoEventTracker::Instance();
  tracker.MonetizationHandler().SubmitRecords();
  co_await engine::WaitForSecondsRealtime{kSpacing};
  tracker.BehaviorHandler().SubmitRecords();
  co_await engine::WaitForSecondsRealtime{kSpacing};
  tracker.AdSDKInternalHandler().SubmitRecords();
}

engine::Routine QoEventsSendingScheduler::Periodic() {
  while (true) {
    co_await engine::WaitForSecondsRealtime{Qo_Events_Send_Interval};
    co_await SendPass();
  }
}

void QoEventsSendingScheduler::OnApplicationQuit() {
  // The quit's pause just saved and sent every queue; no frame follows, so
  // the answers are taken here or not at all (a batch whose answer does not
  // come in time stays saved and goes again, under the same local ids).
  engine::HttpClient::Instance().FinishPending(QoEventNetworkManager::kPool, kQuitGrace);
}

void QoEventsSendingScheduler::OnApplicationPause(bool paused) {
  if (paused) {
    QoEventTracker::Instance().AppEnterBackground();
  } else {
    QoEventTracker::Instance().AppEnterForeground();
  }
}

}  // namespace QoEventSystem
