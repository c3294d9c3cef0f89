/*
 * Follows windows through show, hide, show again and close, driven through GameUIUtils and stepped
 * frame by frame. Test windows write their callbacks to a journal, and JournalOf picks the entries
 * by their prefix, so a test can check both which callbacks ran and in what order. SettingView and
 * PlaneShopView fade over about five frames, while QuitView has no animation and acts at once.
 * Panel alpha, active state and references to the objects show how far a fade or a destruction has
 * come.
 */
#include "ui/WindowBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "WindowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "ui/FullScreenTransform.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"

using testing::ElementsAre;
using Varkel::WindowID;
using window_tests::JournalOf;
using window_tests::kPing;
using window_tests::kSentDuringInit;
using window_tests::TextContext;
using window_tests::WindowStack;

namespace {

struct WindowBaseTest : testing::Test, WindowStack {
  void Ping() { Varkel::NotificationController::Instance().SendNotification(kPing); }
  // The window must exist and have a panel on its root. The reference is good only until the
  // window is destroyed.
  engine::Panel& RootPanel(WindowID id) { return *Window(id)->gameObject().GetComponent<engine::Panel>(); }
};

// The first show runs InitWindow with context a; the second runs OnWindowHideShow with b instead
// of initialising again. Both pings arrive, the second one while the window is hidden.
TEST_F(WindowBaseTest, InitialisesOnceSubscribesAfterInitAndStaysSubscribedWhileHidden) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView, std::make_shared<TextContext>("a"));
  Ping();
  GameUIUtils::OnHideWindow(WindowID::WindowID_SettingView);
  host.Step(6);
  Ping();
  GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView, std::make_shared<TextContext>("b"));

  EXPECT_THAT(JournalOf("WindowID_SettingView"),
              ElementsAre("WindowID_SettingView.InitWindow(a)", "WindowID_SettingView.HandleNoti(9001)",
                          "WindowID_SettingView.HandleNoti(9001)", "WindowID_SettingView.OnWindowHideShow(b)"))
      << "the notification sent during InitWindow (" << kSentDuringInit << ") does not reach it";
  // The list names both notifications although one was never received: it was sent inside
  // InitWindow, before the subscription was made.
  EXPECT_THAT(Window(WindowID::WindowID_SettingView)->NotifyList(), ElementsAre(kPing, kSentDuringInit));
}

TEST_F(WindowBaseTest, CloseUnsubscribesAtOnceAndDestroysAfterTheFade) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView, nullptr);
  window_tests::TestWindow* window = Window(WindowID::WindowID_SettingView);
  // A Ref turns empty when its object is destroyed, so it can be tested afterwards, which a plain
  // pointer could not.
  engine::Ref<engine::GameObject> object = &window->gameObject();
  engine::Panel& panel = RootPanel(WindowID::WindowID_SettingView);

  GameUIUtils::OnCloseWindow(WindowID::WindowID_SettingView);
  // Sent while the window is still fading out; the journal at the end has no HandleNoti, so
  // closing unsubscribes before the fade.
  Ping();
  // Two frames are about 0.03 s of a fade of about 0.08 s, so alpha must lie strictly between 1
  // and 0. The four frames further down bring the total to 0.1 s, past the end.
  host.Step(2);
  EXPECT_GT(panel.Alpha(), 0.0f);
  EXPECT_LT(panel.Alpha(), 1.0f);
  EXPECT_TRUE(JournalOf("WindowID_SettingView.OnDestroy").empty());
  host.Step(4);

  EXPECT_FALSE(object);
  EXPECT_THAT(JournalOf("WindowID_SettingView"),
              ElementsAre("WindowID_SettingView.InitWindow()", "WindowID_SettingView.OnDestroyWindow"));
}

TEST_F(WindowBaseTest, HideFadesOutThenDeactivatesAndRestoresThePanelAlpha) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView, nullptr);
  engine::GameObject& object = Window(WindowID::WindowID_SettingView)->gameObject();
  engine::Panel& panel = RootPanel(WindowID::WindowID_SettingView);

  GameUIUtils::OnHideWindow(WindowID::WindowID_SettingView);
  std::vector<float> alphas;
  // Stops at the frame that deactivates the object; the limit of six keeps a fade that never ends
  // from looping forever.
  for (int frame = 0; frame < 6 && object.ActiveSelf(); ++frame) {
    host.Step();
    alphas.push_back(panel.Alpha());
  }

  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_FALSE(Window(WindowID::WindowID_SettingView)->IsShown());
  // The alpha has to be back at 1, or the next show would bring up an invisible window.
  EXPECT_EQ(panel.Alpha(), 1.0f);
  ASSERT_GE(alphas.size(), 4u) << "about 0.08 s at 60 frames a second";
  // The last sample is taken after alpha was restored, so it is left out by starting one past
  // rbegin. Read backwards, a falling row rises: 0.8, 0.5, 0.2, 1 is checked as 0.2, 0.5, 0.8. The
  // size check before it also ensures that there is a sample to skip.
  EXPECT_TRUE(std::is_sorted(alphas.rbegin() + 1, alphas.rend())) << "falling";
}

TEST_F(WindowBaseTest, AShowDuringTheHideFadeKeepsTheWindowOnScreen) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_PlaneShopView, nullptr);
  GameUIUtils::OnHideWindow(WindowID::WindowID_PlaneShopView);
  host.Step(2);

  GameUIUtils::OnShowWindow(WindowID::WindowID_PlaneShopView, nullptr);
  // Ten frames are well past the end of the fade, so a hide that was still pending would have
  // deactivated the window by now.
  host.Step(10);

  EXPECT_TRUE(Window(WindowID::WindowID_PlaneShopView)->gameObject().ActiveSelf());
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_PlaneShopView));
  EXPECT_EQ(RootPanel(WindowID::WindowID_PlaneShopView).Alpha(), 1.0f);
}

// Hiding takes effect without a frame, and so does the OnDestroyWindow callback on close. The
// object itself is checked only after one step.
TEST_F(WindowBaseTest, WithoutAnimationHideAndCloseHappenAtOnce) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_QuitView, nullptr);
  engine::Ref<engine::GameObject> object = &Window(WindowID::WindowID_QuitView)->gameObject();

  GameUIUtils::OnHideWindow(WindowID::WindowID_QuitView);
  EXPECT_FALSE(object->ActiveSelf());
  GameUIUtils::OnShowWindow(WindowID::WindowID_QuitView, nullptr);
  GameUIUtils::OnCloseWindow(WindowID::WindowID_QuitView);
  EXPECT_THAT(JournalOf("WindowID_QuitView.OnDestroy"), ElementsAre("WindowID_QuitView.OnDestroyWindow"));
  host.Step();

  EXPECT_FALSE(object);
}

TEST_F(WindowBaseTest, ClearingSkipsTheFadeButUnsubscribesFirst) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_SettingView, nullptr);

  // No frame is stepped in this test, so OnDestroyWindow must run inside this call, although an
  // ordinary close of SettingView would fade first. The ping after it must find no subscriber.
  GameUIUtils::OnCloseAllWindows();
  Ping();

  EXPECT_THAT(JournalOf("WindowID_SettingView"),
              ElementsAre("WindowID_SettingView.InitWindow()", "WindowID_SettingView.OnDestroyWindow"));
}

TEST_F(WindowBaseTest, GetsItsFrameCallOnlyOnceInitialisedAndWhileActive) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_QuitView, nullptr);
  host.Step(3);
  window_tests::TestWindow* window = Window(WindowID::WindowID_QuitView);
  EXPECT_EQ(window->updates, 3);

  GameUIUtils::OnHideWindow(WindowID::WindowID_QuitView);
  // Hiding only deactivates the window, so the pointer stays good and the count must stand still
  // at 3.
  host.Step(3);

  EXPECT_EQ(window->updates, 3);
}

TEST_F(WindowBaseTest, TakesIdAndTypeFromTheTemplateAndStretchesItsMask) {
  GameUIUtils::OnShowWindow(WindowID::WindowID_MainView, nullptr);
  GameUIUtils::OnShowWindow(WindowID::WindowID_WeakGuideView, nullptr);
  window_tests::TestWindow* main = Window(WindowID::WindowID_MainView);

  EXPECT_EQ(main->_WindowID, WindowID::WindowID_MainView);
  EXPECT_EQ(main->ID(), WindowID::WindowID_MainView);
  EXPECT_EQ(main->WindowData().windowType, Varkel::UIWindowType::Normal);
  EXPECT_EQ(Window(WindowID::WindowID_WeakGuideView)->WindowData().windowType, Varkel::UIWindowType::Fixed)
      << "the type table fills in a template without one";
  // Fatal, because the checks after it read through the mask. The mask is found by its name and is
  // given the component that stretches it.
  ASSERT_NE(main->WindowFullMask(), nullptr);
  EXPECT_EQ(main->WindowFullMask()->Name(), WindowBase::MASK);
  EXPECT_NE(main->WindowFullMask()->GetComponent<FullScreenTransform>(), nullptr);
  // Two objects of the template share this name and the later one wins in the name map; the depth
  // of 3 tells them apart.
  EXPECT_EQ(main->GetObject("Icon")->GetComponent<engine::Widget>()->Depth(), 3) << "the later Icon";
}

TEST_F(WindowBaseTest, ReadingAnUnsetIdLogsIt) {
  // The capture has to exist before ID is read, as the message is logged by the read itself. This
  // window is made by hand and not from a template, so nothing has set its id.
  engine::LogCapture log;
  auto* window = engine::GameObject::Create("Loose")->AddComponent<window_tests::TestWindow>();

  EXPECT_EQ(window->ID(), WindowID::WindowID_Invaild);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "window id is WindowID_Invaild"));
}

}  // namespace
