/*
 * Shows the club's help boxes and an ask button whose state follows the player's own box. InitData
 * creates the controller and shares its model; UpdateAskBtn and UpdateHelpBox then draw from the
 * two, and notifications trigger the later redraws. A clock, msec since openViewTime, is measured
 * every frame against the model's remaining time and is also passed to the controller when asking.
 * Rows are built by a routine, of which one runs at a time.
 */
#include "social/BoxListView.h"

#include <any>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Table.h"
#include "foundation/TimeUtils.h"
#include "foundation/resource/ResourcePool.h"
#include "social/HelpBoxItem.h"
#include "social/SocialUi.h"
#include "ui/LanguageStrUtil.h"
#include "ui/Notification.h"
#include "ui/NotifyConst.h"
#include "ui/ToastConst.h"

namespace {
constexpr const char* kStates[] = {"AskBtn_CanOpen", "AskBtn_NoMoreBox", "AskBtn_CanAsk", "AskBtn_CountDownAsk"};
constexpr const char* kCountdownLabel = "AskBtn_CountDownAsk_RemainTimestampForRefreshBoxLabel";
}  // namespace

engine::GameObject* BoxListView::Object(const char* name) const { return SocialUi::FindObject(transform(), name); }

void BoxListView::OnItemStart() {
  InitData();
  UpdateAskBtn();
  UpdateHelpBox();
}

void BoxListView::InitView() {
  UpdateAskBtn();
  UpdateHelpBox();
}

// Zeroes the elapsed time and takes now as its start. The model's remaining time counts from this
// moment, so the restart belongs with fresh data: a successful load or a new request.
void BoxListView::RestartClock() {
  msec = 0;
  openViewTime = Varkel::TimeUtils::GetCurrentUTSeconds();
}

void BoxListView::InitData() {
  helpBoxItemList.clear();
  // The callback may outlive this view, so it goes through a Ref that is checked for null instead
  // of holding a bare pointer.
  engine::Ref<BoxListView> self(this);
  controller = std::make_shared<HelpBoxController>([self](bool ok) {
    if (BoxListView* view = self.Get(); view != nullptr && ok) view->RestartClock();
  });
  model = controller->GetHelpBoxOutputModel();
  // Set last: Update reads the model without a null check and relies on this flag.
  isInited = true;
}

void BoxListView::Update() {
  if (!isInited) return;
  // 64-bit throughout: the same value as 32-bit milliseconds for the first
  // 24 days, without their overflow after.
  msec = (Varkel::TimeUtils::GetCurrentUTSeconds() - openViewTime) * 1000;
  // In milliseconds, below zero once the wait is over. With 60000 to wait and 61 s elapsed it is
  // 60000 - 61000 = -1000.
  const std::int64_t remaining = model->UserOwnBox.RemainTimestampForAskBox - msec;
  // The flag lets the button be rebuilt once when the wait runs out, not in every frame after; a
  // new request clears it.
  if (remaining < 0 && !isUpdateAskBtn) {
    isUpdateAskBtn = true;
    UpdateAskBtn();
  }
  SocialUi::SetText(Object(kCountdownLabel), Varkel::TimeUtils::GetTimeHour(static_cast<double>(remaining / 1000)));
  // A label's localisation puts its pattern back when it first starts.
  ApplyCountText();
}

void BoxListView::ShowState(const char* shown) {
  // Compares the text, not the pointers, so a literal passed by a caller matches its entry in
  // kStates. Exactly one state stays visible when the name is listed.
  for (const char* state : kStates) SocialUi::SetActive(Object(state), std::string_view(state) == shown);
}

void BoxListView::SetCountText(const char* labelName) {
  // Keeps the pointer, not a copy, so the name must live as long as the view; string literals do.
  countLabelName = labelName;
  ApplyCountText();
}

// Runs every frame through Update, so it writes only when the label differs from the wanted text.
// With 3 boxes of 5 the count is "(3/5)", put into the label's localised pattern; without a
// pattern the label is left alone.
void BoxListView::ApplyCountText() {
  if (countLabelName == nullptr) return;
  engine::GameObject* object = Object(countLabelName);
  auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
  if (label == nullptr) return;
  const std::string count =
      "(" + std::to_string(model->UserOwnBox.CurrentBoxNumber) + "/" + std::to_string(model->MaxBoxCount) + ")";
  const std::string pattern = LanguageStrUtil::GetStrFromKey(*object);
  if (pattern.empty() || label->Text() == LanguageStrUtil::GetText(pattern, count)) return;
  LanguageStrUtil::SetText(*label, count);
}

void BoxListView::UpdateAskBtn() {
  if (!controller) return;
  // Cleared first, so that states without a count leave ApplyCountText nothing to write.
  countLabelName = nullptr;
  const bool own = controller->isUserHelpBoxInShow();
  const bool open = controller->isUserHelpBoxCanOpen();
  const bool ask = controller->isUserHelpBoxCanAsk(msec);
  engine::GameObject* button = Object("AskBtn");
  engine::Ref<BoxListView> self(this);
  auto askTap = [self] {
    if (BoxListView* view = self.Get()) view->ClickAskBtn();
  };
  // The branches are tried in order. An own box that can open beats asking; an own box that cannot
  // open gives ask or countdown, depending on the elapsed time; without an own box it is ask or
  // "no more boxes". Each branch sets tap, sprite and state together, so none is left over from
  // the state before.
  if (own && !open && !ask) {
    SocialUi::OnTap(button, [] { CanRequest(); });
    SocialUi::SetSprite(button, ASK_BTN_SPRITE_N);
    ShowState("AskBtn_CountDownAsk");
    SetCountText("AskBtn_CountDownAsk_AskHelpLabel");
  } else if (own && !open) {
    SocialUi::OnTap(button, askTap);
    SocialUi::SetSprite(button, ASK_BTN_SPRITE);
    ShowState("AskBtn_CanAsk");
    SetCountText("AskBtn_CanAsk_AskHelpLabel");
  } else if (own) {
    SocialUi::OnTap(button, [self] {
      if (BoxListView* view = self.Get()) view->OpenBox();
    });
    SocialUi::SetSprite(button, ASK_BTN_SPRITE);
    ShowState("AskBtn_CanOpen");
  } else if (ask) {
    SocialUi::OnTap(button, askTap);
    SocialUi::SetSprite(button, ASK_BTN_SPRITE);
    ShowState("AskBtn_CanAsk");
    // The first request too shows the count: the label's pattern alone would
    // show its bare "#".
    SetCountText("AskBtn_CanAsk_AskHelpLabel");
  } else {
    SocialUi::OnTap(button, [] { MaxRequest(); });
    SocialUi::SetSprite(button, ASK_BTN_SPRITE_N);
    ShowState("AskBtn_NoMoreBox");
  }
}

void BoxListView::UpdateHelpBox() {
  engine::GameObject* table = Object("BoxTable");
  if (table == nullptr) return;
  // The old routine has to stop before the table is emptied, or it would go on adding rows to the
  // new list. The rows are then destroyed immediately because the loop waits for the child count
  // to fall.
  StopRoutine(addRows);
  while (table->transform().ChildCount() > 0) engine::DestroyImmediate(table->transform().GetChild(0)->gameObject());
  helpBoxItemList.clear();
  helpBoxItem = ResourcePool::Instance().LoadPrefab(HELP_BOX_ITEM_PREFAB);
  addRows = StartRoutine(AddBoxItem());
}

// Adds rows in batches, so a long list does not hold up one frame.
engine::Routine BoxListView::AddBoxItem() {
  engine::GameObject* tableObject = Object("BoxTable");
  auto* table = tableObject != nullptr ? tableObject->GetComponent<engine::Table>() : nullptr;
  SocialUi::Reposition(table);
  for (std::size_t i = 0; helpBoxItem != nullptr && tableObject != nullptr && i < model->BoxInfoList.size(); ++i) {
    engine::GameObject* made = engine::Instantiate(helpBoxItem, tableObject);
    auto* item = made != nullptr ? made->GetComponent<HelpBoxItem>() : nullptr;
    if (item != nullptr) {
      helpBoxItemList.emplace_back(item);
      // The list may have changed while the rows were waiting for a frame.
      if (i < model->BoxInfoList.size()) item->ReadHelpBox(model->BoxInfoList[i], controller);
    }
    SocialUi::Reposition(table);
    // True for rows 0, 5, 10 and so on: the first row comes alone, then five at a time. Twelve
    // rows are made as 1, 5, 5 and 1.
    if (i % 5 == 0) co_await engine::NextFrame{};
  }
  SocialUi::Reposition(table);
  engine::GameObject* scroll = Object("BoxScroll");
  // Back to the start of the list, once all rows are laid out.
  if (auto* view = scroll != nullptr ? scroll->GetComponent<engine::ScrollView>() : nullptr) view->SetDragAmount(0.0f, 0.0f);
}

std::vector<std::uint32_t>& BoxListView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_LOADED_HELP_BOX_VIEW_INFO);
  notifyList.push_back(NotifyConst::CMD_REFRESH_HELP_BOX_LIST);
  notifyList.push_back(NotifyConst::CMD_USER_REQUEST_HELP_BOX);
  notifyList.push_back(NotifyConst::CMD_USER_OPENED_HELP_BOX);
  return notifyList;
}

void BoxListView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_REFRESH_HELP_BOX_LIST: {
      // Parameter 0 holds the ids of the changed boxes. Their rows are updated in place, which
      // keeps the scroll position; ids without a box or a live row are passed over.
      const auto& ids = notification.Param<std::vector<std::string>>(0);
      for (const std::string& id : ids) {
        for (const auto& box : model->BoxInfoList) {
          if (box.BoxID != id) continue;
          for (const auto& row : helpBoxItemList) {
            if (HelpBoxItem* item = row.Get(); item != nullptr && item->BoxID() == id) item->UpdateHelpedBox(box);
          }
        }
      }
      break;
    }
    case NotifyConst::CMD_USER_REQUEST_HELP_BOX:
      // The clock restarts before the button is rebuilt, since UpdateAskBtn judges by msec;
      // clearing the flag lets Update react when the new wait ends.
      RestartClock();
      isUpdateAskBtn = false;
      UpdateAskBtn();
      UpdateHelpBox();
      break;
    case NotifyConst::CMD_USER_OPENED_HELP_BOX:
      UpdateAskBtn();
      UpdateHelpBox();
      break;
    default:
      break;
  }
}

// Only passes the request on with the elapsed time. The page itself is redrawn when
// CMD_USER_REQUEST_HELP_BOX arrives.
void BoxListView::ClickAskBtn() {
  if (controller) controller->AskUserHelpBox(msec);
}

void BoxListView::OpenBox() {
  if (controller) controller->OpenBox();
}

// The tap's answer while the countdown runs: a toast, and no request is sent.
void BoxListView::CanRequest() { SocialUi::ShowToastOnce(ToastConst::CAN_NOT_REQUEST_HELPED_BOX); }

void BoxListView::MaxRequest() { SocialUi::ShowToastOnce(ToastConst::REQUEST_HELP_BOX_NUM_TODAY_LIMIT); }

engine::Routine BoxListView::DelayUpdate() {
  co_await engine::WaitForSeconds{0.1f};
  UpdateHelpBox();
  UpdateAskBtn();
}
