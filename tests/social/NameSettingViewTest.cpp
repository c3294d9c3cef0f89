// The name window on the shipped template and word list against a scripted
// backend: the byte cut, masking, the submit button's rule and the ways a
// change ends (taken, refused with an empty answer, failed, no account).
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventBackendFixture.h"
#include "engine/json/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "social/NameSettingView.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageConst.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/ToastModel.h"

namespace {

using testing::ElementsAre;
using Varkel::WindowID;

// Everything a change tells the rest of the game is recorded: notices go into heard and tips into
// toasts, while the requests stay with the scripted transport. Tests drive the real field and
// button and then compare these records.
class NameSettingViewTest : public social_testing::EventBackendFixture {
 protected:
  // Stored before each test, so typing exactly this name counts as no change and leaves the button
  // off.
  static constexpr const char* kOldName = "Old Ace";

  NameSettingViewTest() {
    CommonDataManager::Instance().SetUserName(kOldName);
    // One listener per notice, each with its own copy of the id, all writing to the same vector.
    // That way heard keeps the order in which different notices arrive.
    for (std::uint32_t id : {NotifyConst::CMD_CHANGE_NAME_NETWORK_SUCCEED, NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED,
                             NotifyConst::CMD_CHNAGE_USER_NAME}) {
      Varkel::NotificationDelegate listener([this, id](const Varkel::Notification&) { heard.push_back(id); });
      Varkel::NotificationController::Instance().RegisterNotify(id, listener);
      // The very delegate that was registered is kept, because removing a listener takes it again
      // together with its id.
      listeners.emplace_back(id, listener);
    }
    // Takes over requests to show the toast window and notes their text. Data of another type
    // gives a null cast and is skipped.
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, [this](const auto& data) {
      if (auto* toast = dynamic_cast<const ToastModel*>(data.get())) toasts.push_back(toast->ToastStr);
    });
  }
  // The handler and the listeners hold this, so they have to go before the fixture does; a later
  // notice would otherwise write into vectors that no longer exist.
  ~NameSettingViewTest() override {
    GameUIUtils::SetShowRequestHandler(WindowID::WindowID_ToastView, nullptr);
    for (const auto& [id, listener] : listeners) Varkel::NotificationController::Instance().RemoveEventListener(id, listener);
  }

  void OpenWindow() {
    GameUIUtils::OnShowWindow(WindowID::WindowID_NameSettingView);
    Settle(0.4);
    // A gtest ASSERT ends the function it stands in, here this helper and not the calling test.
    ASSERT_TRUE(IsOnScreen(WindowID::WindowID_NameSettingView));
  }
  // The window must be open, since the lookup is used without a null check. It is repeated on each
  // call because tests close and reopen the window, which would make a kept reference stale.
  static engine::InputField& Field() {
    return *InWindow(WindowID::WindowID_NameSettingView, "_InputField")->GetComponent<engine::InputField>();
  }
  static std::string Shown() {
    return InWindow(WindowID::WindowID_NameSettingView, "_UserNameLabel")->GetComponent<engine::Label>()->Text();
  }
  static engine::GameObject* Submit() { return InWindow(WindowID::WindowID_NameSettingView, "_SubmitBtn"); }
  // Reads two signs of the same state, the tap handler and the sprite, and returns the first. The
  // EXPECT inside makes each call also check that they agree, so a yellow button that does nothing
  // fails the test.
  static bool SubmitEnabled() {
    engine::GameObject* button = Submit();
    const bool handler = !button->GetComponent<engine::Button>()->OnClicked().Empty();
    const bool yellow = button->GetComponent<engine::Sprite>()->SpriteName() == NameSettingView::SUBMIT_BTN;
    EXPECT_EQ(handler, yellow) << "the tap handler and the sprite go together";
    return handler;
  }
  // Bound to the address of kUserId, so it answers nothing when the account has another id or
  // none.
  void AnswerChange(int status, const std::string& body) {
    transport->Script(std::string(kBase) + "/user/" + kUserId,
                      engine::HttpResult::Answer(status, status == 200 ? "OK" : "Error", body));
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> names;
    for (const engine::HttpRequest& request : transport->Requests()) {
      // Other traffic of the game goes through the same transport, so requests outside the user
      // address are passed over before their bodies are parsed.
      if (!request.url.starts_with(std::string(kBase) + "/user/")) continue;
      names.push_back(engine::JsonText::Parse(request.body)["user"]["user_name"].get<std::string>());
    }
    return names;
  }

  // In order of arrival, across all three ids; tests compare the whole vector and so catch a
  // notice too many as well as a missing one.
  std::vector<std::uint32_t> heard;
  std::vector<std::string> toasts;
  std::vector<std::pair<std::uint32_t, Varkel::NotificationDelegate>> listeners;
};

TEST(NameSettingViewRules, TheCutKeepsWholeCharactersWithinEighteenBytes) {
  struct Case {
    const char* what;
    std::string typed;
    std::string kept;
  };
  // The limit is 18 bytes, not characters. Six 3-byte characters fill it exactly, and so do nine
  // 2-byte letters. Sixteen ASCII letters plus a 3-byte character make 19, so that character goes
  // as a whole and 16 bytes stay. Four 4-byte characters are 16 bytes, and a fifth would make 20.
  const Case cases[] = {
      {"19 ASCII", "abcdefghijklmnopqrs", "abcdefghijklmnopqr"},
      {"18 ASCII stay", "abcdefghijklmnopqr", "abcdefghijklmnopqr"},
      {"seven 3-byte", "日日日日日日日", "日日日日日日"},
      {"ASCII then a 3-byte across the limit", "abcdefghijklmnop日", "abcdefghijklmnop"},
      {"five 4-byte", "\U0001F680\U0001F680\U0001F680\U0001F680\U0001F680",
       "\U0001F680\U0001F680\U0001F680\U0001F680"},
      {"2-byte letters", "ééééééééééé", "ééééééééé"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameSettingView::CutToByteLimit(c.typed, NameSettingView::CHARACTER_LIMIT), c.kept) << c.what;
  }
  // A limit of 0 switches the cut off; it does not empty the name.
  EXPECT_EQ(NameSettingView::CutToByteLimit("abcdefghijklmnopqrs", 0), "abcdefghijklmnopqrs") << "no limit";
}

TEST_F(NameSettingViewTest, TypingCutsMasksAndShowsTheNameAndTheButtonFollowsIt) {
  OpenWindow();
  EXPECT_EQ(Shown(), kOldName);
  // The stored name is on show, but showing it is not an edit, so there is nothing to submit.
  EXPECT_FALSE(SubmitEnabled()) << "nothing typed yet";
  EXPECT_FALSE(Submit()->GetComponent<engine::Button>()->PressScaleEnabled());

  struct Case {
    const char* typed;
    std::string shown;
    bool enabled;
  };
  // All cases run in one open window, so the button has to go off again and not just on. A mask
  // puts one star per character, not per byte: "Admin" gives five, and the three ideographs give
  // three although they take nine bytes. That name is 8 + 9 = 17 bytes and stays uncut.
  const Case cases[] = {
      {"Sky Queen", "Sky Queen", true},
      {"Old Ace", "Old Ace", false},  // the stored name
      {"", "", false},
      {"MyAdminPlane", "My*****Plane", true},  // a listed word, in any case
      {"ich bin 管理员", "ich bin ***", true},
      {"abcdefghijklmnopqrstu", "abcdefghijklmnopqr", true},
  };
  for (const Case& c : cases) {
    Field().SetValue(c.typed);
    // The field's own value is replaced by the cut and masked text, not only the preview, so both
    // are compared with the same expectation.
    EXPECT_EQ(Field().Value(), c.shown) << c.typed;
    EXPECT_EQ(Shown(), c.shown) << c.typed;
    EXPECT_EQ(SubmitEnabled(), c.enabled) << c.typed;
    EXPECT_EQ(Submit()->GetComponent<engine::Button>()->PressScaleEnabled(), c.enabled) << c.typed;
    const engine::Color effect =
        InWindow(WindowID::WindowID_NameSettingView, "_SubmitLabel")->GetComponent<engine::Label>()->EffectColor();
    // The label's effect colour and the press scaling follow the same state as the handler and the
    // sprite.
    EXPECT_EQ(effect, c.enabled ? engine::Color::FromBytes(139, 63, 46, 255) : engine::Color::FromBytes(114, 114, 114, 114))
        << c.typed;
  }
}

TEST_F(NameSettingViewTest, AMaskedNameIsRefusedWithATipAndTheFieldGoesBackToTheStoredName) {
  OpenWindow();
  // The four listed letters become stars and the button stays usable, as for any masked name; the
  // refusal comes with the tap.
  Field().SetValue("xFuckx");
  ASSERT_EQ(Shown(), "x****x");
  TapObject(Submit());
  EXPECT_THAT(toasts, ElementsAre("No sensitive words shall be included in the name."));
  EXPECT_EQ(Field().Value(), kOldName);
  EXPECT_EQ(CommonDataManager::Instance().UserName(), kOldName);
  // No waiting is needed before these checks, because the refusal is decided on the device and no
  // request goes out.
  EXPECT_TRUE(SentNames().empty());
}

TEST_F(NameSettingViewTest, TheWaysAChangeEnds) {
  // Status and body matter only with an account. The notices are an exact, ordered list, and the
  // toast is the single one allowed.
  struct Case {
    const char* what;
    bool hasUserId;
    int status;
    std::string body;
    std::string stored;
    std::vector<std::uint32_t> heard;
    std::string toast;
    bool windowStays;
  };
  // The backend answers "Sky Queen!" to a sent "Sky Queen", so the stored name must come from the
  // answer and not from the field. A status of 200 is not enough for success: without a name in
  // the body the change has failed. Success sends two notices, a failure one.
  const std::vector<Case> cases = {
      {"taken, as the backend holds it", true, 200, R"({"user":{"user_name":"Sky Queen!"}})", "Sky Queen!",
       {NotifyConst::CMD_CHANGE_NAME_NETWORK_SUCCEED, NotifyConst::CMD_CHNAGE_USER_NAME}, "Change succeeded.", false},
      {"refused with an empty answer", true, 200, "", kOldName, {NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED},
       "Change failed.", true},
      {"an answer without a name", true, 200, R"({"user":{}})", kOldName,
       {NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED}, "Change failed.", true},
      {"failed", true, 400, R"({"error":"too long"})", kOldName, {NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED},
       "Change failed.", true},
      {"no backend account", false, 0, "", kOldName, {NotifyConst::CMD_CHANGE_NAME_NETWORK_FAILED}, "Change failed.",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A failed change leaves its window open, so the next case has to close it before it starts.
    GameUIUtils::OnCloseAllWindows();
    Settle(0.3);
    heard.clear();
    toasts.clear();
    // The first case leaves "Sky Queen!" stored, so the old name is put back before the window
    // opens and reads it.
    CommonDataManager::Instance().SetUserName(kOldName);
    // An empty id is how a player without a backend account is set up here.
    CommonDataManager::Instance().SetUserID(c.hasUserId ? kUserId : "");
    const std::size_t sentBefore = SentNames().size();
    if (c.hasUserId) AnswerChange(c.status, c.body);
    OpenWindow();
    Field().SetValue("Sky Queen");
    TapObject(Submit());
    // With an account the record must still be empty between the tap and the answer. Without one
    // there is no answer to wait for, so the failure may already be noted.
    EXPECT_TRUE(heard.empty() || !c.hasUserId) << "nothing is decided before the answer";
    if (c.hasUserId) {
      // The new name is stored as soon as the request leaves. A failure therefore has to put the
      // old one back, which the check after settling covers.
      EXPECT_EQ(CommonDataManager::Instance().UserName(), "Sky Queen") << "stored while the request runs";
      EXPECT_TRUE(IsOnScreen(WindowID::WindowID_LoadingView));
      ASSERT_EQ(SentNames().size(), sentBefore + 1);
      EXPECT_EQ(SentNames().back(), "Sky Queen") << "the body carries the new name";
    }
    Settle(0.5);
    EXPECT_EQ(CommonDataManager::Instance().UserName(), c.stored);
    EXPECT_EQ(heard, c.heard);
    EXPECT_THAT(toasts, ElementsAre(c.toast)) << "the loading window's closing tip";
    EXPECT_FALSE(IsOnScreen(WindowID::WindowID_LoadingView));
    EXPECT_EQ(IsOnScreen(WindowID::WindowID_NameSettingView), c.windowStays);
  }
}

TEST_F(NameSettingViewTest, ANameThatBecameTheStoredOneMeanwhileClosesWithSuccessAndSendsNothing) {
  OpenWindow();
  Field().SetValue("Rita");
  ASSERT_TRUE(SubmitEnabled());
  // A social log-in brought the same name while the window was open.
  CommonDataManager::Instance().SetUserName("Rita");
  // The button was judged when "Rita" was typed and is still on, so the comparison with the stored
  // name has to be made again on the tap.
  TapObject(Submit());
  EXPECT_THAT(toasts, ElementsAre("Change succeeded."));
  // Only the notice that the name changed is heard. The network one stays out because no request
  // was made.
  EXPECT_THAT(heard, ElementsAre(NotifyConst::CMD_CHNAGE_USER_NAME));
  EXPECT_TRUE(SentNames().empty());
  Settle(0.5);
  EXPECT_FALSE(IsOnScreen(WindowID::WindowID_NameSettingView));
}

TEST_F(NameSettingViewTest, KeysTypedOneByOneAreMaskedAndCutAsTheyComeIn) {
  OpenWindow();
  // The tap selects the field; typed keys go to the field that is selected.
  TapObject(InWindow(WindowID::WindowID_NameSettingView, "_InputField"));
  ASSERT_TRUE(Field().IsSelected());
  // One key and one step at a time, so each passes through masking and cutting alone and works on
  // text that is already masked. "My****" is 6 bytes, "Plane" makes 11, and the comma, the space
  // and "flyin" fill 18, so the next letter no longer fits.
  for (char key : std::string("MyShitPlane, flying far")) {
    Host().TypeText(std::string(1, key));
    Host().Step();
  }
  EXPECT_EQ(Field().Value(), "My****Plane, flyin") << "masked at its last letter, cut at 18 bytes";
  EXPECT_EQ(Shown(), "My****Plane, flyin");
  EXPECT_TRUE(SubmitEnabled());
}

// The name preview reads "<title> <name>": in every language the title's text
// ends at least a space's width before the name's begins.
TEST_F(NameSettingViewTest, ThePreviewsTitleAndTheNameStandASpaceApartInEveryLanguage) {
  CommonDataManager::Instance().SetUserName("Captain_1001");
  // The two labels are siblings: their texts' edges in the parent's units.
  const auto textEdges = [](const char* name) {
    engine::GameObject* object = InWindow(WindowID::WindowID_NameSettingView, name);
    const auto* label = object->GetComponent<engine::Label>();
    const engine::TextLayout& layout = label->Layout();
    // The edges below are taken from the first line, which describes the whole text only while it
    // is not wrapped.
    EXPECT_EQ(layout.lines.size(), 1u) << name;
    // The label's position is its middle, so half its width leads to its left edge, and the line's
    // own offset from there to where the glyphs begin. Using the text and not the label's box
    // matters because a box may be wider than its text.
    const float left = object->transform().LocalPosition().x - label->Size().x / 2.0f + layout.lines.at(0).x;
    return std::pair{left, left + layout.lines.at(0).width};
  };
  for (const char* language : {LanguageConst::English, LanguageConst::Chinese, LanguageConst::French,
                               LanguageConst::German, LanguageConst::Japanese}) {
    SCOPED_TRACE(language);
    // Set while the window is closed, so that it is opened and laid out in this language.
    engine::Localization::SetLanguage(language);
    GameUIUtils::OnCloseAllWindows();
    Settle(0.3);
    OpenWindow();
    const float nameSize = static_cast<float>(
        InWindow(WindowID::WindowID_NameSettingView, "_UserNameLabel")->GetComponent<engine::Label>()->Layout().fontSize);

    const float titleEnds = textEdges("PreviewTitle").second;
    const float nameStarts = textEdges("_UserNameLabel").first;

    // A quarter of the name's font size serves as the width of a space: at size 24 the gap must be
    // at least 6 units. The size is read from the layout for each language, as it may differ.
    EXPECT_GE(nameStarts - titleEnds, nameSize / 4.0f);
  }
  // The language is global, and other tests compare tips with English texts.
  engine::Localization::SetLanguage(LanguageConst::English);
}

TEST_F(NameSettingViewTest, OnAChineseDeviceTheFieldTakesIdeographsLettersAndDigitsOnly) {
  const char* before = std::getenv("LC_ALL");
  // Copied into a string because setenv may invalidate the pointer getenv gave. After that the
  // pointer is used only to tell whether the variable was set.
  const std::string kept = before != nullptr ? before : "";
  struct Case {
    const char* locale;
    engine::InputValidation validation;
  };
  for (const Case& c : {Case{"zh_CN.UTF-8", engine::InputValidation::Chinese},
                        Case{"fr_FR.UTF-8", engine::InputValidation::None}}) {
    SCOPED_TRACE(c.locale);
    ::setenv("LC_ALL", c.locale, 1);
    // The window is closed and opened again after the change of locale, since the field's rule is
    // checked on a freshly opened window.
    GameUIUtils::OnCloseAllWindows();
    Settle(0.3);
    OpenWindow();
    EXPECT_EQ(Field().Validation(), c.validation);
  }
  // The window of the French case is still open, so this types into a field without validation:
  // the space, the underscore and the exclamation mark all stay.
  Field().SetValue("机长 Ace_7!");
  EXPECT_EQ(Field().Value(), "机长 Ace_7!") << "no limit outside Chinese";
  // A variable that was not set is removed again; writing back an empty text would leave it set.
  if (before != nullptr) {
    ::setenv("LC_ALL", kept.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
}

}  // namespace
