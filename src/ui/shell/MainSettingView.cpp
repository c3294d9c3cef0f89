/*
 * Binds the tab buttons and tab bodies by object name and turns a tap on a tab into one call of
 * SelectTab, which redraws all three buttons and bodies from the chosen tab. No field remembers
 * the current tab: the sprite names and the bodies' active flags are the only record of it. A tab
 * button or body that the template lacks is skipped.
 */
#include "ui/shell/MainSettingView.h"

#include <string>

#include "online/QoBehaviorEventHelper.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

// For the data tab the chosen button shows "data_btn" and the unchosen one "data_btn_off", so each
// tab needs both sprites.
void ShowTabButton(engine::Sprite* button, const char* spriteName, bool chosen) {
  if (button) button->SetSpriteName(chosen ? spriteName : std::string(spriteName) + MainSettingView::OFF_SUFFIX);
}

void ShowBody(engine::GameObject* body, bool chosen) {
  if (body) body->SetActive(chosen);
}

}  // namespace

void MainSettingView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  _DataBtn = widgets::Part<engine::Sprite>(allObjects, "DataBtn");
  _GloryBtn = widgets::Part<engine::Sprite>(allObjects, "GloryBtn");
  _SettingBtn = widgets::Part<engine::Sprite>(allObjects, "SettingBtn");
  _CloseBtn = widgets::Find(allObjects, "CloseBtn");
  _DataView = widgets::Find(allObjects, "Data");
  _GloryView = widgets::Find(allObjects, "Glory");
  _SettingView = widgets::Find(allObjects, "Settings");

  // Has to follow the lookups, since it draws on the bound sprites and bodies. Going through the
  // tap handler means that opening the window also plays the button clip and tracks
  // "open_career_stats".
  OnClickDataBtn();

  if (_DataBtn) widgets::OnTap(&_DataBtn->gameObject(), *this, &MainSettingView::OnClickDataBtn);
  if (_GloryBtn) widgets::OnTap(&_GloryBtn->gameObject(), *this, &MainSettingView::OnCLickGloryBtn);
  if (_SettingBtn) widgets::OnTap(&_SettingBtn->gameObject(), *this, &MainSettingView::OnClickSettingBtn);
  widgets::OnTap(_CloseBtn.Get(), *this, &MainSettingView::OnClickCloseBtn);
}

void MainSettingView::OnClickDataBtn() { SelectTab(Tab::Data, "open_career_stats"); }

void MainSettingView::OnCLickGloryBtn() { SelectTab(Tab::Glory, "open_career_glory"); }

void MainSettingView::OnClickSettingBtn() { SelectTab(Tab::Setting, "open_career_settings"); }

void MainSettingView::OnClickCloseBtn() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_MainSettingView);
}

// Tapping the tab already on show is not filtered out: it plays the clip and tracks the event
// again.
void MainSettingView::SelectTab(Tab tab, const char* behaviourEvent) {
  SoundManager::Instance().PlayButtonClip();
  ShowTabButton(_DataBtn.Get(), DATA_BTN_SPRITE_NAME, tab == Tab::Data);
  ShowTabButton(_GloryBtn.Get(), GLORY_BTN_SPRITE_NAME, tab == Tab::Glory);
  ShowTabButton(_SettingBtn.Get(), SETTING_BTN_SPRITE_NAME, tab == Tab::Setting);
  ShowBody(_DataView.Get(), tab == Tab::Data);
  ShowBody(_GloryView.Get(), tab == Tab::Glory);
  ShowBody(_SettingView.Get(), tab == Tab::Setting);
  QoBehaviorEventHelper::TrackOpenViews(behaviourEvent);
}
