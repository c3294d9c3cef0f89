/*
 * Ties an item's notification subscription to its life: set-up comes before subscribing, and
 * unsubscribing comes before clean-up, so no notification reaches an item already cleaned up.
 */
#include "ui/ItemBase.h"

#include "ui/NotifyListRegistration.h"

void ItemBase::Start() {
  OnItemStart();
  RegisterNotify();
}

void ItemBase::OnDestroy() {
  RemoveNoti();
  OnItemDestroy();
  AfterItemDestroy();
}

void ItemBase::RegisterNotify() {
  Varkel::RegisterNotifyList(AddNotify(), Varkel::NotificationDelegate::Bind(*this, &ItemBase::HandleNoti));
}

void ItemBase::RemoveNoti() {
  // Uses notifyList directly, since calling AddNotify again would append the ids a second time.
  Varkel::RemoveNotifyList(notifyList, Varkel::NotificationDelegate::Bind(*this, &ItemBase::HandleNoti));
}
