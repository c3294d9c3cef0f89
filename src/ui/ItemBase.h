#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "ui/Notification.h"

// The base of HUD and list items that react to notifications. At its first
// frame an item runs OnItemStart and then subscribes to the ids AddNotify
// returns; when destroyed it unsubscribes and runs OnItemDestroy. An item
// that is never active never starts, so it never subscribes.
class ItemBase : public engine::Component {
 public:
  const std::vector<std::uint32_t>& NotifyList() const { return notifyList; }

  void RegisterNotify();
  void RemoveNoti();

 protected:
  virtual void OnItemStart() = 0;
  virtual void OnItemDestroy() = 0;
  // Appends the item's ids to notifyList and returns it; called once, at the
  // first frame.
  virtual std::vector<std::uint32_t>& AddNotify() { return notifyList; }
  virtual void HandleNoti(const Varkel::Notification& /*notification*/) {}

  void Start() final;
  void OnDestroy() final;

  std::vector<std::uint32_t> notifyList;

 private:
  // The last step of the clean-up.
  virtual void AfterItemDestroy() {}
};
