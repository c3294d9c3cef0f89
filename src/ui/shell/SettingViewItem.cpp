/*
 * Drives the settings tab. OnItemStart binds the objects, attaches the tap handlers, settles what
 * depends on the language and finally shows the current state. After that, log-in and log-out
 * notifications change just the text of the connect button, while the switches are redrawn by
 * their own taps. The language is read only at the start, so a change of language needs the set-up
 * steps again.
 */
#include "ui/shell/SettingViewItem.h"

#include <memory>

#include "board/GameStateManager.h"
#include "engine/host/Application.h"
#include "foundation/platform/PlatformHepler.h"
#include "online/FacebookManager.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/WidgetParts.h"
#include "ui/shell/SettingActions.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"
#include "ui/ToastModel.h"

namespace {

using Varkel::WindowID;

void Place(const engine::Ref<engine::GameObject>& object, engine::Vec2 position) {
  if (object) object->transform().SetLocalPosition(position);
}

}  // namespace

void SettingViewItem::OnItemStart() {
  // The name map lives only for this call, so whatever later methods need must be looked up here
  // and kept in a field.
  const ObjectNameMap objects = GameUIUtils::GetAllObjects(gameObject());
  namespace N = widgets;
  _ButtonSoundBtn = N::Part<engine::Sprite>(objects, "ButtonSoundBtn");
  _MusicBtn = N::Part<engine::Sprite>(objects, "MusicBtn");
  _UserIDLabel = N::Part<engine::Label>(objects, "UserIDLabel");
  _VersionLabel = N::Part<engine::Label>(objects, "VersionLabel");
  _FeedBackBtn = N::Find(objects, "FeedBackBtn");
  _ConnectBtn = N::Find(objects, "ConnectBtn");
  _Facebook_Connet_Label = N::Find(objects, "Label_connect");
  _Facebook_Connet_Icon = N::Find(objects, "Facebook_Connet_Icon");
  // The same object as _Facebook_Connet_Label, bound a second time: there as an object to move,
  // here as the component whose text key changes.
  _FacebookLocal = N::Part<UILocalize>(objects, "Label_connect");
  _CopyBtn = N::Find(objects, "CopyBtn");

  N::OnTap(_FeedBackBtn.Get(), *this, &SettingViewItem::FeedBack);
  if (_MusicBtn) N::OnTap(&_MusicBtn->gameObject(), *this, &SettingViewItem::ControllMusic);
  if (_ButtonSoundBtn) N::OnTap(&_ButtonSoundBtn->gameObject(), *this, &SettingViewItem::ControllSound);
  N::OnTap(_CopyBtn.Get(), *this, &SettingViewItem::OnClickCopyBtn);

  // These steps use the fields bound above and must stay below the lookups.
  InitConnectState();
  InitFaceBookButton();
  UpdateView();
}

// Both ids concern the log-in state; like any append to the inherited list, a second call would
// enter them twice.
std::vector<std::uint32_t>& SettingViewItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_LOG_OUT);
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);
  return notifyList;
}

void SettingViewItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_FACEBOOK_LOG_OUT) UpdateFacebookLabel(false);
  if (notification.name == NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS) UpdateFacebookLabel(true);
}

// Picks the tap handler by language and centres the label where the icon is hidden. Whether the
// button shows at all is decided in InitFaceBookButton.
void SettingViewItem::InitConnectState() {
  if (GameStateManager::Instance().IsUseChineseLanguage()) {
    SettingActions::CentreHorizontally(_Facebook_Connet_Label.Get());
    if (_Facebook_Connet_Icon) _Facebook_Connet_Icon->SetActive(false);
    widgets::OnTap(_ConnectBtn.Get(), *this, &SettingViewItem::OnShareGame);
  } else {
    widgets::OnTap(_ConnectBtn.Get(), *this, &SettingViewItem::OnClickFacebook);
  }
}

// In Chinese the connect button is hidden and the feedback button sits at y = -115; in other
// languages the button shows and feedback sits at y = -24. Both cases set an explicit value, so
// the result does not depend on the template's layout.
void SettingViewItem::InitFaceBookButton() {
  const bool chinese = GameStateManager::Instance().IsUseChineseLanguage();
  if (_ConnectBtn) _ConnectBtn->SetActive(!chinese);
  Place(_FeedBackBtn, chinese ? engine::Vec2{0.0f, -115.0f} : engine::Vec2{0.0f, -24.0f});
}

void SettingViewItem::UpdateView() {
  if (_UserIDLabel) LanguageStrUtil::SetText(*_UserIDLabel, SettingActions::PlayerId());
  if (_VersionLabel) LanguageStrUtil::SetText(*_VersionLabel, engine::Application::Version());
  SettingActions::ShowSwitch(_MusicBtn.Get(), SoundManager::Instance().MusicSoundState());
  SettingActions::ShowSwitch(_ButtonSoundBtn.Get(), SoundManager::Instance().SoundState());
  // Sets the label's first text; the notifications take over from here.
  UpdateFacebookLabel(FacebookManager::Instance().IsFacebookLoggedIn());
}

// Assigning the key is not enough by itself: OnLocalize has to follow for the label to take up the
// new text.
void SettingViewItem::UpdateFacebookLabel(bool isLogin) {
  UILocalize* label = _FacebookLocal.Get();
  if (label == nullptr) return;
  label->key = isLogin ? FACEBOOK_LOGOUT_KEY : FACEBOOK_CONNECT_KEY;
  label->OnLocalize();
}

void SettingViewItem::ControllMusic() { SettingActions::ControllMusic(_MusicBtn.Get()); }

void SettingViewItem::ControllSound() { SettingActions::ControllSound(_ButtonSoundBtn.Get()); }

void SettingViewItem::FeedBack() { SettingActions::FeedBack(); }

// One button serves both directions. Logged out, it starts the log-in and returns; logged in, it
// opens the log-out window and logs nobody out itself. The label follows once the matching
// notification arrives, so it stays unchanged if the player backs out.
void SettingViewItem::OnClickFacebook() {
  if (!FacebookManager::Instance().IsFacebookLoggedIn()) {
    FacebookManager::Instance().Login(LoginFrom::Setting);
    return;
  }
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(WindowID::WindowID_FacebookLogOut);
}

void SettingViewItem::OnShareGame() { SettingActions::OnShareGame(); }

void SettingViewItem::OnClickCopyBtn() {
  // Copies the id in the form the label shows, not the raw saved user id.
  PlatformHepler::Instance().CopyToClipborad(SettingActions::PlayerId());
  // A toast still on screen, for instance from a second quick tap, is closed first so that the new
  // one opens afresh with its own message.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::USER_ID_COPY_SUCCESSED));
}
