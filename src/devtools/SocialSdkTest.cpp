/*
 * Exercises the social SDK from four buttons and shows its state. Three buttons start a request
 * whose callback reports the outcome, while logging out reports at once; these outcomes meet in
 * one shared closure that stores the last answer. Who is logged in is not taken from the answers:
 * Update reads the current token from the SDK each time and combines it with the last answer in
 * the status label.
 */
#include "devtools/SocialSdkTest.h"

#include <cstdio>

#include "devtools/DevSceneWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UIRoot.h"
#include "platform/social/SocialSdk.h"

namespace devtools {
namespace {

using platform::SocialSdk;

// An error wins over the cancelled flag: ("timeout", true) gives "failed (timeout)", ("", true)
// gives "cancelled" and ("", false) gives "success".
std::string Describe(const std::string& error, bool cancelled) {
  if (!error.empty()) return "failed (" + error + ")";
  return cancelled ? "cancelled" : "success";
}

// Takes seconds that are already in local time and applies no zone shift itself; the conversion
// wants milliseconds, hence the factor of 1000. The seconds are dropped from the text. A
// four-digit year makes 16 characters, well inside the buffer, and snprintf would cut off anything
// longer.
std::string LocalTime(std::int64_t localSeconds) {
  const engine::CivilTime t = engine::DeviceClock::ToCivil(localSeconds * 1000);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return text;
}

}  // namespace

void SocialSdkTest::BuildScene() {
  // The SDK may already have been started elsewhere, so it is initialised here just once; the
  // callbacks are empty because this panel doesn't wait for them.
  if (!SocialSdk::IsInitialized()) SocialSdk::Init([] {}, [](bool) {});

  engine::GameObject& root = engine::UIRoot::Ensure();
  engine::GameObject* board = engine::GameObject::Create("SocialSdkTest", &root);
  board->AddComponent<engine::Panel>()->SetDepth(0);
  auto* background = engine::GameObject::Create("Background", board)->AddComponent<engine::TextureWidget>();
  background->SetTexturePath("Atlas/Texture/Common/backGround");
  background->SetSize({1080, 1920});
  background->SetDepth(0);
  DevSceneWidgets::AddLabel(*board, "Title", "[FFD54A]Social SDK[-] test panel", 64, {0, 840}, 2);
  DevSceneWidgets::AddLabel(*board, "Hint", "The simulated accounts and sheets of the desktop", 32, {0, 770}, 2);

  auto* panel = board->AddComponent<SocialSdkTest>();
  panel->status = DevSceneWidgets::AddLabel(*board, "Status", "", 36, {0, -500}, 2);
  engine::Ref<SocialSdkTest> self(panel);
  // Copied into every button and on into the SDK callbacks, so it must not rely on this function's
  // locals by reference. An answer that arrives after the panel is gone is dropped.
  auto answer = [self](std::string text) {
    if (SocialSdkTest* test = self.Get()) test->Answered(std::move(text));
  };
  DevSceneWidgets::AddButton(*board, "LogIn", "Log in", {0, 500}, {600, 130}, [answer] {
    SocialSdk::LogInWithReadPermissions({"public_profile", "user_friends", "email"},
                                        [answer](const SocialSdk::LoginResult& result) {
                                          answer("log-in " + Describe(result.error, result.cancelled));
                                        });
  });
  DevSceneWidgets::AddButton(*board, "Share", "Share a link", {0, 330}, {600, 130}, [answer] {
    SocialSdk::ShareLink("https://skyportmerge.example/get", "Skyport Merge", "Merge planes, run an airline", "",
                         [answer](const SocialSdk::ShareResult& result) {
                           answer("share " + Describe(result.error, result.cancelled));
                         });
  });
  DevSceneWidgets::AddButton(*board, "Refresh", "Refresh the token", {0, 160}, {600, 130}, [answer] {
    SocialSdk::RefreshCurrentAccessToken([answer](const SocialSdk::RefreshResult& result) {
      answer("refresh " + Describe(result.error, result.cancelled));
    });
  });
  DevSceneWidgets::AddButton(*board, "LogOut", "Log out", {0, -10}, {600, 130}, [answer] {
    SocialSdk::LogOut();
    // LogOut is called without a callback, so the answer is given straight after it.
    answer("logged out");
  });
}

void SocialSdkTest::Update() {
  // The token is optional, and its absence means nobody is logged in. Reading it on each update
  // lets the label follow a log-in, refresh or log-out without the buttons announcing it.
  const std::optional<SocialSdk::AccessToken> token = SocialSdk::CurrentAccessToken();
  const std::string who = token ? "Logged in as account [FFD54A]" + token->userId + "[-] until " +
                                      LocalTime(token->expirationTime)
                                : std::string("Nobody is logged in");
  const std::string text = who + "\nLast answer: " + lastAnswer;
  // Touches the label only when the text differs, and remembers the text only when there is a
  // label to show it.
  if (text == shownText || !status) return;
  shownText = text;
  status->SetText(text);
}

}  // namespace devtools
