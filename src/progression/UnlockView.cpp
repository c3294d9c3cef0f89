/*
 * Presents the plane level the player has just reached and runs a timed, chained show around it.
 * InitWindow reads the highest plane level into planeLevel, and the sprite names, stat bars and
 * share condition are derived from that number. Two routines run by the clock (the sound, then the
 * share button with the bars), while the opening is a chain in which one tween's finish starts the
 * next. A share result comes from the platform callback or as a notification, and both ways end in
 * OnShareSuccess or OnShareFail, which close the window.
 */
#include "progression/UnlockView.h"

#include "board/GameStateManager.h"
#include "board/UserDataManager.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/EventLogger.h"
#include "online/FacebookManager.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/LoadingModel.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

using Varkel::WindowID;

constexpr float kWindowFadeSeconds = 0.15f;

// Passes a null object through as a null component, so a lookup by name and a component fetch can
// be joined under one test and a widget absent from the template is skipped.
template <typename T>
T* ComponentOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

void SetSprite(engine::GameObject* object, const std::string& name) {
  if (auto* sprite = ComponentOf<engine::Sprite>(object)) sprite->SetSpriteName(name);
}

}  // namespace

// The context record is not used: the level comes from the user data, with 1 as the fallback.
// planeLevel has to be set before LogEvent and InitView, since both work from it.
void UnlockView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  planeLevel = planes != nullptr ? planes->MaxPlaneLevel() : 1;
  CommonDataManager& common = CommonDataManager::Instance();
  // The flag is stored before the notification goes out, so a listener that asks ShowBottomView
  // already gets true. It also makes this a one-time step: if level 3 opened the bar, the window
  // for level 4 finds the flag set and sends nothing.
  if (planeLevel >= SHOW_BOTTOM_PLANE_LEVEL && !common.ShowBottomView()) {
    common.SetShowBottomView(true);
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SHOW_BOTTOM_VIEW);
  }
  LogEvent();
  InitView();
  // The button handlers hold a Ref instead of a bare this and test it on each click, so a click
  // that arrives after the view is gone does nothing.
  engine::Ref<UnlockView> self(this);
  if (auto* share = ComponentOf<engine::Button>(Object("ShareButton"))) {
    (void)share->OnClicked().Add([self](engine::GameObject&) {
      if (UnlockView* view = self.Get()) view->OnClickShare();
    });
  }
  if (auto* cool = ComponentOf<engine::Button>(Object("CoolButton"))) {
    (void)cool->OnClicked().Add([self](engine::GameObject&) {
      if (UnlockView* view = self.Get()) view->OnClickClose();
    });
  }
  StartRoutine(PlayUnlockSound());
}

void UnlockView::LogEvent() {
  const bool event = LevelManager::Instance().IsEventScene();
  // Levels 4 to 7 are logged in both kinds of scene, levels up to 3 just in an event scene. Level
  // 2 in an event logs "unlock_plane2", the same level in the main scene logs nothing, and neither
  // does level 8.
  if ((planeLevel >= 4 && planeLevel <= 7) || (planeLevel <= 3 && event)) {
    EventLogger::LogEventByScene("new_lose_funnel", "action", "unlock_plane" + std::to_string(planeLevel));
  }
}

engine::Routine UnlockView::PlayUnlockSound() {
  co_await engine::WaitForSeconds{UNLOCK_SOUND_DELAY};
  SoundManager::Instance().PlayUnlockClip();
}

// Puts the window into its starting state: pictures and texts filled in, bars at zero width, share
// button hidden. ShowShareAndBars, started at the end, later undoes the last two.
void UnlockView::InitView() {
  ResourcePool& pool = ResourcePool::Instance();
  if (auto* background = ComponentOf<engine::TextureWidget>(Object("BackGround"))) pool.SetBgTexture(*background);
  for (const char* name : {"Plane1Sprite", "Plane2Sprite", "UnlockPlane", "NextPlane", "CoinsSpr"}) {
    if (auto* sprite = ComponentOf<engine::Sprite>(Object(name))) pool.SetAtlas(*sprite);
  }
  const bool chinese = GameStateManager::Instance().IsUseChineseLanguage();
  if (chinese) {
    if (engine::GameObject* icon = Object("ShareButton_ICON")) icon->SetActive(false);
    if (engine::GameObject* label = Object("ShareButton_Label")) {
      // Without the icon the label is centred: x goes to 0 while y keeps the layout's value.
      label->transform().SetLocalPosition({0.0f, label->transform().LocalPosition().y});
    }
  }
  const bool event = LevelManager::Instance().IsEventScene();
  if (event) SetSprite(Object("CoinsSpr"), "event_coin");

  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  // Without tables the top level falls back to planeLevel, so the test planeLevel < top fails and
  // no next plane is shown.
  const int top = tables != nullptr ? static_cast<int>(tables->PlaneInfoList().size()) : planeLevel;
  // A plane comes from two equal ones of the level below. For level 5 both merged sprites become
  // "plane4", the new one "plane5" and the next one "plane6_h".
  SetSprite(Object("Plane1Sprite"), PLANE_SPRITE_NAME + std::to_string(planeLevel - 1));
  SetSprite(Object("Plane2Sprite"), PLANE_SPRITE_NAME + std::to_string(planeLevel - 1));
  SetSprite(Object("UnlockPlane"), PLANE_SPRITE_NAME + std::to_string(planeLevel));
  SetSprite(Object("NextPlane"), PLANE_SPRITE_NAME + std::to_string(planeLevel + 1) + "_h");
  // Hiding the next plane at the top level also steers the opening chain, which checks its
  // visibility before it plays its tween.
  if (engine::GameObject* next = Object("NextPlane")) next->SetActive(planeLevel < top);
  if (tables != nullptr && planeLevel >= 1 && planeLevel <= top) {
    // Plane levels count from 1 and the list from 0, so level 5 reads row 4. The range test above
    // keeps the index inside the list.
    const auto& row = *tables->PlaneInfoList()[static_cast<std::size_t>(planeLevel - 1)];
    if (auto* name = ComponentOf<engine::Label>(Object("PlaneName"))) name->SetText(LanguageStrUtil::PlaneName(row.PlaneName));
  }
  for (const char* bar : {"PlaneSpeedSprite", "PlaneEarningsSprite"}) {
    if (engine::GameObject* object = Object(bar)) object->transform().SetLocalScale({0.0f, 1.0f});
  }
  // Both limits are exclusive: level 4 in the main scene and level 1 in an event show no button.
  // The Chinese language switches sharing off in both scenes.
  shouldShowShare = ((!event && planeLevel > 4) || (event && planeLevel > 1)) && !chinese;
  if (shouldShowShare) EventLogger::LogEventByScene("show_unlock_share", "action", "show");
  if (engine::GameObject* share = Object("ShareButton")) share->SetActive(false);
  // The caption's inactive state is read again in PlayButtonsAfterStats, where it decides that the
  // close button need not wait for the caption.
  if (engine::GameObject* label = Object("ShareLabel")) label->SetActive(false);
  StartRoutine(ShowShareAndBars());
}

// The share button is handled before the table check, so a missing table or a level outside it
// costs the bars but not the button.
engine::Routine UnlockView::ShowShareAndBars() {
  co_await engine::WaitForSeconds{SHARE_BUTTON_DELAY};
  if (engine::GameObject* share = Object("ShareButton")) share->SetActive(shouldShowShare);
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr || planeLevel < 1 || static_cast<std::size_t>(planeLevel) > tables->PlaneInfoList().size()) {
    co_return;
  }
  const auto& row = *tables->PlaneInfoList()[static_cast<std::size_t>(planeLevel - 1)];
  auto grow = [](engine::GameObject* bar, double to) {
    if (bar == nullptr) return;
    // The table value is used directly as the horizontal scale: 0.8 grows the bar from 0 to 0.8 of
    // its full width, with the height left at 1.
    engine::TweenScale::Begin(*bar, BAR_TWEEN_SECONDS, {static_cast<float>(to), 1.0f});
  };
  grow(Object("PlaneSpeedSprite"), row.PlaneSpeed);
  grow(Object("PlaneEarningsSprite"), row.PlaneEarnings);
}

// Links next to the end of the named object's tween. A missing object or tween has no end to wait
// for, so next runs at once and the chain goes on.
void UnlockView::PlayAfter(const char* name, std::function<void()> next) {
  engine::GameObject* object = Object(name);
  auto* tween = object != nullptr ? object->GetComponent<engine::TweenComponent>() : nullptr;
  if (tween == nullptr) {
    if (next) next();
    return;
  }
  (void)tween->AddOnFinished(std::move(next), true);
}

// A tween of a hidden object waits: it plays once the object is shown.
void UnlockView::PlayTween(const char* name) {
  engine::GameObject* object = Object(name);
  if (object == nullptr) return;
  if (auto* tween = object->GetComponent<engine::TweenComponent>()) {
    // Rewinding first lets a tween that has already run play again from its start.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

// Reached from two places, after the next plane's tween or straight after the stats. With an
// active caption the close button waits its turn at the end of the chain; otherwise it starts
// together with the share button.
void UnlockView::PlayButtonsAfterStats() {
  PlayTween("ShareButtonAnim");
  engine::GameObject* label = Object("ShareLabel");
  if (label == nullptr || !label->ActiveSelf()) PlayTween("CoolButton");
}

// First makes the pieces invisible by alpha, scale or active state, then starts the fade and links
// the later steps. A piece hidden here needs a step in the chain that brings it back.
void UnlockView::ShowOpenWindowAnima() {
  if (!IsNeedWindowAnima) return;
  if (auto* panel = gameObject().GetComponent<engine::Panel>()) panel->SetAlpha(0.0f);
  if (auto* data = ComponentOf<engine::Widget>(Object("PlaneData"))) data->SetAlpha(0.0f);
  for (const char* name : {"ShareButtonAnim", "CoolButton", "NextPlane"}) {
    if (engine::GameObject* object = Object(name)) object->transform().SetLocalScale({0.0f, 0.0f});
  }
  if (auto* label = ComponentOf<engine::Widget>(Object("ShareLabel"))) label->SetAlpha(0.0f);
  if (engine::GameObject* plane = Object("PlaneAnim")) plane->SetActive(false);

  engine::Ref<UnlockView> self(this);
  auto* fade = engine::TweenAlpha::Begin(gameObject(), kWindowFadeSeconds, 1.0f);
  // The start value is set explicitly so that the fade runs from 0 to 1.
  fade->SetFrom(0.0f);
  (void)fade->AddOnFinished(
      [self] {
        UnlockView* view = self.Get();
        if (view == nullptr) return;
        if (engine::GameObject* plane = view->Object("PlaneAnim")) plane->SetActive(true);
        view->PlayTween("PlaneData");
      },
      true);
  PlayAfter("PlaneData", [self] {
    UnlockView* view = self.Get();
    if (view == nullptr) return;
    engine::GameObject* next = view->Object("NextPlane");
    // At the top plane level the next plane is hidden and its tween would wait without finishing.
    // Going straight to the buttons keeps the close button from staying at scale zero.
    if (next != nullptr && next->ActiveInHierarchy()) {
      view->PlayTween("NextPlane");
    } else {
      view->PlayButtonsAfterStats();
    }
  });
  PlayAfter("NextPlane", [self] {
    if (UnlockView* view = self.Get()) view->PlayButtonsAfterStats();
  });
  PlayAfter("ShareButtonAnim", [self] {
    if (UnlockView* view = self.Get()) view->PlayTween("ShareLabel");
  });
  PlayAfter("ShareLabel", [self] {
    if (UnlockView* view = self.Get()) view->PlayTween("CoolButton");
  });
}

std::vector<std::uint32_t>& UnlockView::AddNotify() {
  // Extends the base class's list in place, so the ids registered by WindowBase are kept.
  std::vector<std::uint32_t>& ids = WindowBase::AddNotify();
  ids.insert(ids.end(), {NotifyConst::CMD_MERGE_PLANE_ANIMATION_END, NotifyConst::CMD_FACEBOOK_POST_COMPLETE,
                         NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS});
  return ids;
}

void UnlockView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_FACEBOOK_POST_COMPLETE:
      if (notification.Param<bool>(0)) {
        OnShareSuccess();
      } else {
        OnShareFail();
      }
      break;
    case NotifyConst::CMD_FACEBOOK_LOGIN_SUCCESS:
      // Second half of OnClickShare for a player who was logged out: the click starts the log-in,
      // and the share itself happens here.
      ShareContent();
      break;
    default:
      break;
  }
}

void UnlockView::OnClickShare() {
  SoundManager::Instance().PlayButtonClip();
  EventLogger::LogEventByScene("click_share", "action", "show");
  if (FacebookManager::Instance().IsFacebookLoggedIn()) {
    ShareContent();
    return;
  }
  // Nothing is shared on this path yet; the method returns with the loading window up, and
  // HandleNoti carries on when the log-in succeeds.
  FacebookManager::Instance().Login(LoginFrom::ShareContent);
  GameUIUtils::OnShowWindow(WindowID::WindowID_LoadingView, std::make_shared<LoadingModel>(LoadingType::FBLogin));
}

void UnlockView::ShareContent() {
  // The leading :: is needed because inside the class the plain name ShareContent means this
  // method, not the type.
  const ::ShareContent share = ::ShareContent::ForUnlockShare(CommonDataManager::Instance().ShareContent());
  engine::Ref<UnlockView> self(this);
  // Texts that are not set go out as empty strings.
  platform::SocialSdk::ShareLink(share.referenceTxt.value_or(""), share.title.value_or(""),
                                 share.content.value_or(""), share.imageUrl.value_or(""),
                                 [self](const platform::SocialSdk::ShareResult& result) {
                                   if (UnlockView* view = self.Get()) view->ShareCallback(result);
                                 });
}

void UnlockView::ShareCallback(const platform::SocialSdk::ShareResult& result) {
  // A cancelled share counts as failed even when the error text is empty, so the window closes
  // without the success sound and log entry.
  if (result.cancelled || !result.error.empty()) {
    OnShareFail();
  } else {
    OnShareSuccess();
  }
}

void UnlockView::OnShareSuccess() {
  SoundManager::Instance().PlayBuyPlaneClip();
  GameUIUtils::OnCloseWindow(WindowID::WindowID_UnlcockView);
  EventLogger::LogEventByScene("result_share", "result", "success");
}

void UnlockView::OnShareFail() { GameUIUtils::OnCloseWindow(WindowID::WindowID_UnlcockView); }

void UnlockView::OnClickClose() {
  GameUIUtils::OnCloseWindow(WindowID::WindowID_UnlcockView);
  SoundManager::Instance().PlayButtonClip();
}

void UnlockView::OnDestroyWindow() {
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_UNLOCK_VIEW);
}
