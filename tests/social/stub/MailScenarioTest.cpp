// Mail in the real game against the stub backend running in this process:
// the welcome mails of a new account show on the icon, the diamond mail pays
// once, and the stub hears that it was taken, so it does not come again.
#include <gtest/gtest.h>

#include "StubGameFixture.h"
#include "board/CurrencyManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "foundation/save/CommonDataManager.h"
#include "social/MailContent.h"
#include "support/TutorialDone.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using Varkel::WindowID;

// Plays the mail icon and the mail window by tapping at screen positions and stepping the host
// until the stub's answers and the windows have come. Both cases keep one order: tutorial marked
// done, boot, sign-in, feed, start-up windows gone, and then the first tap. Diamonds are compared
// with a count taken just before the first mail is opened, so the starting balance does not
// matter. At the end the sign-up notification is sent again to fetch the feed once more, and the
// stub's list of received reports shows what it was told.
class MailScenarioTest : public social_testing::StubGameFixture {
 protected:
  // The tap goes to a place on the screen, not to the object, so a window lying over it would be
  // in the way. The step after it lets the game handle the tap. A failed assertion leaves this
  // helper but not the calling test.
  void Tap(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    host.Tap(engine::Screen::WorldToScreen(object->transform().WorldPosition()));
    host.Step();
  }
  // Null when the window does not exist or has no such child; Tap turns that null into a test
  // failure.
  static engine::GameObject* InWindow(WindowID id, const std::string& name) {
    engine::GameObject* window = GameUIUtils::GetWindowObject(id);
    engine::Transform* found = window != nullptr ? window->transform().FindDeep(name) : nullptr;
    return found != nullptr ? &found->gameObject() : nullptr;
  }
  // The mail icon's item once the feed of the sign-in came, and the main
  // window free of the start-up windows.
  UI::View::Main::Item::MailContent* MailIconAfterTheStart() {
    // Uses EXPECT because the ASSERT macros need a function that returns void. The caller has to
    // check the result, which stays null if no icon ever appeared.
    UI::View::Main::Item::MailContent* mail = nullptr;
    EXPECT_TRUE(StepUntil([&] {
      mail = engine::GameObject::FindObjectOfType<UI::View::Main::Item::MailContent>();
      // A feed that came but is empty has a value too; this waits for the answer, not for mails.
      return mail != nullptr && mail->BonusFeedItems().has_value();
    })) << "the feed came after the sign-in";
    EXPECT_TRUE(StepUntil([] {
      // An empty queue says nothing about a window already open, so the main window must also be
      // on top.
      return !GameUIUtils::IsShowWindow(WindowID::WindowID_SplashView) && GameUIUtils::WindowsQueue().empty() &&
             GameUIUtils::IsMainWindowInTop();
    })) << "the start-up windows are gone";
    host.RunFor(2.0);
    return mail;
  }
  // Looks the icon up afresh on each call; null when there is none.
  static UI::View::Main::Item::MailContent* MailIcon() {
    return engine::GameObject::FindObjectOfType<UI::View::Main::Item::MailContent>();
  }
  // Taps the icon, then the button of the mail it opens; the mail's text.
  std::string OpenTheNextMailAndTap(const std::string& button) {
    // Needs the main window on top, and waits for that again before returning, so calls can follow
    // one another.
    Tap(&MailIcon()->transform().FindDeep("_emailsBg")->gameObject());
    EXPECT_TRUE(StepUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_MailView); }));
    host.RunFor(0.5);
    // The text is read before the tap, as the label goes away with the window.
    engine::GameObject* text = InWindow(WindowID::WindowID_MailView, "_msgLabel");
    const std::string title = text != nullptr ? text->GetComponent<engine::Label>()->Text() : "";
    Tap(InWindow(WindowID::WindowID_MailView, button));
    // Waits for the window object itself to be gone, since a reward is paid after the closing
    // animation.
    EXPECT_TRUE(StepUntil([] { return GameUIUtils::GetWindowObject(WindowID::WindowID_MailView) == nullptr; }));
    // The shower windows of a reward.
    host.RunFor(3.0);
    // A reward window still open or queued would cover the icon at the next tap.
    EXPECT_TRUE(StepUntil([] { return GameUIUtils::IsMainWindowInTop() && GameUIUtils::WindowsQueue().empty(); }));
    host.RunFor(0.5);
    return title;
  }
};

TEST_F(MailScenarioTest, TheWelcomeMailsShowAndTheDiamondMailPaysOnceAndIsGoneFromTheStub) {
  // Has to come before Boot, so that the game starts with the tutorial behind it.
  testing_support::MarkTutorialDone();
  Boot();
  CommonDataManager& common = CommonDataManager::Instance();
  ASSERT_TRUE(StepUntil([&] { return !common.UserID().empty(); })) << "signed in at the stub";
  UI::View::Main::Item::MailContent* mail = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    mail = engine::GameObject::FindObjectOfType<UI::View::Main::Item::MailContent>();
    return mail != nullptr && mail->BonusFeedItems().has_value();
  })) << "the feed came after the sign-in";
  EXPECT_EQ(mail->BonusFeedItems()->size(), 3u) << "diamonds, coins and a tip";
  engine::Transform* badge = mail->transform().FindDeep("_emailBadgeLabel");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->gameObject().GetComponent<engine::Label>()->Text(), "3");
  ASSERT_TRUE(StepUntil([] {
    return !GameUIUtils::IsShowWindow(WindowID::WindowID_SplashView) && GameUIUtils::WindowsQueue().empty() &&
           GameUIUtils::IsMainWindowInTop();
  })) << "the start-up windows are gone";
  host.RunFor(2.0);

  // Taken before the mail is opened; the checks below expect exactly 50 more.
  const int diamonds = CurrencyManager::Instance().DiamondCount();
  Tap(&mail->transform().FindDeep("_emailsBg")->gameObject());
  ASSERT_TRUE(StepUntil([] { return GameUIUtils::IsShowWindow(WindowID::WindowID_MailView); }));
  host.RunFor(0.5);
  Tap(InWindow(WindowID::WindowID_MailView, "_confirmBtn"));
  // Paid when the window is gone, after its closing animation.
  ASSERT_TRUE(StepUntil([] { return GameUIUtils::GetWindowObject(WindowID::WindowID_MailView) == nullptr; }));
  host.RunFor(0.2);
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), diamonds + 50);
  // The badge drops from 3 to 2 before the feed is fetched again.
  EXPECT_EQ(badge->gameObject().GetComponent<engine::Label>()->Text(), "2");
  // The next sign-in's fetch: the stub heard the mail was taken.
  host.RunFor(0.5);
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SIGNUP_FINISH);
  ASSERT_TRUE(StepUntil([&] { return mail->BonusFeedItems() && mail->BonusFeedItems()->size() == 2u; }));
  const auto reports = Control("/stub/received?route=get_reward");
  ASSERT_TRUE(reports);
  EXPECT_EQ((*reports)["received"].size(), 1u) << "one report of the taken mail";
  // Time for a late second payment to show: the gain must still be 50, not 100.
  host.RunFor(3.0);
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), diamonds + 50) << "the shower granted nothing more";
}

TEST_F(MailScenarioTest, TheTipMailOnceReadLeavesTheListSoAMailSentLaterCanBeOpenedAndPaid) {
  testing_support::MarkTutorialDone();
  Boot();
  CommonDataManager& common = CommonDataManager::Instance();
  ASSERT_TRUE(StepUntil([&] { return !common.UserID().empty(); })) << "signed in at the stub";
  // The mail is addressed by user id, so it can be queued only after the sign-in. With the three
  // welcome mails it makes four.
  ASSERT_TRUE(Control("/stub/mail", {{"user_id", common.UserID()},
                                     {"title", "Sorry for the wait"},
                                     {"reward_type", "diamond"},
                                     {"count", 20}}));
  ASSERT_NE(MailIconAfterTheStart(), nullptr);
  // 99 stands for no icon or no feed yet. It equals none of the expected counts, so waiting for 0
  // cannot succeed merely because the feed is missing.
  const auto mails = [] { return MailIcon() != nullptr && MailIcon()->BonusFeedItems() ? MailIcon()->BonusFeedItems()->size() : 99u; };
  if (mails() != 4u) {
    // The sign-in's fetch came before the mail was queued.
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SIGNUP_FINISH);
    ASSERT_TRUE(StepUntil([&] { return mails() == 4u; }));
  }
  const int diamonds = CurrencyManager::Instance().DiamondCount();

  // These two are the diamond and the coin mail, which takes the list from 4 to 2 and leaves the
  // tip next.
  OpenTheNextMailAndTap("_confirmBtn");
  OpenTheNextMailAndTap("_confirmBtn");
  ASSERT_EQ(mails(), 2u);
  // The tip is left by the close button, not the confirm button, and still counts as read: 2
  // becomes 1.
  EXPECT_EQ(OpenTheNextMailAndTap("_closeBtn"), "Tip: merge two planes of one level");
  ASSERT_EQ(mails(), 1u) << "the tip, read, is done";
  EXPECT_EQ(MailIcon()->transform().FindDeep("_emailBadgeLabel")->gameObject().GetComponent<engine::Label>()->Text(), "1");
  EXPECT_EQ(OpenTheNextMailAndTap("_confirmBtn"), "Sorry for the wait");
  // 50 from the welcome mail and 20 from the late one; the coin mail and the tip add no diamonds.
  EXPECT_EQ(CurrencyManager::Instance().DiamondCount(), diamonds + 50 + 20);

  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SIGNUP_FINISH);
  ASSERT_TRUE(StepUntil([&] { return mails() == 0u; })) << "the stub holds none of them any more";
  const auto reports = Control("/stub/received?route=get_reward");
  ASSERT_TRUE(reports);
  // One report for each of the four mails, the tip included although it pays nothing.
  EXPECT_EQ((*reports)["received"].size(), 4u);
}

}  // namespace
