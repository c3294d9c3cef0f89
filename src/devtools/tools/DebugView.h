/*
 * Declares a debug window in which most toggles share one path: an inline handler passes
 * FlipSwitch the toggle's object and the switch behind it. Handlers with further steps, such as
 * opening a window or granting currency, are defined out of line. InitWindow fills the widget
 * references, and the handlers read them later through Get, which gives null for a widget that was
 * not found.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/debug/DebugName.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "ui/WindowBase.h"

// The testers' window, reached by tapping the avatar of the settings' data
// tab: the debug switches as on/off toggles, test diamonds, VIP on and off
// without a purchase, a chosen top plane level and the vibration length.
class DebugView : public WindowBase {
 public:
  // Sprite names handed to SetSpriteName, so they must match the names of the toggle images.
  static constexpr const char* PRESS_ON = "on";
  static constexpr const char* PRESS_OFF = "off";
  // Granted per tap, so three taps add 3000.
  static constexpr int kTestDiamonds = 1000;

  // A new toggle needs a handler like these, a BindToggle call and a row in InitWindow's table,
  // all naming the same switch.
  void OnClickDebug() { FlipSwitch(_Debug, DebugName::IsDebug); }
  void OnClickOffine() { FlipSwitch(_Offline, DebugName::Offline_Debug_1); }
  void OnClickLog();
  void OnClickMoney() { FlipSwitch(_Money, DebugName::Money_Debug_3); }
  void OnClickFreeBonus() { FlipSwitch(_FreeBonus, DebugName::FreeBonus_Debug_4); }
  void OnClickAds() { FlipSwitch(_Ads, DebugName::TestAds_Debug_5); }
  void OnClickEvent() { FlipSwitch(_Event, DebugName::LogEvent_Debug_6); }
  void OnClickLadyUser() { FlipSwitch(_LadyUser, DebugName::IsLadyUser_Debug_7); }
  void OnClickConfig();
  void OnClickIsDevServer() { FlipSwitch(_IsDevServer, DebugName::IsDevelopmentServer_9); }
  void OnClickIsSkipGuide() { FlipSwitch(_IsSkipGuide, DebugName::IsSkipInitGuide_10); }
  void OnClickIsUseTestRankData() { FlipSwitch(_IsUseTestRankData, DebugName::isUseTestRankData_11); }
  void OnClickIsLimitOffer() { FlipSwitch(_IsLimitOffer, DebugName::isLimitOfferTest_Debug_13); }
  void OnClickUserLevel() { FlipSwitch(_UserLevelDebug, DebugName::PeopleLevelTest_Debug_16); }
  void OnClickFreeDiamond() { FlipSwitch(_FreeDimoandDebug, DebugName::FreeDiamondTest_Debug_19); }
  void OnClickVip();
  void OnClickAddDiamond();
  void OnClickClose();
  void OnclickVibrateButton();
  void SetPlaneLevel();
  // Takes the slider's value, where 1.0 stands for 100 ms.
  void ChangeVibrateValue(float value);

  static void UpdateButtonSate(engine::GameObject* toggle, bool on);
  // What the switch's toggle shows: the switch as the game reads it.
  static bool SwitchReads(DebugName name);
  // "0.050s" for 50 ms.
  static std::string VibrateText(std::int64_t milliseconds);

 protected:
  // The context is ignored; what the window shows comes from the managers.
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  // A missing toggle does not stop the switch from being stored; just the repaint is skipped.
  void FlipSwitch(const engine::Ref<engine::GameObject>& toggle, DebugName name);
  engine::GameObject* BindToggle(const char* name, void (DebugView::*handler)());
  engine::Button* BindButton(const char* name, void (DebugView::*handler)());

  // Held as objects and not as buttons, because repainting needs the sprite on the same object.
  engine::Ref<engine::GameObject> _Debug, _Offline, _LogDebug, _Money, _FreeBonus, _Ads, _Event, _Vip, _LadyUser,
      _ShowServer, _IsDevServer, _IsSkipGuide, _IsUseTestRankData, _IsLimitOffer, _UserLevelDebug,
      _FreeDimoandDebug;
  engine::Ref<engine::Button> _CloseBtn, _AddDiamond, _VibrateButton, _PlaneLevelSetButton;
  engine::Ref<engine::Slider> _Vibrate;
  engine::Ref<engine::Label> _VibrateTimeValue;
  // Kept because the text is read when the set button is tapped, not while typing.
  engine::Ref<engine::InputField> _PlaneLevelSetInput;
};
