// The platform share: what the intent carries and what reaches the caller.
#include "online/NativeShareUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "engine/host/SystemScreens.h"
#include "platform/native/ShareSheet.h"
#include "support/TempDir.h"

namespace {

using platform::ShareSheet;

// Starts a test with an empty share record, no pending screens and a real file on disk to attach.
// The constructor body runs after the members are built, so the path is ready when the file is
// written, and the temporary stream closes at the end of that statement.
class NativeShareUtilsTest : public testing::Test {
 protected:
  NativeShareUtilsTest() {
    ShareSheet::Reset();
    engine::SystemScreens::Clear();
    std::ofstream(picture) << "png";
  }
  ~NativeShareUtilsTest() override { engine::SystemScreens::Clear(); }

  testing_support::TempDir folder;
  // Built from the folder's path, so it has to stay declared below the folder.
  std::filesystem::path picture = folder.Path() / "plane.png";
};

TEST_F(NativeShareUtilsTest, TheAttachmentIsTheUrlElseAnExistingFile) {
  struct Case {
    const char* name;
    std::string url;
    std::string file;
    std::optional<std::string> stream;
  };
  const Case cases[] = {
      {"url and file", "https://cdn.example/p.png", picture.string(), "https://cdn.example/p.png"},
      {"file only", "", picture.string(), "file://" + picture.generic_string()},
      {"a missing file", "", (folder.Path() / "gone.png").string(), std::nullopt},
      {"neither", "", "", std::nullopt},
  };
  for (const Case& c : cases) {
    NativeShareUtils::Share("Come fly with me", c.file, c.url, "Skyport", "image/png", "Share via");
    // Taken afresh after the share of this pass, because a later share may move the stored
    // entries.
    const ShareSheet::Shown& shown = ShareSheet::Received().back();
    EXPECT_EQ(shown.intent.stream, c.stream) << c.name;
    EXPECT_EQ(shown.intent.action, ShareSheet::ACTION_SEND) << c.name;
    EXPECT_EQ(shown.intent.type, "image/png") << c.name;
    EXPECT_EQ(shown.intent.subject, "Skyport") << c.name;
    EXPECT_EQ(shown.intent.text, "Come fly with me") << c.name;
    EXPECT_EQ(shown.chooserTitle, "Share via") << c.name;
  }
  // Both cases without an attachment still reach the sheet: they go out as plain text shares.
  EXPECT_EQ(ShareSheet::Received().size(), 4u);
}

TEST_F(NativeShareUtilsTest, TheSheetShowsWhatWouldBeSharedAndAPlatformErrorReachesTheCaller) {
  NativeShareUtils::Share("Come fly with me", picture.string(), "", "Skyport", "image/png", "Share via");
  const auto screen = engine::SystemScreens::TakeNext();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->title, "Share via");
  EXPECT_EQ(screen->lines.at(0), "Skyport");
  EXPECT_EQ(screen->lines.at(1), "Come fly with me");
  EXPECT_EQ(screen->lines.at(2), "Attached: plane.png");
  ASSERT_EQ(screen->buttons.size(), 1u);

  // The type is empty here, while a share with neither url nor file went through above with
  // image/png.
  EXPECT_THROW(NativeShareUtils::Share("text", "", "", "subject", "", "Share via"), std::invalid_argument);
  // The first screen was already taken, so a pending one could only come from the share that
  // threw.
  EXPECT_FALSE(engine::SystemScreens::HasPending());
}

}  // namespace
