#include "ui/shell/SettingViewItem.h"

#include <memory>

#include "board/GameStateManager.h"
#include "engine/host/Application.h"
#include "foundation/platform/PlatformHepler.h"
#include "online/FacebookManager.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NamedObjects.h"
#include "ui/NotifyConst.h"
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
  const ObjectNameMap objects = GameUIUtils::GetAllObjects(gameObject());
  using N = NamedObjects;
  _ButtonSoundBtn = N::Component<engine::Sprite>(objects, "ButtonSoundBtn");
  _MusicBtn = N::Component<engine::Sprite>(objects, "MusicBtn");
  _UserIDLabel = N::Component<engine::Label>(objects, "UserIDLabel");
  _VersionLabel = N::Component<engine::Label>(objects, "VersionLabel");
  _FeedBackBtn = N::Object(objects, "FeedBackBtn");
  _ConnectBtn = N::Object(objects, "ConnectBtn");
  _Facebook_Connet_Label = N::Object(objects, "Label_connect");
  _Facebook_Connet_Icon = N::Object(objects, "Facebook_Connet_Icon");
  _FacebookLocal = N::Component<UILocalize>(objects, "Label_connect");
  _CopyBtn = N::Object(objects, "CopyBtn");

  N::OnClick(_FeedBackBtn.Get(), *this, &SettingViewItem::FeedBack);
  if (_MusicBtn) N::OnClick(&_MusicBtn->gameObject(), *this, &SettingViewItem::ControllMusic);
  if (_ButtonSoundBtn) N::OnClick(&_ButtonSoundBtn->gameObject(), *this, &SettingViewItem::ControllSound);
  N::OnClick(_CopyBtn.Get(), *this, &SettingViewItem::OnClickCopyBtn);

  InitConnectState();
  InitFaceBookButton();
  UpdateView();
}

std::vector<std::uint32_t>& SettingViewItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_LOG_OUT);
  notifyList.push_back(NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS);
  return notifyList;
}

void SettingViewItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_FACEBOOK_LOG_OUT) UpdateFacebookLabel(false);
  if (notification.name == NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS) UpdateFacebookLabel(true);
}

void SettingViewItem::InitConnectState() {
  if (GameStateManager::Instance().IsUseChineseLanguage()) {
    SettingActions::CentreHorizontally(_Facebook_Connet_Label.Get());
    if (_Facebook_Connet_Icon) _Facebook_Connet_Icon->SetActive(false);
    NamedObjects::OnClick(_ConnectBtn.Get(), *this, &SettingViewItem::OnShareGame);
  } else {
    NamedObjects::OnClick(_ConnectBtn.Get(), *this, &SettingViewItem::OnClickFacebook);
  }
}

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
  UpdateFacebookLabel(FacebookManager::Instance().IsFacebookLoggedIn());
}

void SettingViewItem::UpdateFacebookLabel(bool isLogin) {
  UILocalize* label = _FacebookLocal.Get();
  if (label == nullptr) return;
  label->key = isLogin ? FACEBOOK_LOGOUT_KEY : FACEBOOK_CONNECT_KEY;
  label->OnLocalize();
}

void SettingViewItem::ControllMusic() { SettingActions::ControllMusic(_MusicBtn.Get()); }

void SettingViewItem::ControllSound() { SettingActions::ControllSound(_ButtonSoundBtn.Get()); }

void SettingViewItem::FeedBack() { SettingActions::FeedBack(); }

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
  PlatformHepler::Instance().CopyToClipborad(SettingActions::PlayerId());
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_ToastView)) GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, std::make_shared<ToastModel>(ToastConst::USER_ID_COPY_SUCCESSED));
}
