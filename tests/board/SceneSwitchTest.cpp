/*
 * Switches between the four boards in a headless game and checks the order of events: splash
 * opened, scene swapped, board built, main window opened, data announced. The test window, a
 * replaced manager factory and a notification handler all write to one shared journal, which the
 * tests read as the sequence. A request alone changes nothing; the host must be stepped for the
 * switch to advance. Other tests go back and forth between boards to see which containers, coins
 * and queued boxes come back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/GameStateManager.h"
#include "board/MoneyManager.h"
#include "board/SceneSwitch.h"
#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/prefs/Prefs.h"
#include "engine/resource/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "support/BehaviorRecords.h"
#include "quests/MSTaskManager.h"
#include "rewards/FreeDiamondManager.h"
#include "social/EventManager.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SplashModel.h"
#include "ui/UICenterMasterManager.h"
#include "ui/UIComponentTypes.h"
#include "ui/WindowBase.h"

namespace {

using LevelId = LevelManager::LevelId;
using Varkel::WindowID;

// The journal lives as long as the process, so the fixture's constructor clears it to keep one
// test's entries out of the next.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// A window that notes its opening, with the splash type it was given.
class SwitchTestWindow : public WindowBase {
 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override {
    std::string note = "open " + std::to_string(static_cast<int>(_WindowID));
    // Only a window opened with splash data gets the type part; the main window's entry is just
    // its id.
    if (auto splash = std::dynamic_pointer_cast<SplashModel>(contextData)) {
      note += " type " + std::to_string(static_cast<int>(splash->SplashType));
    }
    Journal().push_back(note);
  }
  void OnDestroyWindow() override {}
};

// Stands in for the prefab loader. The name after the last slash picks the window id, so
// "Prefabs/Main/SplashView" gives the splash window; another name or another folder gives null.
std::shared_ptr<const engine::ObjectTemplate> WindowTemplate(std::string_view path) {
  const std::string name(path.substr(path.rfind('/') + 1));
  const char* id = name == "SplashView" ? "WindowID_SplashView" : name == "PlaneMainView" ? "WindowID_MainView" : nullptr;
  if (id == nullptr || !path.starts_with("Prefabs/Main/")) return nullptr;
  auto made = std::make_shared<engine::ObjectTemplate>();
  made->path = std::string(path);
  made->root = {{"name", name},
                {"components",
                 {{{"type", "SwitchTestWindow"}, {"_WindowID", id}, {"_WindowType", "Fixed"}}, {{"type", "Panel"}}}}};
  return made;
}

// A headless game with the four board scenes, a persistent window manager
// with the splash and main windows, and the main board current, as after
// the start-up.
class SceneSwitchTest : public testing::Test {
 protected:
  SceneSwitchTest() {
    Journal().clear();
    engine::Prefs::UseMemory();
    RegisterUIComponentTypes();
    engine::ComponentRegistry::Register<SwitchTestWindow>("SwitchTestWindow");
    ResourcePool::Loaders loaders = ResourcePool::EngineLoaders();
    // Only prefab loading is replaced; the other loaders stay the engine's own.
    loaders.prefab = WindowTemplate;
    ResourcePool::SetLoaders(loaders);
    for (const char* scene : {"MainScene", "SpaceEventScene", "WarEventScene", "RevolutionEventScene"}) {
      host.runtime().Scenes().Register(scene, [] {});
    }
    host.Boot("MainScene");
    engine::GameObject* managerHolder = engine::GameObject::Create("WindowManager");
    managerHolder->AddComponent<Varkel::UICenterMasterManager>();
    // The manager has to outlive the scene swap, because a switch opens the splash before it and
    // the main window after it.
    engine::DontDestroyOnLoad(*managerHolder);

    testing_support::BehaviorRecords::OpenGate();
    LevelManager::Instance().GetCurrentLevel();
    InstanceManager::Instance().InitGameData(LevelId::level_1);
    mainBoard = InstanceManager::Instance().CurrentContainer();
    // Replaced after the main board has been set up, so "board built" stands for a board made by a
    // switch and not for the first one.
    InstanceManager::Factories().freeDiamondManager = [] {
      Journal().push_back("board built");
      return std::make_shared<FreeDiamondManager>();
    };
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_ON_SCENE_DATA_LOADED,
        Varkel::NotificationDelegate([](const Varkel::Notification&) { Journal().push_back("data loaded"); }));
    GameUIUtils::OnShowWindow(WindowID::WindowID_MainView);
    // Drops the entries made by the setup itself, so each test starts from an empty journal with
    // the main window open.
    Journal().clear();
  }

  std::size_t EnterMapReports() const { return static_cast<std::size_t>(behaviour.Count("enter_map")); }
  testing_support::BehaviorRecords behaviour;
  static std::string ActiveScene() { return engine::SceneManager::Current().ActiveSceneName(); }
  // Frames until the scene of that name is active (the frame of the swap).
  void StepUntilActive(const std::string& scene) {
    // The limit of ten frames turns a load that never finishes into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 10 && ActiveScene() != scene; ++frame) host.Step();
    ASSERT_EQ(ActiveScene(), scene);
  }
  // The switch to `level` from its request to the board built.
  void Switch(LevelId level) {
    SceneSwitch::SwitchSences(level);
    StepUntilActive(LevelManager::GetLevelName(level));
    // The swap happens at the end of a frame, so the board is built one step after the scene
    // becomes active.
    host.Step();
  }

  engine::HeadlessHost host;
  const InstanceManager::ManagerContainer* mainBoard = nullptr;
};

// These match the text InitWindow writes: 17 is the splash window's id and 1 the main window's.
const std::string kOpenSplashSpace = "open 17 type " + std::to_string(static_cast<int>(SplashType::EnterSpaceEvent));
const std::string kOpenMain = "open 1";

TEST_F(SceneSwitchTest, SwitchRunsFrameByFrameAndBuildsTheBoardOnlyOnceTheSceneIsActive) {
  // Queued on the main board, so that the empty list after the switch shows the queue belongs to a
  // board and not to the whole game.
  GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{3, 4});

  SceneSwitch::SwitchSences(LevelId::level_2);
  EXPECT_TRUE(Journal().empty()) << "nothing happens before the next update";
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainView));

  // The first update both hides the main window and opens the splash.
  host.Step();
  EXPECT_EQ(Journal(), std::vector<std::string>{kOpenSplashSpace});
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainView));

  StepUntilActive("SpaceEventScene");
  EXPECT_EQ(Journal(), std::vector<std::string>{kOpenSplashSpace}) << "the scene swaps after the frame's polls";
  EXPECT_EQ(InstanceManager::Instance().CurrentContainer(), mainBoard);

  host.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{kOpenSplashSpace, "board built", kOpenMain}));
  EXPECT_TRUE(LevelManager::Instance().IsSpaceEvent());
  EXPECT_NE(InstanceManager::Instance().CurrentContainer(), mainBoard);
  EXPECT_EQ(GameStateManager::Instance().WaitToPresentBox(), std::vector<int>{}) << "the event board's own list";
  EXPECT_EQ(EnterMapReports(), 1u);
  // The splash is still shown when the main window opens, so the player does not see a gap between
  // the two.
  EXPECT_EQ(GameUIUtils::CurShowWindow(), (std::vector<WindowID>{WindowID::WindowID_SplashView,
                                                                  WindowID::WindowID_MainView}));
}

TEST_F(SceneSwitchTest, TheOldBoardStaysCurrentUntilTheNewSceneIsActive) {
  SceneSwitch::SwitchSences(LevelId::level_3);
  // Stops one frame short of what Switch does. The active scene is already the war event's, yet
  // the level, the container and the report still belong to the old board, as they change only on
  // the next step.
  StepUntilActive("WarEventScene");

  EXPECT_EQ(LevelManager::Instance().IsMainScene(), true);
  EXPECT_EQ(InstanceManager::Instance().CurrentContainer(), mainBoard);
  EXPECT_EQ(EnterMapReports(), 0u);
}

TEST_F(SceneSwitchTest, SceneDataIsAnnouncedThreeTenthsOfASecondAfterTheBuild) {
  Switch(LevelId::level_2);
  ASSERT_EQ(Journal().back(), kOpenMain);

  // The two runs bracket the delay: 0.25 s is too early, 0.35 s in total is past 0.3 s.
  host.RunFor(0.25);
  EXPECT_EQ(Journal().back(), kOpenMain);
  host.RunFor(0.1);
  EXPECT_EQ(Journal().back(), "data loaded");
}

TEST_F(SceneSwitchTest, QuestsAreSetUpForTheNewBoardOnlyUnderTheNewQuestVersion) {
  Switch(LevelId::level_2);
  EXPECT_EQ(MSTaskManager::Instance().achieveTaskController, nullptr);

  // Set between two switches, so the test also shows that the flag is looked at during a switch
  // and not just once at the start.
  GameStateManager::Instance().SetUseNewQuestAndUpgradeVersion(true);
  Switch(LevelId::level_1);
  EXPECT_NE(MSTaskManager::Instance().achieveTaskController, nullptr);
}

TEST_F(SceneSwitchTest, ReturningReusesTheBoardAndANewTimedEventGetsAFreshOne) {
  auto event = std::make_shared<EventOutputModel>();
  // The event id decides whether the level_2 board is kept. Returning under "spring" gives the
  // same container again, while returning under "summer" gives another.
  event->EventId = "spring";
  EventManager::Instance().HoldEventForTesting(RankType::Timed, event);
  Switch(LevelId::level_2);
  const auto* springBoard = InstanceManager::Instance().CurrentContainer();

  Switch(LevelId::level_1);
  EXPECT_EQ(InstanceManager::Instance().CurrentContainer(), mainBoard);
  Switch(LevelId::level_2);
  EXPECT_EQ(InstanceManager::Instance().CurrentContainer(), springBoard);

  auto next = std::make_shared<EventOutputModel>();
  next->EventId = "summer";
  EventManager::Instance().HoldEventForTesting(RankType::Timed, next);
  Switch(LevelId::level_1);
  Switch(LevelId::level_2);
  EXPECT_NE(InstanceManager::Instance().CurrentContainer(), springBoard);
  // Five switches build two boards, one for each event id; the other three reuse a container.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "board built"), 2);
}

TEST_F(SceneSwitchTest, CoinsHeldBackByTheLedgerAreSavedUnderTheLeavingBoard) {
  // Lets the ledger's write interval of one second run out, so the gain of 10 can be written at
  // once and the 5 that follows in the same frame is held back.
  host.RunFor(2.0);
  MoneyManager& mainCoins = *InstanceManager::Instance().MoneyDataManager();
  mainCoins.AddUserMoney(BigNumber(10.0, 0), false);
  mainCoins.AddUserMoney(BigNumber(5.0, 0), false);

  Switch(LevelId::level_2);
  // Only what was written before this point survives, so the held-back coins must have been saved
  // while leaving the main board.
  engine::Prefs::SimulateKillAndRestart();
  Switch(LevelId::level_1);

  // The balance is 20000 + 10 + 5. A result of 20010 would mean the held-back gain was lost.
  EXPECT_EQ(NativeDataManager::Instance().CurrentUserMoney(), R"({"number":20015.0,"units":0})");
}

TEST_F(SceneSwitchTest, QueuedBoxesOfABoardAreWaitingAgainWhenThePlayerReturns) {
  GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{3, 4});

  Switch(LevelId::level_2);
  // A different list on the event board shows that neither board's queue overwrites the other's.
  GameStateManager::Instance().SetWaitToPresentBox(std::vector<int>{6});
  Switch(LevelId::level_1);

  EXPECT_EQ(GameStateManager::Instance().WaitToPresentBox(), (std::vector<int>{3, 4}));
  Switch(LevelId::level_2);
  EXPECT_EQ(GameStateManager::Instance().WaitToPresentBox(), std::vector<int>{6});
}

TEST_F(SceneSwitchTest, ASwitchWhoseLoadWasSupersededEndsWithoutBuilding) {
  SceneSwitch::SwitchSences(LevelId::level_2);
  // Requested before any frame has run, so both switches are pending at once and the later load
  // wins.
  SceneSwitch::SwitchSences(LevelId::level_3);
  StepUntilActive("WarEventScene");
  // Extra frames give the superseded switch time to build a board by mistake, which the counts
  // below would show.
  host.Step(3);
  EXPECT_TRUE(LevelManager::Instance().IsWarEvent());
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), kOpenMain), 1);
  EXPECT_EQ(EnterMapReports(), 1u);

  // Entering the superseded switch's board later builds it once.
  Switch(LevelId::level_2);
  host.Step(3);
  EXPECT_TRUE(LevelManager::Instance().IsSpaceEvent());
  // The counts run on from the first half: one for the war board and one for this entry.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), kOpenMain), 2);
  EXPECT_EQ(EnterMapReports(), 2u);
}

TEST_F(SceneSwitchTest, SwitchingToTheBoardOnScreenDoesNothing) {
  SceneSwitch::SwitchSences(LevelId::level_1);
  // Three frames are enough to notice a switch, since a real one opens its splash on the first.
  host.Step(3);

  EXPECT_TRUE(Journal().empty());
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_MainView));
  EXPECT_EQ(EnterMapReports(), 0u);
}

TEST(LevelManager, EachBoardHasItsSplashType) {
  EXPECT_EQ(SceneSwitch::SplashTypeOf(LevelId::level_1), SplashType::EnterMain);
  EXPECT_EQ(SceneSwitch::SplashTypeOf(LevelId::level_2), SplashType::EnterSpaceEvent);
  EXPECT_EQ(SceneSwitch::SplashTypeOf(LevelId::level_3), SplashType::EnterWarEvent);
  EXPECT_EQ(SceneSwitch::SplashTypeOf(LevelId::level_4), SplashType::EnterRevoEvent);
  // A value outside the four levels falls back to the main board's splash.
  EXPECT_EQ(SceneSwitch::SplashTypeOf(static_cast<LevelId>(7)), SplashType::EnterMain);
}

}  // namespace
