/*
 * Tests the window manager on a headless host: layer roots, panel depths, hiding, closing, back
 * presses and navigation. Windows are opened through GameUIUtils or the manager itself, and the
 * test windows write their life-cycle calls to a journal that the tests read back by window name.
 * Most hides and closes need frames to finish their fade, so the tests step the host before they
 * look at the final state. What the manager's tables say and whether an object still exists are
 * checked apart, as the two can change at different times.
 */
#include "ui/UICenterMasterManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WindowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "foundation/resource/ResourcePool.h"
#include "ui/GameUIUtils.h"

using testing::ElementsAre;
using Varkel::UIWindowType;
using Varkel::WindowID;
using window_tests::Journal;
using window_tests::JournalOf;
using window_tests::WindowStack;

namespace {

// A frame of the default headless host is 1/60 s; the fade takes 0.08 s.
constexpr int kFadeFrames = 6;

struct WindowManagerTest : testing::Test, WindowStack {
  void Show(WindowID id) { GameUIUtils::ToShowWindow(id); }
  // Usable only while the window is managed: for a closed window, Window gives null and there is
  // nothing to dereference.
  engine::GameObject& Root(WindowID id) { return Window(id)->gameObject(); }
};

TEST_F(WindowManagerTest, MakesTheThreeLayerRootsUnderThePersistentUiRoot) {
  engine::GameObject& uiRoot = *Manager().UIRoot();
  EXPECT_EQ(uiRoot.Name(), engine::UIRoot::kObjectName);
  EXPECT_TRUE(uiRoot.IsPersistent());
  std::vector<std::string> names;
  for (const auto& child : uiRoot.Children()) names.push_back(child->Name());
  // The match includes the order of the children, not just their names.
  EXPECT_THAT(names, ElementsAre("UIFixedWidowRoot", "UIPopUpWindowRoot", "UINormalWindowRoot"));
  EXPECT_EQ(Varkel::UICenterMasterManager::Instance(), &Manager());
}

TEST_F(WindowManagerTest, FirstWindowOfEachLayerStartsAtTheLayerMinimum) {
  Show(WindowID::WindowID_MainView);
  Show(WindowID::WindowID_SplashView);
  Show(WindowID::WindowID_SettingView);

  EXPECT_EQ(Root(WindowID::WindowID_MainView).transform().Parent(), &Manager().UINormalWindowRoot()->transform());
  EXPECT_THAT(Depths(Root(WindowID::WindowID_MainView)), ElementsAre(2, 3));
  EXPECT_EQ(Window(WindowID::WindowID_MainView)->MinDepth(), 2);

  EXPECT_EQ(Root(WindowID::WindowID_SplashView).transform().Parent(), &Manager().UIFixedWidowRoot()->transform());
  EXPECT_THAT(Depths(Root(WindowID::WindowID_SplashView)), ElementsAre(100, 101));
  EXPECT_THAT(SortingOrders(Root(WindowID::WindowID_SplashView)), ElementsAre(900, 900)) << "Fixed keeps its orders";

  // Inactive panels are renumbered too (root 0, content 1, hidden 2), and the
  // pop-up's panels and particles are raised by 150.
  engine::GameObject& setting = Root(WindowID::WindowID_SettingView);
  EXPECT_EQ(setting.transform().Parent(), &Manager().UIPopUpWindowRoot()->transform());
  EXPECT_THAT(Depths(setting), ElementsAre(150, 151, 152));
  // Unlike the depths, the orders are not numbered one after another: the third panel has 150
  // again where its depth is 152.
  EXPECT_THAT(SortingOrders(setting), ElementsAre(150, 151, 150));
  EXPECT_EQ(setting.GetComponentInChildren<window_tests::TestParticles>()->SortingOrder(), 152);
}

TEST_F(WindowManagerTest, LaterWindowsStartAboveTheActivePanelsOfTheirLayer) {
  Show(WindowID::WindowID_MainBgView);
  Show(WindowID::WindowID_MainView);
  Show(WindowID::WindowID_SettingView);
  Show(WindowID::WindowID_PlaneShopView);

  // The background's template depths (10, 11) are above the minimum, so they
  // count for its own start.
  EXPECT_THAT(Depths(Root(WindowID::WindowID_MainBgView)), ElementsAre(12, 13));
  // The background's active panels end at 13, so the main view gets 14 and 15. In the same way the
  // setting window's active panels end at 151 and the shop starts at 152.
  EXPECT_THAT(Depths(Root(WindowID::WindowID_MainView)), ElementsAre(14, 15));
  // The setting window's inactive panel (152) does not count; neither do the
  // particle orders (152).
  EXPECT_THAT(Depths(Root(WindowID::WindowID_PlaneShopView)), ElementsAre(152, 153));
  EXPECT_THAT(SortingOrders(Root(WindowID::WindowID_PlaneShopView)), ElementsAre(152, 153));
}

TEST_F(WindowManagerTest, HiddenWindowsDoNotCountForTheNextDepth) {
  Show(WindowID::WindowID_PlaneShopView);
  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
  // Six frames last 0.1 s, which is past the 0.08 s fade, so the root must be inactive by now.
  host.Step(kFadeFrames);
  ASSERT_FALSE(Root(WindowID::WindowID_PlaneShopView).ActiveSelf());

  Show(WindowID::WindowID_SettingView);

  // Had the hidden shop's depths 150 and 151 counted, this window would start at 152.
  EXPECT_THAT(Depths(Root(WindowID::WindowID_SettingView)), ElementsAre(150, 151, 152));
}

TEST_F(WindowManagerTest, HideThenShowReusesTheInstanceWithItsDepthsAndWithoutASecondInit) {
  Show(WindowID::WindowID_PlaneShopView);
  const auto firstInstance = Root(WindowID::WindowID_PlaneShopView).InstanceId();
  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
  host.Step(kFadeFrames);
  // Hiding takes the id off the shown list but keeps it among the managed ones, which is what
  // allows the instance to be used again.
  EXPECT_EQ(Manager().ManagedWindowIds(), std::vector<WindowID>{WindowID::WindowID_PlaneShopView});
  EXPECT_TRUE(Manager().ShownWindowIds().empty());

  Show(WindowID::WindowID_SettingView);
  // The setting window now takes up depths from 150 to 152, yet the shop comes back with its old
  // 150 and 151, below the top of that window.
  Show(WindowID::WindowID_PlaneShopView);

  EXPECT_EQ(Root(WindowID::WindowID_PlaneShopView).InstanceId(), firstInstance);
  EXPECT_TRUE(Root(WindowID::WindowID_PlaneShopView).ActiveSelf());
  EXPECT_THAT(Depths(Root(WindowID::WindowID_PlaneShopView)), ElementsAre(150, 151)) << "not raised";
  EXPECT_THAT(window_tests::LifeCycleOf("WindowID_PlaneShopView"),
              ElementsAre("WindowID_PlaneShopView.InitWindow()", "WindowID_PlaneShopView.OnWindowHideShow()"));
}

TEST_F(WindowManagerTest, CloseAndShowWithinTheFadeMakesASecondInstance) {
  Show(WindowID::WindowID_SettingView);
  // The reference turns false when its object is destroyed, so the first copy can be followed
  // after the manager has let go of it.
  engine::Ref<engine::GameObject> first = &Root(WindowID::WindowID_SettingView);

  GameUIUtils::OnCloseWindow(WindowID::WindowID_SettingView);
  EXPECT_TRUE(Manager().ManagedWindowIds().empty()) << "the tables forget it at once";
  // Two frames are about 0.033 s, less than the 0.08 s fade, so the first copy still exists when
  // the window is shown again.
  host.Step(2);
  Show(WindowID::WindowID_SettingView);

  ASSERT_TRUE(first);
  EXPECT_NE(&Root(WindowID::WindowID_SettingView), first.Get());
  host.Step(kFadeFrames);
  EXPECT_FALSE(first) << "the first instance is destroyed after its fade";
  EXPECT_TRUE(Root(WindowID::WindowID_SettingView).ActiveSelf());
  // The second InitWindow stands before the OnDestroyWindow, which proves that both copies existed
  // side by side.
  EXPECT_THAT(JournalOf("WindowID_SettingView"),
              ElementsAre("WindowID_SettingView.InitWindow()", "WindowID_SettingView.InitWindow()",
                          "WindowID_SettingView.OnDestroyWindow"));
}

TEST_F(WindowManagerTest, ClearDestroysHiddenWindowsTooAndTheNextShowBuildsAnew) {
  Show(WindowID::WindowID_MainView);
  Show(WindowID::WindowID_PlaneShopView);
  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
  host.Step(kFadeFrames);
  engine::Ref<engine::GameObject> shop = &Root(WindowID::WindowID_PlaneShopView);

  Manager().ClearAllWindow();

  EXPECT_TRUE(Manager().ManagedWindowIds().empty());
  // Read before the next step: the destroy hook has to run inside ClearAllWindow, while the object
  // itself is checked only a frame later.
  EXPECT_THAT(JournalOf("WindowID_PlaneShopView.OnDestroy"), ElementsAre("WindowID_PlaneShopView.OnDestroyWindow"));
  host.Step();
  EXPECT_FALSE(shop);
  Show(WindowID::WindowID_PlaneShopView);
  // Two entries, as the shop's old instance is gone and the new one has to be set up from the
  // start.
  EXPECT_THAT(JournalOf("WindowID_PlaneShopView.Init"),
              ElementsAre("WindowID_PlaneShopView.InitWindow()", "WindowID_PlaneShopView.InitWindow()"));
}

TEST_F(WindowManagerTest, AHideWithACallbackKeepsTheIdShownUntilTheFadeEnds) {
  Show(WindowID::WindowID_SettingView);
  int done = 0;

  Manager().HideWindow(WindowID::WindowID_SettingView, [&] { ++done; });
  // Still inside the fade, at about 0.033 s of 0.08 s. The six frames further down take it past
  // the end, where the callback must have run exactly once.
  host.Step(2);
  EXPECT_TRUE(Manager().IsWindowShow(WindowID::WindowID_SettingView));
  host.Step(kFadeFrames);

  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Manager().IsWindowShow(WindowID::WindowID_SettingView));
  EXPECT_FALSE(Root(WindowID::WindowID_SettingView).ActiveSelf());
}

TEST_F(WindowManagerTest, DelayedShowWaitsItsTime) {
  Manager().ShowWindowDelay(0.5f, WindowID::WindowID_SettingView,
                            ResourcePool::Instance().LoadPrefab("SettingView"), std::nullopt);
  // The delay is 0.5 s, and the two runs look at it from both sides: not shown after 0.4 s, shown
  // after 0.6 s.
  host.RunFor(0.4);
  EXPECT_FALSE(Manager().IsWindowShow(WindowID::WindowID_SettingView));
  host.RunFor(0.2);

  EXPECT_TRUE(Manager().IsWindowShow(WindowID::WindowID_SettingView));
}

TEST_F(WindowManagerTest, ClosingAHiddenWindowLeavesItManaged) {
  Show(WindowID::WindowID_PlaneShopView);
  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);

  // The close finds the window hidden and leaves it alone: no destroy hook runs and the instance
  // stays managed. ClearAllWindow, in contrast, does destroy hidden windows.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_PlaneShopView);
  host.Step(kFadeFrames);

  EXPECT_NE(Window(WindowID::WindowID_PlaneShopView), nullptr);
  EXPECT_TRUE(JournalOf("WindowID_PlaneShopView.OnDestroy").empty());
}

TEST_F(WindowManagerTest, ShowingAShownWindowDeliversNothing) {
  GameUIUtils::ToShowWindow(WindowID::WindowID_SettingView, std::make_shared<window_tests::TextContext>("first"));
  // The second context is dropped: the window keeps "first", and the journal gains neither a
  // second InitWindow nor another hook.
  GameUIUtils::ToShowWindow(WindowID::WindowID_SettingView, std::make_shared<window_tests::TextContext>("second"));

  EXPECT_EQ(Window(WindowID::WindowID_SettingView)->lastContext, "first");
  EXPECT_THAT(JournalOf("WindowID_SettingView"), ElementsAre("WindowID_SettingView.InitWindow(first)"));
}

TEST_F(WindowManagerTest, RefusesIdsWithoutTemplateAndTemplatesOfAnotherWindow) {
  // The capture must exist before the calls below, as it is asked for the errors they log.
  engine::LogCapture log;
  Manager().ShowWindow(WindowID::WindowID_Invaild, nullptr, nullptr);
  Manager().ShowWindow(WindowID::WindowID_FreeBonusBoxView, nullptr, nullptr);
  // These two ids have a template, but it holds another window, so a copy is made, refused with an
  // error and removed.
  GameUIUtils::ToShowWindow(WindowID::WindowID_ShareView);
  GameUIUtils::ToShowWindow(WindowID::WindowID_DebugView);
  host.Step();

  EXPECT_TRUE(Manager().ManagedWindowIds().empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ShareView does not hold the window WindowID_ShareView"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "DebugView does not hold the window WindowID_DebugView"));
  EXPECT_TRUE(engine::GameObject::Find("ShareView(Clone)") == nullptr) << "the copy is not kept";
}

TEST_F(WindowManagerTest, CurrentWindowIsTheTopmostThatIsNotFixed) {
  // With no window shown, the answer is the invalid id.
  EXPECT_EQ(Manager().GetCurrentShownWindow(), WindowID::WindowID_Invaild);
  Show(WindowID::WindowID_MainView);
  Show(WindowID::WindowID_SettingView);
  Show(WindowID::WindowID_ToastView);

  // The toast was shown last but is a fixed window, so the setting window below it is the current
  // one.
  EXPECT_EQ(Manager().GetCurrentShownWindow(), WindowID::WindowID_SettingView);
  EXPECT_TRUE(Manager().IsHasPopUpWindow());
  EXPECT_FALSE(Manager().IsMainWindowInTop());
  EXPECT_TRUE(Manager().IsMainWindowReshow());
}

TEST_F(WindowManagerTest, BackPressHidesTheShopClosesOtherWindowsAndKeepsTheMainWindow) {
  Show(WindowID::WindowID_MainView);
  Show(WindowID::WindowID_SettingView);
  Show(WindowID::WindowID_PlaneShopView);

  // Three presses work down the stack: the shop is hidden and stays managed, the setting window is
  // closed and leaves the tables, and the main window stays shown.
  Manager().HandleBackPress();
  host.Step(kFadeFrames);
  EXPECT_NE(Window(WindowID::WindowID_PlaneShopView), nullptr) << "hidden, still managed";
  EXPECT_FALSE(Manager().IsWindowShow(WindowID::WindowID_PlaneShopView));

  Manager().HandleBackPress();
  host.Step(kFadeFrames);
  EXPECT_EQ(Window(WindowID::WindowID_SettingView), nullptr);

  Manager().HandleBackPress();
  Manager().ShowQuitAppView();
  EXPECT_TRUE(Manager().IsWindowShow(WindowID::WindowID_MainView));
  EXPECT_TRUE(Manager().IsWindowShow(WindowID::WindowID_QuitView));
  // The main window is still shown here, but the quit window now lies above it.
  EXPECT_TRUE(Manager().IsMainWindowInTop() == false);
}

TEST_F(WindowManagerTest, NavigationWindowHidesTheOthersAndShowsThemAgainWhenClosed) {
  Show(WindowID::WindowID_MainView);
  Show(WindowID::WindowID_ToastView);
  Show(WindowID::WindowID_RankView);
  // Opening the rank window stores one entry for the way back and deactivates the main view; the
  // fixed toast is not touched.
  EXPECT_EQ(Manager().BackSequenceSize(), 1u);
  EXPECT_FALSE(Root(WindowID::WindowID_MainView).ActiveSelf());
  EXPECT_TRUE(Root(WindowID::WindowID_ToastView).ActiveSelf()) << "Fixed windows stay";

  // Return logic that answers true stops the close, so the window must still be shown after the
  // call.
  Window(WindowID::WindowID_RankView)->RegisterReturnLogic([] { return true; });
  GameUIUtils::OnCloseWindow(WindowID::WindowID_RankView);
  EXPECT_TRUE(Manager().IsWindowShow(WindowID::WindowID_RankView)) << "vetoed";

  // With the return logic removed, the same close call goes through and takes the entry off the
  // back sequence.
  Window(WindowID::WindowID_RankView)->RegisterReturnLogic(nullptr);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_RankView);

  EXPECT_EQ(Manager().BackSequenceSize(), 0u);
  EXPECT_FALSE(Manager().IsWindowShow(WindowID::WindowID_RankView));
  EXPECT_TRUE(Root(WindowID::WindowID_MainView).ActiveSelf());
  // The main view comes back as the same instance, so it gets OnWindowHideShow and no second
  // InitWindow.
  EXPECT_THAT(window_tests::LifeCycleOf("WindowID_MainView"),
              ElementsAre("WindowID_MainView.InitWindow()", "WindowID_MainView.OnWindowHideShow()"));
}

TEST_F(WindowManagerTest, ColliderBackgroundGoesBehindTheLowestPanelsWidgets) {
  Show(WindowID::WindowID_ConfigView);

  auto* window = dynamic_cast<window_tests::ColliderTestWindow*>(Window(WindowID::WindowID_ConfigView));
  ASSERT_TRUE(window->colliderBg);
  engine::GameObject& bg = *window->colliderBg.Get();
  EXPECT_EQ(bg.transform().Parent(), &window->transform());
  EXPECT_EQ(bg.GetComponent<engine::Sprite>()->SpriteName(), "Mask02");
  EXPECT_NE(bg.GetComponent<engine::Collider>(), nullptr);
  // A depth below 0 puts the background behind widgets with depth 0 and up.
  EXPECT_LT(bg.GetComponent<engine::Sprite>()->Depth(), 0);
}

TEST_F(WindowManagerTest, ASecondManagerRemovesItselfAndLeavesTheFirstsUiRoot) {
  Show(WindowID::WindowID_MainView);
  auto* second = engine::GameObject::Create("Second")->AddComponent<Varkel::UICenterMasterManager>();
  // Taken before the step, since the second manager's object is expected to be gone after it.
  engine::Ref<engine::GameObject> secondObject = &second->gameObject();
  host.Step();

  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Varkel::UICenterMasterManager::Instance(), &Manager());
  EXPECT_NE(Window(WindowID::WindowID_MainView), nullptr);
}

}  // namespace
