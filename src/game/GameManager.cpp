/*
 * Runs the game's start-up and its application-wide events. Awake prepares the user's identity and
 * saved flags, sends the sign-in, then builds the scene's data, the guide and the quests without
 * waiting for the answer; Start opens the first windows. The sign-in reports back through
 * SignUpCallBack or SignUpCallBackError, which start the services that depend on it. The steps in
 * Awake depend on one another through the saved data and GameStateManager, so their order matters.
 */
#include "game/GameManager.h"

#include <exception>

#include "ads/InterstitialAdManager.h"
#include "ads/PlayableAdManager.h"
#include "ads/VideoAdsManager.h"
#include "board/AppRun.h"
#include "board/BoardAssets.h"
#include "board/CurrencyManager.h"
#include "board/GameStateManager.h"
#include "board/SceneSwitch.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/text/Placeholders.h"
#include "foundation/AppConfig.h"
#include "foundation/RandomUtil.h"
#include "foundation/TimeUtils.h"
#include "foundation/VersionUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/AppsFlyerLogger.h"
#include "online/AppsFlyerPlugin.h"
#include "online/Client.h"
#include "online/EventLogger.h"
#include "online/FacebookLogger.h"
#include "online/FacebookManager.h"
#include "online/LastKnownRemoteState.h"
#include "online/NetworkManager.h"
#include "online/ParseRemoteDataHelper.h"
#include "online/QoBehaviorEventHelper.h"
#include "online/QoEventHelper.h"
#include "online/QoEventPercent.h"
#include "online/RemoteDataManager.h"
#include "platform/ads/IronSourceAgent.h"
#include "platform/ads/VungleAgent.h"
#include "quests/GuideManager_S.h"
#include "quests/MSTaskManager.h"
#include "quests/TaskManager.h"
#include "social/UserGroupUtils.h"
#include "store/PurchaseDataManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SplashModel.h"
#include "ui/WindowID.h"

namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kCustomerIdRandomLength = 8;

// One replaceable client for the whole process; while it is empty, SignIn uses the network client.
GameManager::LoginClient& LoginClientInUse() {
  static GameManager::LoginClient client;
  return client;
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::SetLoginClient(LoginClient client) { LoginClientInUse() = std::move(client); }

// User data is settled before the scene and the quests are built, because InitUserData may set
// flags they are chosen by: InitTaskSystem, for one, reads the quest switch that SetAbTestFlags
// can turn on.
void GameManager::Awake() {
  engine::Application::SetKeepScreenAwake(true);
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  UserGroupUtils::GroupingUser();
  QoEventPercent::InitQoNum();
  // Grouping runs first because this label contains the user group.
  EventLogger::Init("Group_" + std::to_string(CommonDataManager::Instance().UserGroup()));
  InitUserData();
  QoEventHelper::InitQOTrack(false);
  // Before the sign-in can answer and before the board and the HUD are
  // built, so both show the last start's switches from their first frame.
  LastKnownRemoteState::Restore();
  SignIn();
  InstanceManager::Instance().InitGameData(LevelManager::Instance().GetCurrentLevel());
  BoardAssets::LoadPlayable();
  GuideManager_S::Instance().GuideInit();
  InitTaskSystem();
  SceneSwitch::OnSceneDataLoaded();
  PlayableAdManager::Instance().Init();
  appsFlyer = std::make_unique<AppsFlyerPlugin>();
  appsFlyer->Init();
}

// Settles which version counts as the first install, then derives the A/B flags, the first-entry
// record and the customer ID from it or beside it. Apart from the version, values are written only
// when missing or newly earned, so later starts leave them alone.
void GameManager::InitUserData() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::string running = AppRun::AppVersion();
  const std::string stored = saved.VersionCode();
  const std::string olderBuilds = saved.Old_Bug_VersionCode();
  // The older builds' entry wins, then the stored version, then the running one. With "1.5.0" from
  // older builds and "1.7.6" stored, the result is "1.5.0"; with both empty and "1.7.7" running,
  // it is "1.7.7"; with only "1.7.6" stored, an update to "1.8.0" changes nothing.
  std::string firstInstall = stored;
  if (!olderBuilds.empty()) {
    firstInstall = olderBuilds;
  } else if (stored.empty()) {
    firstInstall = running;
  }
  if (firstInstall != stored) saved.SetVersionCode(firstInstall);

  SetAbTestFlags(firstInstall);

  if (saved.FirstEnter()) {
    saved.SetFirstEnterTime(Varkel::TimeUtils::GetCurrentUTSeconds());
    saved.SetFirstEnter(false);
    EventLogger::LogEventByScene("new_lose_funnel", "action", "open_game");
    EventLogger::LogEventByScene("newest_lose_funnel", "action", "open_game");
  }

  // Made once and then kept: client name, UTC milliseconds and eight random characters, joined by
  // underscores.
  if (saved.CustomerUserID().empty()) {
    saved.SetCustomerUserID(engine::Placeholders::Fill(
        "{0}_{1}_{2}", {AppConfig::ClientName(), std::to_string(Varkel::TimeUtils::GetCurrentUTCMilliSeconds()),
                        RandomUtil::GenerateRandomString(kCustomerIdRandomLength)}));
  }

  // Compares the texts exactly. A player who updates no longer matches, but a rule switched on
  // earlier is not switched off here.
  if (running == firstInstall) saved.SetUseNewMembershipRule(true);
}

// Equality of version numbers, so only a first install of exactly that
// version gets its flag; a flag once set stays set.
void GameManager::SetAbTestFlags(const std::string& firstInstallVersion) {
  // An unreadable saved version is logged and leaves the flags as they are, so start-up continues.
  try {
    const std::int32_t version = VersionUtils::SpiltVersion(firstInstallVersion);
    if (version == VersionUtils::SpiltVersion("1.7.6")) {
      CommonDataManager::Instance().SetAbTestNewNumericalValue176(true);
    } else if (version == VersionUtils::SpiltVersion("1.7.7")) {
      CommonDataManager::Instance().SetAbTestNewNumericalValue177(true);
    } else if (version == VersionUtils::SpiltVersion("1.12.0")) {
      GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(true);
    }
  } catch (const std::exception& e) {
    engine::Log::Error("The saved first-install version \"" + firstInstallVersion +
                       "\" is no version number; no A/B group applies: " + e.what());
  }
}

// Starts exactly one quest system or defers it: the medal-system tasks when the new version is on,
// the legacy quests at once if they are unlocked, and otherwise the legacy quests at the
// plane-level change that unlocks them.
void GameManager::InitTaskSystem() {
  GameStateManager& state = GameStateManager::Instance();
  if (state.UseNewQuestAndUpgradeVersion()) {
    MSTaskManager::Instance().InitTaskManger();
    return;
  }
  if (state.IsQuestsUnlocked()) {
    // Set before Init, so a handler that runs during Init cannot start the quests a second time.
    hasInitTask = true;
    TaskManager::Instance().Init();
    return;
  }
  // Replaces the slot's handlers; the legacy quests add their own to it
  // when they start.
  engine::Ref<GameManager> self(this);
  (void)state.OnMaxPlaneLevelChangedAction.Assign([self](int) {
    // The handler may outlive this manager, hence the weak reference. It ignores the new level it
    // is given and asks the game state instead, and once the quests have started it does nothing
    // on later changes.
    GameManager* manager = self.Get();
    if (manager == nullptr || manager->hasInitTask || !GameStateManager::Instance().IsQuestsUnlocked()) return;
    manager->hasInitTask = true;
    TaskManager::Instance().Init();
  });
}

// Both callbacks hold a weak reference, so an answer that arrives after this manager is destroyed
// is dropped.
void GameManager::SignIn() {
  engine::Ref<GameManager> self(this);
  auto onSuccess = [self](const OrvoNetwork::LoginAPOutput& output) {
    if (GameManager* manager = self.Get()) manager->SignUpCallBack(output);
  };
  auto onFail = [self](OrvoNetwork::ErrorState state, std::int32_t code, const std::string& message) {
    if (GameManager* manager = self.Get()) manager->SignUpCallBackError(state, code, message);
  };
  const std::string userId = CommonDataManager::Instance().UserID();
  if (LoginClientInUse()) {
    LoginClientInUse()(userId, std::move(onSuccess), std::move(onFail));
  } else {
    OrvoNetwork::Client::Login(userId, std::move(onSuccess), std::move(onFail));
  }
}

void GameManager::Start() {
  // The splash is opened ahead of the main view, which is requested right after it rather than
  // when loading ends.
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_SplashView, std::make_shared<SplashModel>(SplashType::LoadingGame));
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_MainView);
  AppsFlyerLogger::TrackLaunchEvent();
  FacebookLogger::Launch("launch");
  PurchaseDataManager::Instance().VIPCheckIn();
  PurchaseDataManager::Instance().LogUserVIP();
}

void GameManager::Update() { GameUIUtils::ShowQueuedWindow(); }

// Passes pause and resume on to the ad and analytics services. Leaving for an ad and coming back
// from it are not tracked as going to the background or launching again, so IsInAd is read once up
// front for both directions.
void GameManager::OnApplicationPause(bool paused) {
  platform::IronSourceAgent::OnApplicationPause(paused);
  const bool inAd = GameStateManager::Instance().IsInAd;
  if (!paused) {
    // The first resume call belongs to the start itself, which SignUpCallBack reports as an origin
    // launch; counting it here too would add a false background launch.
    if (isFirstEnterPauseMethod) {
      isFirstEnterPauseMethod = false;
    } else if (!inAd) {
      QoBehaviorEventHelper::TrackAppLaunch(AppLaunchSource::background);
      QoBehaviorEventHelper::TrackArponLaunchStatus(AppLaunchSource::background);
    }
    platform::VungleAgent::OnResume();
    FacebookManager::Instance().ActivateFBApp();
    AppsFlyerLogger::TrackRevenueEvent();
  } else {
    platform::VungleAgent::OnPause();
    if (!inAd) QoBehaviorEventHelper::TrackBackState();
  }
}

void GameManager::OnApplicationQuit() {
  CurrencyManager::Instance().UploadDiamondRecord();
  OrvoNetwork::NetworkManager::Instance().AbortAll();
}

// Applies the server's answer and then starts what depends on it. Expects one success per run,
// because each call starts another endless reporting routine.
void GameManager::SignUpCallBack(const OrvoNetwork::LoginAPOutput& output) {
  CurrencyManager::Instance().UploadDiamondRecord();
  // Parsed before the remote ad configurations are read below, so the ad managers start with the
  // values of this answer.
  ParseRemoteDataHelper().FromJson(output.output);
  QoEventHelper::InitQOTrack(false);
  QoBehaviorEventHelper::TrackAppLaunch(AppLaunchSource::origin);
  QoBehaviorEventHelper::TrackArponLaunchStatus(AppLaunchSource::origin);
  StartRoutine(TrackArponStatus());
  const RemoteDataManager& remote = RemoteDataManager::Instance();
  VideoAdsManager::Instance().StartVideo(remote.AdsConfig);
  InterstitialAdManager::Instance().StartInterstitial(remote.InterstitialAdsConfig);
  PurchaseDataManager::Instance().InitPurchase();
  // Marked before the notification goes out, so a listener that asks AppRun already finds the
  // sign-up finished.
  AppRun::MarkSignUpFinished();
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SIGNUP_FINISH);
}

// Keeps the game usable without a server answer: video ads start with no remote configuration and
// purchases are set up. Interstitials are not started from here, and the sign-up is neither marked
// finished nor announced.
void GameManager::SignUpCallBackError(OrvoNetwork::ErrorState /*state*/, std::int32_t /*code*/,
                                      const std::string& /*message*/) {
  VideoAdsManager::Instance().StartVideo(std::nullopt);
  PurchaseDataManager::Instance().InitPurchase();
}

engine::Routine GameManager::TrackArponStatus() {
  for (;;) {
    // The wait comes first, so the first report follows one interval after the sign-in; the loop
    // has no exit of its own.
    co_await engine::WaitForSeconds{wait5Minuts};
    QoBehaviorEventHelper::TrackArponStatus();
  }
}
