/*
 * Drives the loading splash from opening to closing. Opening takes the board type from the
 * context, finds the widgets, dresses them from one table row and turns the music off. Each update
 * then moves the bar by the time gone since the last one, and the update that fills it runs the
 * closing steps. The type has to be set before the widgets are dressed, and it decides again at
 * closing which tutorial is offered.
 */
#include "ui/shell/SplashView.h"

#include "engine/time/Time.h"
#include "foundation/resource/ResourcePool.h"
#include "online/EventLogger.h"
#include "quests/GuideManager_S.h"
#include "store/MembershipManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/SplashModel.h"

namespace {

constexpr const char* kLogo = "Logo_English";

// How each board's splash looks: its picture, whether the event logo shows,
// the sprite on the bar and the analytics event of its showing.
struct BoardSplash {
  SplashType type;
  const char* picture;
  bool logo;
  const char* thumb;
  const char* analyticsEvent;
};

// LoadingGame and EnterMain look alike but need a row each, because a type without a row is not
// dressed at all. A null last field means that showing the board sends no analytics event.
constexpr BoardSplash kBoards[] = {
    {SplashType::LoadingGame, "Splash_English", false, "EnterLoading", nullptr},
    {SplashType::EnterMain, "Splash_English", false, "EnterLoading", nullptr},
    {SplashType::EnterSpaceEvent, "Space_Event", true, "SceneLoading", "show_space_total"},
    {SplashType::EnterWarEvent, "War_Event", true, "WarSceneLoading", "show_war_total"},
    {SplashType::EnterRevoEvent, "Revo_Event", true, "RevolutionLoading", "show_revolution_total"},
};

float Now() { return static_cast<float>(engine::Time::ScaledTime()); }

}  // namespace

void SplashView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  if (auto model = std::dynamic_pointer_cast<SplashModel>(contextData)) currentType = model->SplashType;
  BindObjects();
  ShowBoard();
  // Both times start now, so the first update adds only the time since opening and not the whole
  // time the clock has run.
  lastAddTime = startTime = Now();
  SoundManager& sound = SoundManager::Instance();
  sound.tmpMusic = false;
  sound.MusicStatus();
}

void SplashView::BindObjects() {
  if (engine::GameObject* slider = GetObject(LOADING_SLIDER)) {
    _LoadingSlider = slider->GetComponent<engine::ProgressBar>();
  }
  if (engine::GameObject* picture = GetObject(SPLASH_IMG)) _SplashImg = picture->GetComponent<engine::TextureWidget>();
  if (engine::GameObject* logo = GetObject(LOGO_IMG)) _LogoImg = logo->GetComponent<engine::TextureWidget>();
  engine::GameObject* thumb = GetObject(LOADING_THUMB);
  if (thumb) _LoadingThumb = thumb->GetComponent<engine::Sprite>();
  // The foreground and the thumb are handed to the bar, so they are of use only if the bar itself
  // was found; a missing one is left out without stopping the rest.
  if (engine::ProgressBar* bar = _LoadingSlider.Get()) {
    if (engine::GameObject* foreground = GetObject(LOADING_FOREGROUND)) {
      bar->SetForeground(foreground->GetComponent<engine::Widget>());
    }
    if (thumb) bar->SetThumb(thumb);
  }
}

void SplashView::ShowBoard() {
  const BoardSplash* board = nullptr;
  for (const auto& candidate : kBoards) {
    if (candidate.type == currentType) board = &candidate;
  }
  // A type without a row leaves the picture, logo and thumb as they are and logs nothing.
  if (board == nullptr) return;
  ResourcePool& pool = ResourcePool::Instance();
  if (engine::TextureWidget* picture = _SplashImg.Get()) picture->SetTexture(pool.LoadTexture(board->picture));
  if (engine::TextureWidget* logo = _LogoImg.Get()) {
    if (board->logo) logo->SetTexture(pool.LoadTexture(kLogo));
    logo->gameObject().SetActive(board->logo);
  }
  if (engine::Sprite* thumb = _LoadingThumb.Get()) thumb->SetSpriteName(board->thumb);
  if (board->analyticsEvent) EventLogger::LogEventByScene(board->analyticsEvent, "action", "times");
}

void SplashView::WindowUpdate() {
  engine::ProgressBar* bar = _LoadingSlider.Get();
  // CloseSplash sets closing first, so if the window is still updated before it goes, the closing
  // steps do not run twice.
  if (bar == nullptr || closing) return;
  const float now = Now();
  const float value = bar->Value();
  // The share of the bar due at the slow rate. With 3.5 s and a frame of 0.035 s it is 0.01, so
  // the bar gains 0.04 up to FAST_PART and 0.01 above it: about 0.26 s for the first part and 2.45
  // s for the rest.
  const float step = (now - lastAddTime) / flashShowTime;
  bar->SetValue(value <= FAST_PART ? value + 4.0f * step : value + step);
  lastAddTime = now;
  if (bar->Value() >= 1.0f) CloseSplash();
}

void SplashView::CloseSplash() {
  closing = true;
  GuideManager_S& guide = GuideManager_S::Instance();
  // The numbers belong to the three boards listed; EnterMain and EnterRevoEvent take the default
  // and offer no tutorial here.
  if (!guide.HadShowGuideView()) {
    switch (currentType) {
      case SplashType::LoadingGame:
        guide.CheckGuideEnter(1, true);
        break;
      case SplashType::EnterSpaceEvent:
        guide.CheckGuideEnter(38, false);
        break;
      case SplashType::EnterWarEvent:
        guide.CheckGuideEnter(41, false);
        break;
      default:
        break;
    }
  }
  MembershipManager::Instance().CloseSplashView = true;
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_SplashView);
  SoundManager& sound = SoundManager::Instance();
  sound.tmpMusic = true;
  sound.MusicStatus();
}

std::vector<std::uint32_t>& SplashView::AddNotify() {
  // The type is read at the time of this call, and only a splash for EnterMain listens for the
  // command.
  if (currentType == SplashType::EnterMain) notifyList.push_back(NotifyConst::CMD_PLANE_SHOW_VIP);
  return notifyList;
}

void SplashView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_PLANE_SHOW_VIP) return;
  closeImmediately = true;
  // Each update works out its step from this value, so the bar keeps what it has and only the rest
  // goes faster: above FAST_PART it now needs 1.0 s for a whole bar instead of 3.5 s.
  flashShowTime = 1.0f;
}
