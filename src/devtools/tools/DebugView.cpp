/*
 * Connects the widgets of a debug window to the debug switches and to several game managers.
 * InitWindow finds the widgets by name, binds their handlers and then paints each toggle from the
 * current state. Most taps run through FlipSwitch, which writes to DebugManager and repaints from
 * what it reads back; the VIP toggle asks PurchaseDataManager instead. The vibration length lives
 * in GameStateManager, where the slider writes it and the test button reads it, so the window
 * holds no copy of its own.
 */
#include "devtools/tools/DebugView.h"

#include <cstdio>

#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "foundation/debug/DebugManager.h"
#include "devtools/tools/OnScreenDebugText.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/platform/PlatformHepler.h"
#include "foundation/scene/InstanceManager.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"

using Varkel::WindowID;

// The master switch has its own accessor; the other names go through IsOn, whose answer can differ
// from the stored value while the master switch is off.
bool DebugView::SwitchReads(DebugName name) {
  DebugManager& debug = DebugManager::Instance();
  return name == DebugName::IsDebug ? debug.IsDebug() : debug.IsOn(name);
}

// Dividing as double keeps the milliseconds: 7 gives "0.007s" and 1250 gives "1.250s". The longest
// 64-bit value needs 23 characters with its terminator, so 32 are enough.
std::string DebugView::VibrateText(std::int64_t milliseconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3fs", static_cast<double>(milliseconds) / 1000.0);
  return text;
}

// Accepts null, so callers can pass the result of Get unchecked. An object without a sprite is
// left alone.
void DebugView::UpdateButtonSate(engine::GameObject* toggle, bool on) {
  if (toggle == nullptr) return;
  if (auto* sprite = toggle->GetComponent<engine::Sprite>()) sprite->SetSpriteName(on ? PRESS_ON : PRESS_OFF);
}

// A toggle is an object with an on/off sprite and a button: both bind the
// same way.
engine::GameObject* DebugView::BindToggle(const char* name, void (DebugView::*handler)()) {
  // The button result is dropped on purpose: an object without a button is still returned and can
  // still show its state.
  BindButton(name, handler);
  return GetObject(name);
}

// Returns null, with nothing bound, when the object or its button component is missing.
engine::Button* DebugView::BindButton(const char* name, void (DebugView::*handler)()) {
  engine::GameObject* object = GetObject(name);
  auto* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) return nullptr;
  // The callback captures a Ref, so a click that arrives after the window is gone finds null and
  // does nothing.
  engine::Ref<DebugView> self(this);
  button->OnClicked().Assign([self, handler](engine::GameObject&) {
    if (DebugView* view = self.Get()) (view->*handler)();
  });
  return button;
}

void DebugView::InitWindow(std::shared_ptr<BaseWindowContextData>) {
  if (engine::GameObject* slider = GetObject("_Vibrate")) {
    _Vibrate = slider->GetComponent<engine::Slider>();
    if (engine::GameObject* fill = GetObject("_VibrateFill")) _Vibrate->SetForeground(fill->GetComponent<engine::Widget>());
    if (engine::GameObject* thumb = GetObject("_VibrateThumb")) _Vibrate->SetThumb(thumb);
  }
  if (engine::GameObject* label = GetObject("_VibrateTimeValue")) _VibrateTimeValue = label->GetComponent<engine::Label>();
  if (engine::GameObject* input = GetObject("_PlaneLevelSetInput")) {
    _PlaneLevelSetInput = input->GetComponent<engine::InputField>();
    // The field shows what is typed (and its hint) through its label.
    engine::Transform* shown = input->transform().Find("Label");
    if (_PlaneLevelSetInput && shown != nullptr) {
      _PlaneLevelSetInput->SetLabel(shown->gameObject().GetComponent<engine::Label>());
    }
  }
  const std::int64_t vibrate = GameStateManager::Instance().HandheldVibrateMillSeconds;
  // The slider counts in units of 100 ms, so 50 ms sets it to 0.5. The change handler is bound
  // further down, which keeps this first value from being written back through ChangeVibrateValue.
  if (engine::Slider* slider = _Vibrate.Get()) slider->SetValue(static_cast<float>(vibrate) / 100.0f);
  if (engine::Label* label = _VibrateTimeValue.Get()) label->SetText(VibrateText(vibrate));

  _Debug = BindToggle("_Debug", &DebugView::OnClickDebug);
  _Offline = BindToggle("_Offline", &DebugView::OnClickOffine);
  _LogDebug = BindToggle("_LogDebug", &DebugView::OnClickLog);
  _Money = BindToggle("_Money", &DebugView::OnClickMoney);
  _FreeBonus = BindToggle("_FreeBonus", &DebugView::OnClickFreeBonus);
  _Ads = BindToggle("_Ads", &DebugView::OnClickAds);
  _Event = BindToggle("_Event", &DebugView::OnClickEvent);
  _Vip = BindToggle("_Vip", &DebugView::OnClickVip);
  _LadyUser = BindToggle("_LadyUser", &DebugView::OnClickLadyUser);
  _ShowServer = BindToggle("_ShowServer", &DebugView::OnClickConfig);
  _IsDevServer = BindToggle("_IsDevServer", &DebugView::OnClickIsDevServer);
  _IsSkipGuide = BindToggle("_IsSkipGuide", &DebugView::OnClickIsSkipGuide);
  _IsUseTestRankData = BindToggle("_IsUseTestRankData", &DebugView::OnClickIsUseTestRankData);
  _IsLimitOffer = BindToggle("_IsLimitOffer", &DebugView::OnClickIsLimitOffer);
  _UserLevelDebug = BindToggle("_UserLevelDebug", &DebugView::OnClickUserLevel);
  _FreeDimoandDebug = BindToggle("_FreeDimoandDebug", &DebugView::OnClickFreeDiamond);
  _CloseBtn = BindButton("_CloseBtn", &DebugView::OnClickClose);
  _AddDiamond = BindButton("_AddDiamond", &DebugView::OnClickAddDiamond);
  _VibrateButton = BindButton("_VibrateButton", &DebugView::OnclickVibrateButton);
  _PlaneLevelSetButton = BindButton("_PlaneLevelSetButton", &DebugView::SetPlaneLevel);
  if (engine::Slider* slider = _Vibrate.Get()) {
    engine::Ref<DebugView> self(this);
    slider->onChange.Assign([self](float value) {
      if (DebugView* view = self.Get()) view->ChangeVibrateValue(value);
    });
  }

  // Pairs each toggle with the switch it displays. A pair must match the one its click handler
  // passes to FlipSwitch, or the first paint would show one switch and a tap would change another.
  // The table is built after the binding calls because it copies the pointers they stored.
  const std::pair<engine::GameObject*, DebugName> toggles[] = {
      {_Debug.Get(), DebugName::IsDebug},
      {_Offline.Get(), DebugName::Offline_Debug_1},
      {_LogDebug.Get(), DebugName::WidgetLog_Debug_2},
      {_Money.Get(), DebugName::Money_Debug_3},
      {_FreeBonus.Get(), DebugName::FreeBonus_Debug_4},
      {_Ads.Get(), DebugName::TestAds_Debug_5},
      {_Event.Get(), DebugName::LogEvent_Debug_6},
      {_LadyUser.Get(), DebugName::IsLadyUser_Debug_7},
      {_ShowServer.Get(), DebugName::ShowServerConfig_8},
      {_IsDevServer.Get(), DebugName::IsDevelopmentServer_9},
      {_IsSkipGuide.Get(), DebugName::IsSkipInitGuide_10},
      {_IsUseTestRankData.Get(), DebugName::isUseTestRankData_11},
      {_IsLimitOffer.Get(), DebugName::isLimitOfferTest_Debug_13},
      {_UserLevelDebug.Get(), DebugName::PeopleLevelTest_Debug_16},
      {_FreeDimoandDebug.Get(), DebugName::FreeDiamondTest_Debug_19},
  };
  for (const auto& [toggle, name] : toggles) UpdateButtonSate(toggle, SwitchReads(name));
  // VIP is painted separately because its state comes from the purchase data and not from a debug
  // switch.
  UpdateButtonSate(_Vip.Get(), PurchaseDataManager::Instance().IsVip());
}

// Stores the negation of what the switch reads: with the master switch off
// every switch reads off, so a tap stores true and the toggle stays "off"
// until the master switch is on.
void DebugView::FlipSwitch(const engine::Ref<engine::GameObject>& toggle, DebugName name) {
  DebugManager::Instance().SetConfig(static_cast<int>(name), !SwitchReads(name));
  UpdateButtonSate(toggle.Get(), SwitchReads(name));
}

// ShowWhenOn is called after the flip, so it runs with the new value already stored, whichever way
// the switch went.
void DebugView::OnClickLog() {
  FlipSwitch(_LogDebug, DebugName::WidgetLog_Debug_2);
  OnScreenDebugText::ShowWhenOn();
}

// Asks DebugManager again after the flip, because a stored true can still read as off; the
// configuration window opens when the switch really reads on.
void DebugView::OnClickConfig() {
  FlipSwitch(_ShowServer, DebugName::ShowServerConfig_8);
  if (DebugManager::Instance().ShowServerConfig()) GameUIUtils::OnShowWindow(WindowID::WindowID_ConfigView);
}

// The current state picks the direction, so repeated use alternates between subscribing and
// cancelling. The same purchase callbacks are called directly, without a purchase.
void DebugView::OnClickVip() {
  PurchaseDataManager& purchases = PurchaseDataManager::Instance();
  if (purchases.IsVip()) {
    purchases.OnSubscribeCancel();
  } else {
    purchases.OnSubscribeSuccess();
  }
  // Read again instead of assumed, since the purchase manager decides what state results.
  UpdateButtonSate(_Vip.Get(), purchases.IsVip());
  GameUIUtils::OnCloseWindow(WindowID::WindowID_DebugView);
}

void DebugView::OnClickAddDiamond() {
  // Diamonds are granted only while the master switch is on; otherwise the tap has no effect.
  if (!DebugManager::Instance().IsDebug()) return;
  CurrencyManager::Instance().AddUserDiamond("Debug ", kTestDiamonds, "debug");
}

void DebugView::OnClickClose() { GameUIUtils::OnCloseWindow(WindowID::WindowID_DebugView); }

// Uses the length last stored by the slider, so a new setting can be felt at once.
void DebugView::OnclickVibrateButton() {
  PlatformHepler::Instance().Vibrate(GameStateManager::Instance().HandheldVibrateMillSeconds);
}

void DebugView::SetPlaneLevel() {
  const engine::InputField* input = _PlaneLevelSetInput.Get();
  if (input == nullptr) return;
  // Only a whole number: "12.5" or "12a" sets nothing.
  const auto level = engine::NumberParse::Int32(input->Value());
  ::UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  // Needs both a parsed number and an existing user data manager; when either is missing, the
  // level stays as it is.
  if (level && planes != nullptr) planes->SetPlaneLevel(*level);
}

// Reverses the scaling done in InitWindow. The cast cuts off the fraction, so 0.509 becomes 50 ms.
// The label is built from the cut value and therefore shows the length the test button will use.
void DebugView::ChangeVibrateValue(float value) {
  const auto milliseconds = static_cast<std::int64_t>(value * 100.0f);
  GameStateManager::Instance().HandheldVibrateMillSeconds = milliseconds;
  if (engine::Label* label = _VibrateTimeValue.Get()) label->SetText(VibrateText(milliseconds));
}
