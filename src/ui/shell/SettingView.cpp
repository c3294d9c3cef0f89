/*
 * Runs the one-page settings window. ReadProperties collects sprite names from the template, then
 * InitWindow binds the objects, applies atlas, colours and language, connects the buttons and
 * fills in the content. From then on notifications update the name, the avatar and the log-in
 * layout. Button actions mostly pass through to SettingActions, with the window supplying its own
 * widgets and tap counter.
 */
#include "ui/shell/SettingView.h"

#include <nlohmann/json.hpp>

#include "board/GameStateManager.h"
#include "engine/host/Application.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "online/FacebookManager.h"
#include "store/PurchaseDataManager.h"
#include "ui/FunctionColorUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/WidgetParts.h"
#include "ui/shell/SettingActions.h"
#include "ui/SoundManager.h"
#include "ui/WindowTweenAnim.h"

namespace {

using Varkel::WindowID;

// The open animation's step after which the star effect shows.
constexpr int STAR_EFFECT_TWEEN = 1;

}  // namespace

// Has to run before BindObjects, which turns these names into sprites. A field that is no array is
// ignored and entries that are not strings are dropped, both without an error. Names are appended,
// so reading twice would list them twice.
void SettingView::ReadProperties(const engine::Json& props) {
  WindowBase::ReadProperties(props);
  if (auto it = props.find("setSprList"); it != props.end() && it->is_array()) {
    for (const auto& name : *it) {
      if (name.is_string()) setSprListNames.push_back(name.get<std::string>());
    }
  }
}

void SettingView::ShowOpenWindowAnima() {
  engine::Ref<engine::GameObject> star = GetObject("StarEffect");
  auto* anim = gameObject().GetComponent<WindowTweenAnim>();
  // The star is hidden only if an animation will run to bring it back. With no star, no
  // WindowTweenAnim or no animation wanted, it stays as the template has it.
  if (star && anim && IsNeedWindowAnima) {
    star->SetActive(false);
    // The callback holds a Ref and tests it, because the star may be gone by the time the step
    // ends.
    anim->SetAnimaCallBakcByIndex(STAR_EFFECT_TWEEN, [star] {
      if (star) star->SetActive(true);
    });
  }
  // Called last so that the star is already hidden and its callback in place when the base class
  // starts the animation.
  WindowBase::ShowOpenWindowAnima();
}

void SettingView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  // Comes first: the steps below work on the fields it fills, and before it they are all empty.
  BindObjects();
  InitView();
  BindButtons();
  SettingActions::ShowSwitch(_MusicButton.Get(), CommonDataManager::Instance().CurrentMusicState());
  UpdateVipIcon();
  UpdateContentView();
  // SoundManager's state has the last word on the music switch and replaces the saved state drawn
  // above.
  SettingActions::ShowSwitch(_MusicButton.Get(), SoundManager::Instance().MusicSoundState());
  SettingActions::ShowSwitch(_ButtonSoundBtn.Get(), SoundManager::Instance().SoundState());
}

void SettingView::BindObjects() {
  namespace N = widgets;
  _WindowAnima = N::Find(allObjects, "WindowAnima");
  _Backwards = N::Find(allObjects, "Backwards");
  _MusicButton = N::Part<engine::Sprite>(allObjects, "MusicButton");
  _ButtonSoundBtn = N::Part<engine::Sprite>(allObjects, "ButtonSoundBtn");
  _FeedBackButton = N::Find(allObjects, "FeedBackButton");
  _Avator = N::Find(allObjects, "Avator");
  _VipIcon = N::Find(allObjects, "VipIcon");
  _LevelLabel = N::Part<engine::Label>(allObjects, "LevelLabel");
  _TotalEarningsCount = N::Part<engine::Label>(allObjects, "TotalEarningsCount");
  _ProfitPerSec = N::Part<engine::Label>(allObjects, "ProfitPerSec");
  _FacebookButton = N::Find(allObjects, "FacebookButton");
  _UserName = N::Part<engine::Label>(allObjects, "UserName");
  _DefaultAvator = N::Find(allObjects, "DefaultAvator");
  _CustomAvator = N::Part<engine::TextureWidget>(allObjects, "CustomAvator");
  _UserID = N::Part<engine::Label>(allObjects, "UserID");
  _Version = N::Part<engine::Label>(allObjects, "Version");
  _StarEffect = N::Find(allObjects, "StarEffect");
  _Facebook_Connet_Label = N::Find(allObjects, "Facebook_Connet_Label");
  _Facebook_Connet_Icon = N::Find(allObjects, "Facebook_Connet_Icon");
  _ChangeNameBtn = N::Find(allObjects, "ChangeNameBtn");
  _UserNameLabel = N::Part<engine::Label>(allObjects, "UserNameLabel");
  // Names without a matching sprite are left out, so the list handed to the atlas call in InitView
  // holds no empty entries.
  for (const std::string& name : setSprListNames) {
    if (auto* sprite = N::Part<engine::Sprite>(allObjects, name).Get()) _SetSprList.emplace_back(sprite);
  }
}

void SettingView::InitView() {
  ResourcePool::Instance().SetAtlas(_SetSprList);
  if (_TotalEarningsCount) FunctionColorUtil::SetSettingInfoColor(*_TotalEarningsCount);
  if (_ProfitPerSec) FunctionColorUtil::SetSettingInfoColor(*_ProfitPerSec);
  // The language decides what the one button does: sharing in Chinese, logging in otherwise. As
  // the icon is hidden in Chinese, the label is centred: from (30, 12), for example, it would move
  // to (0, 12). The choice is made once, while the window is being set up.
  if (GameStateManager::Instance().IsUseChineseLanguage()) {
    SettingActions::CentreHorizontally(_Facebook_Connet_Label.Get());
    if (_Facebook_Connet_Icon) _Facebook_Connet_Icon->SetActive(false);
    widgets::OnTap(_FacebookButton.Get(), *this, &SettingView::OnShareGame);
  } else {
    widgets::OnTap(_FacebookButton.Get(), *this, &SettingView::OnClickFacebook);
  }
  widgets::OnTap(_ChangeNameBtn.Get(), *this, &SettingView::OnClickChangeName);
}

void SettingView::BindButtons() {
  widgets::OnTap(_Backwards.Get(), *this, &SettingView::OnClickBackwards);
  if (_MusicButton) widgets::OnTap(&_MusicButton->gameObject(), *this, &SettingView::ControllMusic);
  if (_ButtonSoundBtn) widgets::OnTap(&_ButtonSoundBtn->gameObject(), *this, &SettingView::ControllSound);
  widgets::OnTap(_FeedBackButton.Get(), *this, &SettingView::FeedBack);
  widgets::OnTap(_Avator.Get(), *this, &SettingView::OnClickAvator);
}

// Adds to the inherited list without clearing it, so a second call would enter the same ids again.
std::vector<std::uint32_t>& SettingView::AddNotify() {
  for (std::uint32_t id : {NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS, NotifyConst::CMD_FACEBOOK_HEAD_SHOW,
                           NotifyConst::CMD_EVENT_STATUS_CHANGED, NotifyConst::CMD_LEADERBOARD_UPDATE,
                           NotifyConst::CMD_CHNAGE_USER_NAME}) {
    notifyList.push_back(id);
  }
  return notifyList;
}

void SettingView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_CHNAGE_USER_NAME:
      if (_UserNameLabel) _UserNameLabel->SetText(CommonDataManager::Instance().UserName());
      break;
    case NotifyConst::CMD_FACEBOOK_HEAD_SHOW:
      // Null means the picture is another player's or the message is malformed. The avatar is then
      // left alone instead of falling back to the default icon.
      if (auto picture = SettingActions::OwnPictureIn(notification)) {
        SettingActions::ShowAvatar(_DefaultAvator.Get(), _CustomAvator.Get(), std::move(picture));
      }
      break;
    case NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS:
      // Switches to the logged-in layout at once, without asking FacebookManager again.
      UpdateSettingPos(true);
      break;
    default:
      break;
  }
}

// Reads everything afresh from the managers, so it can be called again to refresh the page. It
// does not touch the switches' on/off sprites or the VIP icon, which InitWindow sets separately.
void SettingView::UpdateContentView() {
  UpdateSettingPos(FacebookManager::Instance().IsFacebookLoggedIn());
  SettingActions::ShowEarnings(_ProfitPerSec.Get(), _TotalEarningsCount.Get());
  if (_UserName) _UserName->SetText(CommonDataManager::Instance().UserName());
  if (_LevelLabel) _LevelLabel->SetText(std::to_string(NativeDataManager::Instance().UserLevel()));
  if (_UserID) LanguageStrUtil::SetText(*_UserID, SettingActions::PlayerId());
  if (_Version) _Version->SetText(engine::Application::Version());
  // With nothing cached this shows the default icon; a later CMD_FACEBOOK_HEAD_SHOW can still
  // bring the picture.
  SettingActions::ShowAvatar(_DefaultAvator.Get(), _CustomAvator.Get(), SettingActions::CachedPicture());
}

// Moves a switch vertically only, keeping the x the template gave it.
void SettingView::PlaceSwitch(const engine::Ref<engine::Sprite>& switchSprite, float y) {
  if (!switchSprite) return;
  engine::Transform& place = switchSprite->transform();
  place.SetLocalPosition({place.LocalPosition().x, y});
}

// Chooses between two fixed layouts. Logging in hides the Facebook button and moves the rest:
// music from y 110 to 40, effects from 181 to 130, feedback from 8 to -110. The positions are
// absolute, not offsets, so repeating a call with the same value changes nothing. A new row or
// button needs a place in both branches.
void SettingView::UpdateSettingPos(bool login) {
  if (login) {
    if (_FacebookButton) _FacebookButton->SetActive(false);
    PlaceSwitch(_MusicButton, 40.0f);
    PlaceSwitch(_ButtonSoundBtn, 130.0f);
    if (_FeedBackButton) _FeedBackButton->transform().SetLocalPosition({0.0f, -110.0f});
    // This is a different label from _UserName: it takes the name here and on a name change, while
    // _UserName is filled by UpdateContentView.
    if (_UserNameLabel) _UserNameLabel->SetText(CommonDataManager::Instance().UserName());
    SettingActions::CachedPicture();
  } else {
    PlaceSwitch(_MusicButton, 110.0f);
    PlaceSwitch(_ButtonSoundBtn, 181.0f);
    if (_FeedBackButton) _FeedBackButton->transform().SetLocalPosition({0.0f, 8.0f});
    if (_FacebookButton) _FacebookButton->SetActive(true);
  }
}

// Reads the VIP state at the moment of the call. HandleNoti does not call it, so a change while
// the window is open shows only after another call.
void SettingView::UpdateVipIcon() {
  if (_VipIcon) _VipIcon->SetActive(PurchaseDataManager::Instance().IsVip());
}

void SettingView::ControllMusic() { SettingActions::ControllMusic(_MusicButton.Get()); }

void SettingView::ControllSound() { SettingActions::ControllSound(_ButtonSoundBtn.Get()); }

void SettingView::FeedBack() { SettingActions::FeedBack(); }

// Only starts the log-in. The layout changes when CMD_FACEBOOK_LOGIN_SUCCESS reaches HandleNoti.
void SettingView::OnClickFacebook() { FacebookManager::Instance().Login(LoginFrom::Setting); }

void SettingView::OnShareGame() { SettingActions::OnShareGame(); }

// The counter is passed by reference so that SettingActions can reset it. It belongs to this
// window object, so a new one starts at 0.
void SettingView::OnClickAvator() { SettingActions::CountAvatarTap(clickAvatorTimes); }

void SettingView::OnClickBackwards() {
  SoundManager::Instance().PlayBackClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_SettingView);
}

void SettingView::OnClickChangeName() { GameUIUtils::OnShowWindow(WindowID::WindowID_NameSettingView); }
