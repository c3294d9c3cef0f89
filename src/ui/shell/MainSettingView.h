#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "ui/WindowBase.h"

// The career window of the main scene: three tabs, data (profile, level,
// earnings, equipment), glory (badges) and settings (switches, links, the
// player's id), of which one shows at a time; it always opens on the data
// tab. The tabs are items of their own that refresh when they first show.
class MainSettingView : public WindowBase {
 public:
  static constexpr const char* DATA_BTN_SPRITE_NAME = "data_btn";
  static constexpr const char* GLORY_BTN_SPRITE_NAME = "glory_btn";
  static constexpr const char* SETTING_BTN_SPRITE_NAME = "setting_btn";
  // Appended to a tab button's sprite while another tab is chosen.
  static constexpr const char* OFF_SUFFIX = "_off";

  void OnClickDataBtn();
  void OnCLickGloryBtn();
  void OnClickSettingBtn();
  void OnClickCloseBtn();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}

 private:
  enum class Tab { Data, Glory, Setting };
  void SelectTab(Tab tab, const char* behaviourEvent);

  engine::Ref<engine::Sprite> _DataBtn;
  engine::Ref<engine::Sprite> _GloryBtn;
  engine::Ref<engine::Sprite> _SettingBtn;
  engine::Ref<engine::GameObject> _CloseBtn;
  engine::Ref<engine::GameObject> _DataView;
  engine::Ref<engine::GameObject> _GloryView;
  engine::Ref<engine::GameObject> _SettingView;
};
