#pragma once

#include <cstdint>

#include "ui/ItemViewBase.h"

// The entry button of the running timed event on the main board: the space,
// war or revolution button with the time left, shown once the event's start
// tip was seen, glowing until the player has entered the event once. A tap
// goes to the event's board. The main window's template serves the event
// boards too: there the button removes itself.
//
// Objects by name below the item: "_EventBtnScale" (scale tween) with
// "_SpaceEventBtn", "_WarEventBtn", "_RevoEventBtn"; "_RankTime" (label),
// "_Effect" (glow).
class EventSceneButton : public ItemViewBase {
 public:
  // Seconds of engine time between two reads of the time left.
  static constexpr float TIME_INDERV = 1.0f;

  void OnClickSpaceEventBtn();
  void OnClickWarEventBtn();
  void OnClickRevolutionEventBtn();
  void UpdateCanEnterTimeTypeEvent();
  void UpdateEventBtnState();
  void CheckEffect(bool isEventStart);
  void HideSceneBtn();

  bool IsEventOpen() const { return isEventOpen; }
  std::int64_t CountDown() const { return countDown; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  engine::GameObject* Part(const char* name) const;

  bool shouldShowEventBtn = false;
  bool closeEvetnTipView = false;
  std::int64_t countDown = 0;
  double currentTime = 0.0;
  bool isEventOpen = false;
  bool started = false;
};
