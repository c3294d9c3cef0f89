/*
 * Runs the main window of a board: it finds and fills the widgets, then reacts to game
 * notifications and to a per-frame update. Its main work is putting pop-ups in order, so that a
 * level-up window comes before a new-plane window that was asked for while the level-up was owed.
 * The flags isShowLevelUp, isShowUnlockPlane and unlockRoutineWaiting carry that order between
 * HandleNoti, WindowUpdate and the delayed routines. Closing either window starts the lessons that
 * fit the level reached, and closing the new-plane window can also bring the rating window, event
 * queries and feature tips.
 */
#include "progression/MainView.h"

#include <algorithm>
#include <string>

#include "board/Airport.h"
#include "board/SceneSwitch.h"
#include "foundation/BigNumber.h"
#include "board/CalculateMoneyUtil.h"
#include "board/ExpManager.h"
#include "board/GameStateManager.h"
#include "board/MakeUpTimeManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/core/Log.h"
#include "engine/resource/Instantiate.h"
#include "engine/resource/Material.h"
#include "engine/resource/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/EventLogger.h"
#include "online/RemoteDataManager.h"
#include "progression/ExpAnimaBehaviour.h"
#include "progression/LevelUpView.h"
#include "progression/UnlockedTipContentData.h"
#include "progression/UnlockedTipView.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "rewards/FreeBonusCounter.h"
#include "rewards/SpinDataManager.h"
#include "social/EventManager.h"
#include "social/GameEventHelper.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/UIWindowBase.h"

namespace {

using Varkel::WindowID;

// A missing object and a missing component both give an empty reference, so callers need only one
// null check.
template <typename T>
engine::Ref<T> ComponentOf(engine::GameObject* object) {
  return engine::Ref<T>(object != nullptr ? object->GetComponent<T>() : nullptr);
}

bool TutorialNotDone() { return !GuideManager_S::Instance().HadShowGuideView(); }

// A window still waiting in the queue counts as well, because it will come up without a further
// request.
bool IsQueuedOrShown(WindowID id) {
  if (GameUIUtils::IsShowWindow(id)) return true;
  const auto& queue = GameUIUtils::WindowsQueue();
  return std::any_of(queue.begin(), queue.end(), [id](const auto& entry) { return entry.windowID == id; });
}

void LogFunnel(const std::string& action) { EventLogger::LogEventByScene("new_lose_funnel", "action", action); }

void TrackAction(const std::string& name) { AppsFlyerLogger::TrackEvent(name, "action", name); }

void GuideEnter(_GuideID id) { GuideManager_S::Instance().CheckGuideEnter(static_cast<int>(id), true); }

// A pop-up window of the game is up. The tutorial overlay does not count: it
// is laid over the main window, and a new plane owed to a lesson's merge
// must not wait for the lesson to end (the lesson's next step waits for the
// new-plane window instead).
bool PopUpWindowIsUp() {
  for (WindowID id : GameUIUtils::CurShowWindow()) {
    if (id == WindowID::WindowID_GuideView) continue;
    const engine::GameObject* window = GameUIUtils::GetWindowObject(id);
    if (window == nullptr || !window->ActiveInHierarchy()) continue;
    // A window counts only if it is active in the hierarchy and its own data marks it as a pop-up,
    // so other window types never hold back an unlock.
    const auto* base = window->GetComponent<Varkel::UIWindowBase>();
    if (base != nullptr && base->WindowData().windowType == Varkel::UIWindowType::PopUp) return true;
  }
  return false;
}

}  // namespace

// The view comes first, because it caches the label references that later notifications write to.
// The spin reward waits in a routine of its own and does not delay the opening.
void MainView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  InitView();
  InitData();
  StartRoutine(SpinRewardAfterOpen());
}

// A layout that lacks the object or its button is simply left unbound. The handler captures a
// reference instead of this, so a click after the view is gone does nothing.
void MainView::BindButton(const char* name, void (MainView::*handler)()) {
  auto* button = GetObject(name) != nullptr ? GetObject(name)->GetComponent<engine::Button>() : nullptr;
  if (button == nullptr) return;
  engine::Ref<MainView> self(this);
  (void)button->OnClicked().Add([self, handler](engine::GameObject&) {
    if (MainView* view = self.Get()) (view->*handler)();
  });
}

void MainView::InitView() {
  LevelManager& levels = LevelManager::Instance();
  ResourcePool& pool = ResourcePool::Instance();
  if (auto* background = ComponentOf<engine::TextureWidget>(GetObject(BACKGROUND)).Get()) pool.SetBgTexture(*background);

  // The reference has to be stored before SetUserName runs, because that method writes through it;
  // the same holds for the profit label and UpdateProfitLabel below.
  _Userid = ComponentOf<engine::Label>(GetObject(USER_ID_LABEL));
  if (engine::Label* name = _Userid.Get()) LanguageStrUtil::SetLanguageFont(*name);
  SetUserName();
  BindButton(USER_ID, &MainView::OnClickSetting);

  _ProfitPerSecLabel = ComponentOf<engine::Label>(GetObject(PROFIT_LABEL));
  UpdateProfitLabel();

  if (engine::GameObject* back = GetObject(RETURN_BUTTON)) {
    // There is a board to return to only from an event scene, so the button is hidden elsewhere.
    back->SetActive(levels.IsEventScene());
    if (auto* sprite = back->GetComponent<engine::Sprite>()) pool.SetAtlas(*sprite);
  }
  if (auto* caption = ComponentOf<engine::Label>(GetObject(RETURN_LABEL)).Get()) {
    if (levels.IsWarEvent()) caption->SetColor(engine::Color::FromBytes(158, 179, 207, 255));
    if (levels.IsRevolutionEvent()) caption->SetColor(engine::Color::FromBytes(255, 255, 255, 255));
  }
  BindButton(RETURN_BUTTON, &MainView::OnClickReturnBtn);

  if (levels.IsEventScene()) {
    // The equipment item is not part of the window's own layout; event scenes add it under the
    // function content.
    if (auto item = pool.LoadPrefab(EQUIPMENT_ITEM)) {
      if (engine::GameObject* content = GetObject(FUNCTION_CONTENT)) engine::Instantiate(item, content);
    }
  }

  _TrackEnd = ComponentOf<engine::TweenScale>(GetObject(TRACK_END));
  _CoinExplode = ComponentOf<engine::ParticleSystem>(GetObject(COIN_EXPLODE));
  _CoinExplode_new = ComponentOf<engine::ParticleSystem>(GetObject(COIN_EXPLODE_NEW));
  _ObtainEffect = engine::Ref<engine::GameObject>(GetObject(OBTAIN_EFFECT));
  if (auto coins = pool.LoadMaterial("coins"); coins && !coins->TexturePath().empty()) {
    auto texture = engine::Texture::Load(coins->TexturePath());
    // Both bursts get the same texture, loaded once from the path the material names. Which of
    // them plays is decided at each lap, so both have to be ready.
    for (engine::ParticleSystem* burst : {_CoinExplode.Get(), _CoinExplode_new.Get()}) {
      if (burst != nullptr && texture) burst->Settings().texture = texture;
    }
  }
}

void MainView::InitData() {
  LevelManager& levels = LevelManager::Instance();
  CommonDataManager& common = CommonDataManager::Instance();
  if (!PurchaseDataManager::Instance().IsVip()) {
    PositionManager* positions = InstanceManager::Instance().PositionManager();
    // The main scene asks the event's flag and an event scene the main
    // scene's: the membership-cancel window of the other kind of board took
    // the member's cells back there.
    if (levels.IsMainScene() && common.VipCancelShowedInEvent()) {
      // Clearing the flag right after the cells are taken back makes this happen once per
      // cancelled membership, not at every opening of the window.
      if (positions != nullptr) positions->RemoveSubscibePos();
      common.SetVipCancelShowedInEvent(false);
    } else if (levels.IsEventScene() && common.VipCancelShowedInMain()) {
      if (positions != nullptr) positions->RemoveSubscibePos();
      common.SetVipCancelShowedInMain(false);
    }
  }
  if (levels.IsEventScene()) CheckEventStatus();
}

engine::Routine MainView::SpinRewardAfterOpen() {
  co_await engine::WaitForSeconds{SPIN_REWARD_DELAY};
  if (SpinDataManager* spin = InstanceManager::Instance().SpinDataManager()) spin->RewardAfterCloseActivity();
}

// Extends the base class's list rather than replacing it, so the base keeps its own notifications.
// Each id added here has a case in HandleNoti; a new one needs both entries.
std::vector<std::uint32_t>& MainView::AddNotify() {
  std::vector<std::uint32_t>& ids = WindowBase::AddNotify();
  ids.insert(ids.end(),
             {NotifyConst::CMD_UNLOCK_NEW_PLANE, NotifyConst::CMD_LEVEL_UP, NotifyConst::CMD_PLANE_ARRIVE_TO_END,
              NotifyConst::CMD_PROFIT_PERSEC_CHANGED, NotifyConst::CMD_CLOSE_UNLOCK_VIEW,
              NotifyConst::CMD_SPEED_UP_START, NotifyConst::CMD_SPEED_UP_STOP, NotifyConst::CMD_REMOTE_CONFIG_CALLBACK,
              NotifyConst::CMD_FREE_BONUS_PROFIT_CHANGE, NotifyConst::CMD_SPEED_MULTIFY_CHANGED,
              NotifyConst::CMD_SIGNUP_FINISH, NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM,
              NotifyConst::CMD_BUY_EQUIPMENT, NotifyConst::CMD_CLOSE_RATE_US_VIEW, NotifyConst::CMD_CLOSE_LEVEL_UP_VIEW,
              NotifyConst::CMD_SHOW_OBTAIN_END_EFFECT, NotifyConst::CMD_CLOSE_SPIN_VIEW,
              NotifyConst::CMD_CHNAGE_USER_NAME, NotifyConst::CMD_BUY_BOOSTER,
              NotifyConst::CMD_TIME_CORRECT_FROM_SERVER, NotifyConst::CMD_USER_NAME_CHANGED});
  return ids;
}

void MainView::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_UNLOCK_NEW_PLANE:
      // While a level-up is owed the unlock is only noted. WindowUpdate starts it once the
      // level-up flag is cleared and no pop-up is up.
      if (!isShowLevelUp) {
        StartUnlockView();
      } else {
        isShowUnlockPlane = true;
      }
      break;
    case NotifyConst::CMD_LEVEL_UP:
      OnLevelUp();
      break;
    case NotifyConst::CMD_PLANE_ARRIVE_TO_END:
      PlayLapCoins();
      break;
    case NotifyConst::CMD_PROFIT_PERSEC_CHANGED:
    case NotifyConst::CMD_SPEED_UP_START:
    case NotifyConst::CMD_SPEED_UP_STOP:
    case NotifyConst::CMD_FREE_BONUS_PROFIT_CHANGE:
    case NotifyConst::CMD_SPEED_MULTIFY_CHANGED:
    case NotifyConst::CMD_BUY_EQUIPMENT:
    case NotifyConst::CMD_BUY_BOOSTER:
      UpdateProfitLabel();
      break;
    case NotifyConst::CMD_CLOSE_UNLOCK_VIEW:
      OnCloseUnlockView();
      break;
    case NotifyConst::CMD_REMOTE_CONFIG_CALLBACK:
    case NotifyConst::CMD_CHNAGE_USER_NAME:
    case NotifyConst::CMD_USER_NAME_CHANGED:
      SetUserName();
      break;
    case NotifyConst::CMD_SIGNUP_FINISH:
      OnSignUpFinish();
      break;
    case NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM:
      // Only for a level-up still owed: a star that lands after the window
      // of its level was shown asks for nothing.
      if (isShowLevelUp) StartRoutine(ShowLevelUpViewDelay());
      break;
    case NotifyConst::CMD_CLOSE_RATE_US_VIEW:
      // Makes up for the event query that OnCloseUnlockView leaves out when it starts the rating
      // window.
      CheckEventStatus();
      break;
    case NotifyConst::CMD_CLOSE_LEVEL_UP_VIEW: {
      // A level reached while the window showed an earlier one is still
      // owed: its window comes next, before any unlock.
      ExpManager* exp = InstanceManager::Instance().ExpManager();
      // If the closed window showed level 6 and the player has reached 7 by now, the flag stays
      // set and another landing is announced for 7. If nothing newer was reached, the flag is
      // cleared and a noted unlock may go ahead.
      if (exp != nullptr && exp->UserLevel() > LevelUpView::LastShownLevel()) {
        StartRoutine(AnnounceLandingWithoutStar());
      } else {
        isShowLevelUp = false;
      }
      // Runs in both cases and uses the current user level, so the lessons can belong to a level
      // whose window is still to come.
      GuideCheckByLevelUp();
      break;
    }
    case NotifyConst::CMD_SHOW_OBTAIN_END_EFFECT:
      ShowObtainEffect();
      break;
    case NotifyConst::CMD_CLOSE_SPIN_VIEW:
      if (SpinDataManager* spin = InstanceManager::Instance().SpinDataManager()) spin->RewardAfterCloseActivity();
      break;
    case NotifyConst::CMD_TIME_CORRECT_FROM_SERVER:
      EventManager::Instance().CheckLastEventReward();
      break;
    default:
      break;
  }
}

void MainView::WindowUpdate() {
  // Checked at each update, but StartUnlockView clears isShowUnlockPlane, so one noted unlock
  // starts one window.
  if (!isShowLevelUp && isShowUnlockPlane && !PopUpWindowIsUp()) StartUnlockView();
  if (MakeUpTimeManager* timer = InstanceManager::Instance().MakeUpTimeManager()) timer->UpdateSpeedUpTime();
}

// Covers the stages an unlock passes through: noted, waiting out its delay, and queued or on
// screen. Leaving one out would let OnLevelUp send the star while an unlock is still on its way.
bool MainView::UnlockPending() const {
  return isShowUnlockPlane || unlockRoutineWaiting || IsQueuedOrShown(WindowID::WindowID_UnlcockView);
}

void MainView::StartUnlockView() {
  // Both flags change before the routine starts, so UnlockPending stays true without a gap as the
  // unlock moves from noted to waiting.
  isShowUnlockPlane = false;
  unlockRoutineWaiting = true;
  StartRoutine(ShowUnlockView());
}

engine::Routine MainView::ShowUnlockView() {
  co_await engine::WaitForSeconds{UNLOCK_VIEW_DELAY};
  // Cleared only after the delay and with no wait before the window is requested, so from here the
  // window itself answers UnlockPending.
  unlockRoutineWaiting = false;
  SoundManager::Instance().PlayLevelUpClip();
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView);
}

engine::Routine MainView::ShowLevelUpViewDelay() {
  co_await engine::WaitForSeconds{LEVEL_UP_VIEW_DELAY};
  SoundManager::Instance().PlayLevelUpClip();
  GameUIUtils::OnShowWindow(WindowID::WindowID_LevelUpView);
}

void MainView::OnLevelUp() {
  // The level's lessons start when its window closes; kept from now on, so
  // that a kill while the window is up does not lose them.
  for (_GuideID lesson : LevelUpLessons()) GuideManager_S::Instance().KeepTrigger(static_cast<int>(lesson));
  // Read before the flag is set, because it tells a level-up on top of an owed one from a new one.
  // The owed one already has its landing coming, so a second announcement is not started.
  const bool alreadyPending = isShowLevelUp;
  isShowLevelUp = true;
  // An unlock on its way sends the star when it closes; otherwise the star
  // of the last merge goes now, so the level-up window does not wait for an
  // unlock that is not coming.
  if (alreadyPending || UnlockPending()) return;
  Airport* board = engine::GameObject::FindObjectOfType<Airport>();
  ExpAnimaBehaviour* star = board != nullptr ? board->LastMergeExpAnim() : nullptr;
  if (star != nullptr) {
    // A star already in flight is left alone, since starting it again would restart its way.
    // Without a board or a star the landing is announced by the routine below.
    if (!star->Flying()) star->StartExpAnim();
    return;
  }
  StartRoutine(AnnounceLandingWithoutStar());
}

// Posted on the next frame, so that every listener of the level-up that is
// being announced has heard it before the landing clears its flag.
engine::Routine MainView::AnnounceLandingWithoutStar() {
  co_await engine::NextFrame{};
  Varkel::NotificationController& bus = Varkel::NotificationController::Instance();
  // Takes the place of a star's landing: experience listeners are told first, then the second
  // notification leads HandleNoti to start the level-up window's delay.
  bus.SendNotification(NotifyConst::CMD_EXP_CHANGED);
  bus.SendNotification(NotifyConst::CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM);
}

// Lessons and the rating window may come on any board, while the event query and the feature tips
// follow only in the main scene.
void MainView::OnCloseUnlockView() {
  GuideCheck();

  bool rateUsStarted = false;
  RemoteDataManager& remote = RemoteDataManager::Instance();
  CommonDataManager& common = CommonDataManager::Instance();
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  const int maxPlaneLevel = planes != nullptr ? planes->MaxPlaneLevel() : 0;
  // The rating window needs a paying-type flag from the remote settings, must not be switched off
  // there, must not have been shown before, and needs a high enough plane on the current board.
  if (remote.IsMoneyUser && !remote.IsRateUsClose && !common.ShowedRateUs() && maxPlaneLevel >= RATE_US_PLANE_LEVEL) {
    StartRoutine(ShowRateUs());
    rateUsStarted = true;
  }
  if (!LevelManager::Instance().IsMainScene()) return;
  // When the rating window is on its way, the query waits for CMD_CLOSE_RATE_US_VIEW instead.
  if (!rateUsStarted) CheckEventStatus();
  ShowFeatureTips();
}

engine::Routine MainView::ShowRateUs() {
  co_await engine::WaitForSeconds{RATE_US_DELAY};
  GameUIUtils::OnShowWindow(WindowID::WindowID_RateUsView);
  // Marked as shown only once the window has been requested, so a game ended during the delay
  // still owes it.
  CommonDataManager::Instance().SetShowedRateUs(true);
}

// The first four tips form one chain, so at most one of them shows per call, each at an exact
// plane level of the main scene. The saved flags keep a tip from repeating when the new-plane
// window closes again at the same level.
void MainView::ShowFeatureTips() {
  CommonDataManager& common = CommonDataManager::Instance();
  const int level = common.MaxPlaneLevelInMainScene();
  const bool newVersion = GameStateManager::Instance().UseNewQuestAndUpgradeVersion();
  auto showTip = [](const char* unlockType) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_UnlockedTipView,
                              std::make_shared<UI::View::Event::UnlockedTipContentData>(unlockType));
  };

  // The quests tip comes at level 10 with the new quest version and at level 8 without it. The
  // booster tip further down belongs to the old version alone.
  if (level == (newVersion ? 10 : 8) && !common.HasShowUnlockQuestsView()) {
    showTip(UnlockedTipView::UNLOCK_QUESTS);
    common.SetHasShowUnlockQuestsView(true);
    LogFunnel("show_unlock_achievement");
    TrackAction("unlock_achievement");
  } else if (level == 9 && !common.HasShowUnlockSpinView()) {
    showTip(UnlockedTipView::UNLOCK_SPIN);
    common.SetHasShowUnlockSpinView(true);
    LogFunnel("show_unlock_spin");
    TrackAction("unlock_spin");
  } else if (level == 16 && !newVersion && !common.HasShowUnlockBoosterView()) {
    showTip(UnlockedTipView::UNLOCK_BOOSTER);
    common.SetHasShowUnlockBoosterView(true);
    EventLogger::LogEventByScene("unlock_booster_user", "action", "number");
  } else if (level == 11 && !common.HasShowUnlockBoostsView()) {
    showTip(UnlockedTipView::UNLOCK_BOOSTS);
    common.SetHasShowUnlockBoostsView(true);
    LogFunnel("show_skiptime_buff");
    TrackAction("unlock_time_boost");
  }
  // Stands outside the chain and compares with >=, so it can follow another tip in the same call
  // and still shows when the unlock level was passed earlier.
  if (level >= GameEventHelper::Instance().LevelUnlockMainRank() && !common.HasShowRankTip()) {
    showTip(UnlockedTipView::UNLOCK_RANK);
    common.SetHasShowRankTip(true);
  }
}

// The version is tested before the level: at level 10 the new version starts nothing here, while
// the old one starts the equipment lesson. The bonus lesson at level 5 is common to both.
void MainView::GuideCheck() {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (planes == nullptr) return;
  const int level = planes->MaxPlaneLevel();
  const bool main = LevelManager::Instance().IsMainScene();
  if (level == 5 && main && TutorialNotDone()) {
    // The counter is prepared before the lesson is entered, so the lesson finds the bonus in
    // place.
    if (auto* counter = gameObject().GetComponent<FreeBonusCounter>()) counter->GuideFreeBonus();
    GuideEnter(_GuideID::FreeBonusIntro_1);
  } else if (GameStateManager::Instance().UseNewQuestAndUpgradeVersion()) {
    if (level == 8 && main && TutorialNotDone()) GuideEnter(_GuideID::SuppliesIntro_1);
  } else if (level == 10 && main && TutorialNotDone()) {
    GuideEnter(_GuideID::EquipIntro_1);
  }
}

// The one source for the lessons of the current user level: OnLevelUp stores them as triggers and
// GuideCheckByLevelUp enters them, so both work from the same conditions. The list may hold two
// lessons, or none when a manager is missing.
std::vector<_GuideID> MainView::LevelUpLessons() {
  std::vector<_GuideID> lessons;
  ExpManager* exp = InstanceManager::Instance().ExpManager();
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (exp == nullptr || tables == nullptr) return lessons;
  const int level = exp->UserLevel();
  if (level == 3 && LevelManager::Instance().IsMainScene() && TutorialNotDone()) {
    lessons.push_back(_GuideID::SpeedUpIntro_1);
  }
  const auto& rows = tables->UserLevelDataList();
  // Levels count from 1 and rows from 0, so level 3 reads rows[2]. The range test comes first and
  // keeps the index inside the table. Unlike the lesson above, this one asks for neither the main
  // scene nor an unfinished tutorial.
  if (level >= 1 && static_cast<std::size_t>(level) <= rows.size() &&
      rows[static_cast<std::size_t>(level - 1)]->MaxPlaneInPlay > 9) {
    lessons.push_back(_GuideID::EndStartIntro_1);
  }
  return lessons;
}

void MainView::GuideCheckByLevelUp() {
  for (_GuideID lesson : LevelUpLessons()) GuideEnter(lesson);
}

void MainView::OnSignUpFinish() {
  // Held in a member because ShowConsent uses it after a delay, when this call has long returned.
  // Another sign-in replaces it with one built from the current privacy settings.
  permissionManger.emplace(RemoteDataManager::Instance().PrivacyConfig);
  if (permissionManger->CheckedCouldShow()) StartRoutine(ShowConsent());
  CheckEventStatus();
}

engine::Routine MainView::ShowConsent() {
  co_await engine::WaitForSeconds{CONSENT_DELAY};
  if (permissionManger) permissionManger->ShowUI();
}

// Shared by the places where event data may have gone stale: opening an event board, closing the
// new-plane or rating window, signing in, and returning after a long pause.
void MainView::CheckEventStatus() {
  EventManager& events = EventManager::Instance();
  events.QueryPermanentEvent(GameEventHelper::Instance().PermanentEventId());
  events.QueryTimedEvent();
}

void MainView::UpdateProfitLabel() {
  if (engine::Label* label = _ProfitPerSecLabel.Get()) {
    BigNumber profit = CalculateMoneyUtil::GetTotalProfitPerSec();
    LanguageStrUtil::SetText(*label, profit.ToString());
  }
  // Outside the label check, so the profit task is updated even when the window has no profit
  // label.
  MSTaskManager::Instance().MSDoAchieveTotalProfitPerSecTask();
}

// Without a saved name the translated caption is used; if that is missing too, the label keeps the
// text it already has.
void MainView::SetUserName() {
  const std::string name = CommonDataManager::Instance().UserName();
  engine::Label* label = _Userid.Get();
  if (label == nullptr) return;
  if (!name.empty()) {
    label->SetText(name);
  } else if (engine::Localization::Exists(NAMELESS_CAPTION_KEY)) {
    // Before the first sign-in there is no name: the plate shows its caption
    // in the player's language.
    label->SetText(engine::Localization::Get(NAMELESS_CAPTION_KEY));
  }
}

// The lap's effects are independent: a missing burst or track-end tween is skipped and the sound
// still plays.
void MainView::PlayLapCoins() {
  engine::ParticleSystem* burst =
      GameStateManager::Instance().IsNewTypeUser() ? _CoinExplode_new.Get() : _CoinExplode.Get();
  if (burst != nullptr) burst->Play();
  if (engine::TweenScale* pulse = _TrackEnd.Get()) {
    // The handler stays on the tween, so it is added once; adding it at each lap would pile up
    // copies that all run at every finish.
    if (!trackEndHandlerAdded) {
      trackEndHandlerAdded = true;
      engine::Ref<engine::TweenScale> self(pulse);
      (void)pulse->AddOnFinished([self] {
        engine::TweenScale* tween = self.Get();
        // The tween also finishes after running backwards. The direction test ends the pulse
        // there, giving one swell and return per lap.
        if (tween != nullptr && tween->IsForward()) tween->PlayReverse();
      });
    }
    pulse->PlayForward();
  }
  SoundManager::Instance().PlayExplodeCoinsClip();
}

void MainView::ShowObtainEffect() {
  engine::GameObject* effect = _ObtainEffect.Get();
  if (effect == nullptr) return;
  // The object is activated before its particles are played, since a particle system on an
  // inactive object would not run.
  effect->SetActive(true);
  if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void MainView::OnApplicationPause(bool paused) {
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  if (paused) {
    _lastOnPauseTime = now;
    return;
  }
  // Zero means that no pause has been recorded yet. Short interruptions ask for nothing; only an
  // absence longer than RESUME_QUERY_SECONDS queries the events again.
  if (_lastOnPauseTime > 0 && now - _lastOnPauseTime > RESUME_QUERY_SECONDS) CheckEventStatus();
}

void MainView::OnClickSetting() {
  SoundManager::Instance().PlayButtonClip();
  // The main scene has a settings window of its own; the other boards share the second one.
  GameUIUtils::OnShowWindow(LevelManager::Instance().IsMainScene() ? WindowID::WindowID_MainSettingView
                                                                   : WindowID::WindowID_SettingView);
}

void MainView::OnClickReturnBtn() {
  SoundManager::Instance().PlayButtonClip();
  SceneSwitch::SwitchSences(LevelManager::LevelId::level_1);
}
