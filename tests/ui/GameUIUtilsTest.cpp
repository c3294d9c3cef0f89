/*
 * Runs GameUIUtils on a headless window stack and pins down two ways to show a window. Some ids
 * are queued by OnShowWindow and appear one at a time when ShowQueuedWindow runs in a later frame;
 * others show within the call. The tests read the outcome from IsShowWindow, WindowsQueue,
 * CurShowWindow and a journal of window callbacks. Further tests cover dropped requests, native ad
 * dismissals and the name map of a window's objects.
 */
#include "ui/GameUIUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "engine/core/Log.h"
#include "platform/native/NativeBridge.h"

using testing::ElementsAre;
using Varkel::WindowID;
using window_tests::JournalOf;
using window_tests::TextContext;
using window_tests::WindowStack;

namespace {

constexpr int kFadeFrames = 6;

// Stands in for the game manager's per-frame step.
class QueuePump : public engine::Component {
 protected:
  void Update() override { GameUIUtils::ShowQueuedWindow(); }
};

struct WindowQueueTest : testing::Test, WindowStack {
  // Both bases are built before this body runs, so the pump is created on top of what WindowStack
  // sets up. From then on host.Step also checks the queue.
  WindowQueueTest() { engine::GameObject::Create("Pump")->AddComponent<QueuePump>(); }
  bool Shown(WindowID id) const { return GameUIUtils::IsShowWindow(id); }
};

TEST_F(WindowQueueTest, TwoQueuedWindowsShowOneAfterTheOtherInRequestOrder) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, std::make_shared<TextContext>("unlock"));
  GameUIUtils::OnShowWindow(WindowID::WindowID_LevelUpView, nullptr);
  EXPECT_FALSE(Shown(WindowID::WindowID_UnlcockView)) << "nothing shows at the request";
  EXPECT_EQ(GameUIUtils::WindowsQueue().size(), 2u);

  host.Step();
  EXPECT_TRUE(Shown(WindowID::WindowID_UnlcockView));
  EXPECT_FALSE(Shown(WindowID::WindowID_LevelUpView));
  EXPECT_THAT(JournalOf("WindowID_UnlcockView"), ElementsAre("WindowID_UnlcockView.InitWindow(unlock)"));
  host.Step(3);
  EXPECT_FALSE(Shown(WindowID::WindowID_LevelUpView));

  // Closing the head takes it out of the queue, 2 to 1, but the next window still waits for a
  // frame.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_UnlcockView);
  EXPECT_EQ(GameUIUtils::WindowsQueue().size(), 1u);
  host.Step();
  EXPECT_TRUE(Shown(WindowID::WindowID_LevelUpView));
  // A shown window keeps its place at the front of the queue until it is closed.
  EXPECT_EQ(GameUIUtils::WindowsQueue().front().windowID, WindowID::WindowID_LevelUpView);
}

TEST_F(WindowQueueTest, HiddenHeadIsShownAgainAtTheNextCheck) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, nullptr);
  host.Step();
  GameUIUtils::OnHideWindow(WindowID::WindowID_UnlcockView);
  host.Step(kFadeFrames);

  // Hiding leaves the request in the queue, so a later check shows the window again. The journal
  // has one InitWindow and then OnWindowHideShow: the window is reused, not initialised twice.
  EXPECT_TRUE(Shown(WindowID::WindowID_UnlcockView));
  EXPECT_THAT(JournalOf("WindowID_UnlcockView"),
              ElementsAre("WindowID_UnlcockView.InitWindow()", "WindowID_UnlcockView.OnWindowHideShow()"));
}

TEST_F(WindowQueueTest, CloseAllDropsRequestsThatNeverShowed) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_LevelUpView, nullptr);
  host.Step();

  GameUIUtils::OnCloseAllWindows();
  host.Step(3);

  EXPECT_TRUE(GameUIUtils::WindowsQueue().empty());
  EXPECT_TRUE(GameUIUtils::CurShowWindow().empty());
  EXPECT_FALSE(Shown(WindowID::WindowID_LevelUpView));
  // An empty journal proves the window was never initialised, not merely closed again.
  EXPECT_TRUE(JournalOf("WindowID_LevelUpView").empty());
}

TEST_F(WindowQueueTest, CloseAllHandsTheDroppedRequestsToTheirHandlersButNotTheOneOnScreen) {
  std::vector<std::string> dropped;
  auto keep = [&dropped](const GameUIUtils::ContextData& context) {
    auto text = std::dynamic_pointer_cast<TextContext>(context);
    dropped.push_back(text ? text->text : "<none>");
  };
  // The handlers capture the local vector by reference, so both are set to nullptr again before it
  // goes out of scope.
  GameUIUtils::SetDroppedRequestHandler(WindowID::WindowID_UnlcockView, keep);
  GameUIUtils::SetDroppedRequestHandler(WindowID::WindowID_LevelUpView, keep);
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, std::make_shared<TextContext>("on screen"));
  GameUIUtils::OnShowWindow(WindowID::WindowID_LevelUpView, std::make_shared<TextContext>("first waiting"));
  GameUIUtils::OnShowWindow(WindowID::WindowID_RateUsView, std::make_shared<TextContext>("no handler"));
  // The same id is now queued twice, as the head and as the last request. After one step the head
  // is on screen and three of the four requests still wait; the one without a handler adds nothing
  // to the list.
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, std::make_shared<TextContext>("second waiting"));
  host.Step();
  ASSERT_TRUE(Shown(WindowID::WindowID_UnlcockView));

  GameUIUtils::OnCloseAllWindows();

  EXPECT_THAT(dropped, ElementsAre("first waiting", "second waiting"));
  GameUIUtils::SetDroppedRequestHandler(WindowID::WindowID_UnlcockView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, std::make_shared<TextContext>("after removal"));
  // This request never got a frame, so it is dropped while waiting. The count stays at 2 because
  // its handler is gone.
  GameUIUtils::OnCloseAllWindows();
  EXPECT_EQ(dropped.size(), 2u);
  GameUIUtils::SetDroppedRequestHandler(WindowID::WindowID_LevelUpView, nullptr);
}

TEST_F(WindowQueueTest, QueuedWindowWithoutTemplateIsDroppedAndDoesNotStallTheQueue) {
  engine::LogCapture log;
  GameUIUtils::OnShowWindow(WindowID::WindowID_RateUsView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_OfflineView, nullptr);

  // RateUsView has no template here. Its turn costs one frame: the error is logged, the queue goes
  // from 2 to 1, and OfflineView shows at the next step.
  host.Step();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "RateUsView"));
  EXPECT_EQ(GameUIUtils::WindowsQueue().size(), 1u);
  host.Step();

  EXPECT_TRUE(Shown(WindowID::WindowID_OfflineView));
  EXPECT_THAT(GameUIUtils::CurShowWindow(), ElementsAre(WindowID::WindowID_OfflineView));
}

TEST_F(WindowQueueTest, ClosingAQueuedWindowThatIsNotTheHeadKeepsItQueued) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_LevelUpView, nullptr);

  // No frame has run, so LevelUpView is second in line and neither window is up.
  GameUIUtils::OnCloseWindow(WindowID::WindowID_LevelUpView);

  EXPECT_EQ(GameUIUtils::WindowsQueue().size(), 2u);
}

TEST_F(WindowQueueTest, EveryShowRequestCountsInTheRequestListUntilClosedOrHidden) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_MainView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, nullptr);
  EXPECT_THAT(GameUIUtils::CurShowWindow(),
              ElementsAre(WindowID::WindowID_MainView, WindowID::WindowID_ToastView, WindowID::WindowID_ToastView));

  GameUIUtils::OnCloseWindow(WindowID::WindowID_ToastView);
  EXPECT_THAT(GameUIUtils::CurShowWindow(), ElementsAre(WindowID::WindowID_MainView, WindowID::WindowID_ToastView));
  // One close removes a single entry but takes the toast off screen, so an id in this list is no
  // proof that its window is visible.
  EXPECT_FALSE(Shown(WindowID::WindowID_ToastView));

  GameUIUtils::OnHideWindow(WindowID::WindowID_MainView);
  EXPECT_THAT(GameUIUtils::CurShowWindow(), ElementsAre(WindowID::WindowID_ToastView));
}

TEST_F(WindowQueueTest, IdsWithoutTemplateAreNeitherClosedNorHidden) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, nullptr);
  engine::LogCapture log;
  GameUIUtils::OnCloseWindow(WindowID::WindowID_Invaild);
  GameUIUtils::OnHideWindow(WindowID::WindowID_FreeBonusBoxView);
  GameUIUtils::ToShowWindow(WindowID::WindowID_Invaild);

  EXPECT_EQ(GameUIUtils::WindowsQueue().size(), 1u);
  // A queued request enters this list when it is shown, not when it is asked for.
  EXPECT_TRUE(GameUIUtils::CurShowWindow().empty());
}

TEST_F(WindowQueueTest, WindowObjectsOfManagedWindowsOnly) {
  EXPECT_EQ(GameUIUtils::GetWindowObject(WindowID::WindowID_MainView), nullptr);
  EXPECT_FALSE(GameUIUtils::GetWindowAllObjects(WindowID::WindowID_MainView).has_value());

  GameUIUtils::OnShowWindow(WindowID::WindowID_MainView, nullptr);
  GameUIUtils::OnHideWindow(WindowID::WindowID_MainView);
  // Hiding keeps the object, so the lookups below still find it after the fade.
  host.Step(kFadeFrames);

  engine::GameObject* root = GameUIUtils::GetWindowObject(WindowID::WindowID_MainView);
  ASSERT_NE(root, nullptr);
  auto objects = GameUIUtils::GetWindowAllObjects(WindowID::WindowID_MainView);
  ASSERT_TRUE(objects.has_value());
  EXPECT_EQ(objects->at("PlaneMainView(Clone)").Get(), root);
  // Six objects give five entries because both Icons share one key.
  EXPECT_EQ(objects->size(), 5u) << "root, Content, Icon (twice), Row, Mask";
}

int NativeAdDismissals() {
  int count = 0;
  // The comparison adds 0 or 1. The journal is read from its start, so the tests below compare
  // running totals, not calls since the last check.
  for (const auto& call : platform::NativeBridge::Journal()) count += call.method == "DismissNativeAdDialog";
  return count;
}

TEST_F(WindowQueueTest, APopUpOpenedOverTheNativeAdDismissesIt) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_MainView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView, nullptr);
  EXPECT_EQ(NativeAdDismissals(), 0) << "no native ad on screen";
  GameUIUtils::OnCloseWindow(WindowID::WindowID_SettingView);
  GameUIUtils::OnShowWindow(WindowID::WindowID_NativeAdsView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_MainBgView, nullptr);
  EXPECT_EQ(NativeAdDismissals(), 0) << "a Normal window while no pop-up is shown";

  // SettingView is a pop-up and the native ad is up, so this show dismisses it. It stays open,
  // which is why the toast further down raises the count to 2.
  GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView, nullptr);
  EXPECT_EQ(NativeAdDismissals(), 1);
  GameUIUtils::OnShowWindow(WindowID::WindowID_WeakGuideView, nullptr);
  EXPECT_EQ(NativeAdDismissals(), 1) << "the idle hint never dismisses";
  GameUIUtils::OnShowWindow(WindowID::WindowID_ToastView, nullptr);
  EXPECT_EQ(NativeAdDismissals(), 2) << "any show while a pop-up is up";
}

TEST_F(WindowQueueTest, QueuedPopUpsLeaveTheNativeAdAlone) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_NativeAdsView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_UnlcockView, nullptr);
  host.Step();

  // The pop-up came up through the pump this time, and that path sends no dismissal.
  ASSERT_TRUE(Shown(WindowID::WindowID_UnlcockView));
  EXPECT_EQ(NativeAdDismissals(), 0);
}

TEST(GameUIUtilsObjectMap, LaterObjectOfTheSameNameWinsInPreOrder) {
  engine::HeadlessHost host;
  auto* root = engine::GameObject::Create("Root");
  auto* first = engine::GameObject::Create("Icon", root);
  // This Icon lies deeper than the last one but is visited before it. A level-by-level walk would
  // reach it last and leave it in the map instead.
  auto* deep = engine::GameObject::Create("Icon", engine::GameObject::Create("Row", first));
  auto* last = engine::GameObject::Create("Icon", root);
  (void)deep;

  ObjectNameMap objects = GameUIUtils::GetAllObjects(*root);

  EXPECT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects.at("Icon").Get(), last) << "pre-order: Root, Icon, Row, Icon(deep), Icon(last)";
}

}  // namespace
