/*
 * Shares one sample link and reports how it ended. The button calls into the panel, the panel
 * calls the SDK, and the SDK's callback brings the result back to be turned into a status for the
 * label and the log.
 */
#include "devtools/ShareTest.h"

#include "devtools/DevSceneWidgets.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

namespace devtools {

void ShareTest::BuildScene() {
  // The game's start-up initialises the SDK; this scene has no start-up.
  if (!platform::SocialSdk::IsInitialized()) platform::SocialSdk::Init({}, {});
  engine::GameObject* board = &DevSceneWidgets::AddBoard("ShareTest");
  DevSceneWidgets::AddLabel(*board, "Title", "[FFD54A]Share[-] test panel", 64, {0, 700}, 2);
  DevSceneWidgets::AddLabel(*board, "Hint", "The button shares a sample link", 32, {0, 620}, 2);

  auto* panel = board->AddComponent<ShareTest>();
  panel->text = DevSceneWidgets::AddLabel(*board, "Status", "", 40, {0, -200}, 2);
  engine::Ref<ShareTest> self(panel);
  DevSceneWidgets::AddButton(*board, "ShareButton", "Share a link", {0, 150}, {500, 130}, [self] {
    if (ShareTest* test = self.Get()) test->Sharelink();
  });
}

// The answer may come after the panel is gone, so the callback holds a checked reference in place
// of this.
void ShareTest::Sharelink() {
  engine::Ref<ShareTest> self(this);
  platform::SocialSdk::ShareLink(shareLink, "", "", "", [self](const platform::SocialSdk::ShareResult& result) {
    if (ShareTest* test = self.Get()) test->HandleResult(&result);
  });
}

// An error outranks a cancel, and a cancel outranks a raw result. A result with none of the three
// leaves Status as it was, and that text is shown and logged again.
void ShareTest::HandleResult(const platform::SocialSdk::ShareResult* result) {
  if (result == nullptr) return;
  if (!result->error.empty()) {
    Status = "Error - Check log for details";
  } else if (result->cancelled) {
    Status = "Cancelled - Check log for details";
  } else if (!result->rawResult.empty()) {
    Status = "Success - Check log for details";
  }
  if (engine::Label* label = text.Get()) label->SetText(Status);
  engine::Log::Info(Status);
}

}  // namespace devtools
