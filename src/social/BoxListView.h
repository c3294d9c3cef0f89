#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resource/Resources.h"
#include "engine/routine/Routine.h"
#include "social/HelpBoxController.h"
#include "ui/ItemViewBase.h"

class HelpBoxItem;

// The help-box page of a joined club: the ask button (ask, count down, open,
// no more boxes) and the club's boxes, added a few per frame. It starts at
// its first frame, when the club window first shows it, and keeps its
// controller while the window lives; nothing is saved.
//
// Objects by name: "BoxScroll" (scroll view), "BoxTable" (rows from
// "Item/HelpBoxItem"), "AskBtn" (tap target and sprite) with the state
// objects "AskBtn_CanOpen", "AskBtn_NoMoreBox", "AskBtn_CanAsk",
// "AskBtn_CountDownAsk" and the labels "AskBtn_CanAsk_AskHelpLabel",
// "AskBtn_CountDownAsk_RemainTimestampForRefreshBoxLabel",
// "AskBtn_CountDownAsk_AskHelpLabel".
class BoxListView : public ItemViewBase {
 public:
  static constexpr const char* ASK_BTN_SPRITE = "Help/open_box_btn";
  static constexpr const char* ASK_BTN_SPRITE_N = "Help/open_box_n";
  static constexpr const char* HELP_BOX_ITEM_PREFAB = "Item/HelpBoxItem";

  void InitView();
  void UpdateAskBtn();
  void UpdateHelpBox();
  void ClickAskBtn();
  void OpenBox();
  static void CanRequest();
  static void MaxRequest();
  engine::Routine DelayUpdate();

  const std::shared_ptr<HelpBoxController>& Controller() const { return controller; }
  const std::vector<engine::Ref<HelpBoxItem>>& Rows() const { return helpBoxItemList; }
  std::int64_t Msec() const { return msec; }

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void Update() override;

 private:
  void InitData();
  void RestartClock();
  engine::Routine AddBoxItem();
  engine::GameObject* Object(const char* name) const;
  void ShowState(const char* shown);
  void SetCountText(const char* labelName);
  void ApplyCountText();

  std::shared_ptr<HelpBoxController> controller;
  std::shared_ptr<HelpBoxOutputModel> model;
  std::vector<engine::Ref<HelpBoxItem>> helpBoxItemList;
  std::shared_ptr<const engine::ObjectTemplate> helpBoxItem;
  engine::RoutineHandle addRows;
  bool isInited = false;
  std::int64_t msec = 0;
  std::int64_t openViewTime = 0;
  bool isUpdateAskBtn = false;
  // The label of the shown state that carries the box count, if any.
  const char* countLabelName = nullptr;
};
