#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "ui/WindowBase.h"

// Shows the remote rewarded-video, interstitial and purchase configurations
// as indented text, one tab each. Opened from the debug window's server
// switch; closing it turns the switch off again.
class ConfigView : public WindowBase {
 public:
  static constexpr const char* kLocalAdsConfigPath = "config/android_ad";

  void ClickVideoConfig();
  void ClickInterstialConfig();
  void ClickIapConfig();
  void CloseWindow();

  // One pass over the characters: "{" and "[" break the line and indent,
  // "}" and "]" break and outdent before themselves, "," breaks; a line
  // break is LF and each level one TAB. Quotes are not tracked, so a comma
  // or brace inside a string breaks the line too.
  static std::string FormatJson(std::string_view text);
  // The configuration as shown: "api_key" values masked.
  static std::string MaskKeys(const std::string& json);

  const std::string& VideoConfigText() const { return videoConfigStr; }
  const std::string& InterstitialConfigText() const { return intersConfigStr; }
  const std::string& IapConfigText() const { return iapConfigStr; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  void ShowTab(const std::string& text, const char* tabName);
  std::string AdsText(const std::optional<std::string>& remote) const;

  engine::Ref<engine::Button> _Close, _VideoConfig, _InterialConfig, _IapConfig;
  engine::Ref<engine::Label> _Label_Config;
  engine::Ref<engine::GameObject> _ConfigBgTrtansform;
  engine::Ref<engine::ScrollView> _UIScroll;
  engine::Ref<engine::ScrollBar> _ScrollBar;
  engine::Ref<engine::GameObject> _UiTabelTrans;
  std::string videoConfigStr;
  std::string intersConfigStr;
  std::string iapConfigStr;
};
