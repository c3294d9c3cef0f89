/*
 * Feeds argument lists to the command line parser and checks the options or the error that come
 * back. Parsing yields a result whose Ok() tells whether its options may be used; otherwise its
 * error names the option and the value at fault. The parser checks values one by one and also how
 * options fit together, such as a headless run needing an end. Whether a screenshot can be written
 * is a separate step, CheckPaths, which looks at the file system and gives an empty text when
 * there is nothing to report.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

namespace {

using app::ParseCommandLine;

// The options have to fit together as well: the headless run has an end, and the picture at 3 s
// lies within its 12.5 s.
TEST(CommandLine, ReadsEveryOption) {
  const auto line = ParseCommandLine({"--headless", "--seconds", "12.5", "--screenshot", "out.png", "--at", "3",
                                      "--data-dir", "saves", "--demo", "--editor-run", "--report-first-picture"});
  ASSERT_TRUE(line.Ok()) << line.error;
  EXPECT_TRUE(line.options.headless);
  EXPECT_EQ(line.options.seconds, 12.5);
  EXPECT_EQ(line.options.screenshot, "out.png");
  EXPECT_EQ(line.options.screenshotAt, 3.0);
  EXPECT_EQ(line.options.dataDir, "saves");
  EXPECT_TRUE(line.options.demo);
  EXPECT_TRUE(line.options.editorRun);
  EXPECT_TRUE(line.options.reportFirstPicture);
}

TEST(CommandLine, ABackendOnThisMachineOrNoNetworkAtAll) {
  // Loopback is accepted by name, as IPv4 in the whole 127 range and as bracketed IPv6, with http
  // or https and with or without a port. The slash at the end of the first address is taken off,
  // so the stored backend does not end in one.
  for (const char* address : {"http://127.0.0.1:8010/", "http://localhost:9", "http://[::1]:8010", "https://127.3.4.5"}) {
    const auto line = ParseCommandLine({"--backend", address});
    ASSERT_TRUE(line.Ok()) << line.error;
    EXPECT_FALSE(line.options.backend.empty());
    EXPECT_FALSE(line.options.backend.ends_with("/")) << line.options.backend;
  }
  const auto offline = ParseCommandLine({"--offline"});
  ASSERT_TRUE(offline.Ok());
  EXPECT_TRUE(offline.options.offline);
  EXPECT_TRUE(offline.options.backend.empty());
}

// The developer scenes are built only with developer tools; a build without
// them refuses --dev-scene when it runs (App.DevSceneNeedsDeveloperTools).
#ifdef GAME_DEV_TOOLS
TEST(CommandLine, ADevSceneIsNamedAndTheHelpListsThem) {
  const auto line = ParseCommandLine({"--dev-scene", "analytics-test", "--headless", "--seconds", "1"});
  ASSERT_TRUE(line.Ok()) << line.error;
  EXPECT_EQ(line.options.devScene, "analytics-test");
  const std::string help = app::UsageText(true);
  EXPECT_NE(help.find("--dev-scene NAME"), std::string::npos) << help;
  // The line break and the two spaces require an entry of its own in the list; the name inside
  // other text, such as an example, would not do.
  EXPECT_NE(help.find("\n  analytics-test "), std::string::npos) << help;
}
#endif

// A release build accepts none of the developer options, so its help must
// not offer them.
TEST(CommandLine, TheHelpOfABuildWithoutDeveloperToolsListsNoDeveloperOption) {
  // The choice is a parameter and not the build's own setting, so this runs in a developer build
  // too.
  const std::string help = app::UsageText(false);
  for (const char* developerOnly : {"--dev-scene", "--demo", "--editor-run", "Developer scenes", "analytics-test"}) {
    EXPECT_EQ(help.find(developerOnly), std::string::npos) << developerOnly << "\n" << help;
  }
  // An empty help text would pass the loop above, so one ordinary option has to be found.
  EXPECT_NE(help.find("--offline"), std::string::npos) << help;
}

TEST(CommandLine, NoArgumentsOpenTheWindowUntilItCloses) {
  const auto line = ParseCommandLine({});
  ASSERT_TRUE(line.Ok());
  EXPECT_FALSE(line.options.headless);
  // No value for seconds means a run without an end, which is allowed here because the run has a
  // window.
  EXPECT_FALSE(line.options.seconds);
}

// The unknown option after the flag would be an error by itself, so Ok() shows that reading
// stopped at the help flag.
TEST(CommandLine, HelpStopsReadingFurtherArguments) {
  for (const char* flag : {"--help", "-h"}) {
    const auto line = ParseCommandLine({flag, "--no-such-option"});
    EXPECT_TRUE(line.Ok()) << flag;
    EXPECT_TRUE(line.options.help) << flag;
  }
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its suite.
struct BadLine {
  const char* name;
  std::vector<std::string> args;
  // Every piece must appear in the message.
  std::vector<std::string> says;
};

class CommandLineErrors : public testing::TestWithParam<BadLine> {};

// Looks for pieces and not the whole message, so the wording may change as long as the option and
// the quoted value stay in it.
TEST_P(CommandLineErrors, NameTheOptionAndTheValue) {
  const auto line = ParseCommandLine(GetParam().args);
  ASSERT_FALSE(line.Ok());
  for (const std::string& piece : GetParam().says) EXPECT_NE(line.error.find(piece), std::string::npos) << line.error;
}

// Number cases: "5s" starts with a number but has text left over, "inf" and "nan" are read as
// numbers by the standard parsers and still refused, and 1e999 is too large for a double. --at
// gives a headless run no end, so it does not replace --seconds or --screenshot. A picture at 3 s
// in a 2 s run would not be taken, so the message names both values. The host of a backend is
// compared as a whole: one that merely begins with a loopback address is refused, and so is an
// address without a scheme.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineErrors,
    testing::Values(
        BadLine{"HeadlessAlone", {"--headless"}, {"--headless", "--seconds", "--screenshot"}},
        BadLine{"HeadlessWithOnlyAt", {"--headless", "--at", "2"}, {"--headless", "--seconds", "--screenshot"}},
        BadLine{"SecondsNotANumber", {"--seconds", "ten"}, {"--seconds", "'ten'"}},
        BadLine{"SecondsNegative", {"--seconds", "-1"}, {"--seconds", "'-1'"}},
        BadLine{"SecondsWithAUnit", {"--seconds", "5s"}, {"--seconds", "'5s'"}},
        BadLine{"SecondsInfinite", {"--seconds", "inf"}, {"--seconds", "'inf'"}},
        BadLine{"SecondsNotANumberAtAll", {"--seconds", "nan"}, {"--seconds", "'nan'"}},
        BadLine{"SecondsOutOfRange", {"--seconds", "1e999"}, {"--seconds", "'1e999'"}},
        BadLine{"SecondsEmpty", {"--seconds", ""}, {"--seconds", "''"}},
        BadLine{"AtNotANumber", {"--at", "soon"}, {"--at", "'soon'"}},
        BadLine{"SecondsWithoutValue", {"--seconds"}, {"--seconds", "needs a value"}},
        BadLine{"ScreenshotWithoutValue", {"--headless", "--screenshot"}, {"--screenshot", "needs a value"}},
        BadLine{"DataDirEmpty", {"--data-dir", ""}, {"--data-dir", "''"}},
        BadLine{"ScreenshotEmpty", {"--screenshot", ""}, {"--screenshot", "''"}},
        BadLine{"UnknownOption", {"--no-such-option"}, {"unknown option", "'--no-such-option'"}},
        BadLine{"StrayArgument", {"extra"}, {"unexpected argument", "'extra'"}},
        BadLine{"ScreenshotAfterTheEnd", {"--seconds", "2", "--screenshot", "x.png", "--at", "3"}, {"--at", "'3'", "--seconds 2"}},
        BadLine{"BackendOnAnotherMachine", {"--backend", "http://api.example.com"},
                {"--backend", "'http://api.example.com'"}},
        BadLine{"BackendLookingLikeLoopback", {"--backend", "http://127.0.0.1.example.com:8010"},
                {"--backend", "'http://127.0.0.1.example.com:8010'"}},
        BadLine{"BackendWithoutScheme", {"--backend", "127.0.0.1:8010"}, {"--backend", "'127.0.0.1:8010'"}},
        BadLine{"BackendWithoutValue", {"--backend"}, {"--backend", "needs a value"}},
        BadLine{"OfflineWithABackend", {"--offline", "--backend", "http://127.0.0.1:8010"},
                {"--offline", "--backend", "'http://127.0.0.1:8010'"}},
        BadLine{"DevSceneWithoutValue", {"--dev-scene"}, {"--dev-scene", "needs a value"}},
        BadLine{"DevSceneWithTheDemo", {"--demo", "--dev-scene", "analytics-test"}, {"--demo", "--dev-scene"}}),
    [](const testing::TestParamInfo<BadLine>& param) { return std::string(param.param.name); });

#ifdef GAME_DEV_TOOLS
// Only a build with the developer scenes knows their names.
INSTANTIATE_TEST_SUITE_P(
    DeveloperBuild, CommandLineErrors,
    testing::Values(BadLine{"UnknownDevScene", {"--dev-scene", "ads"}, {"--dev-scene", "'ads'", "analytics-test"}}),
    [](const testing::TestParamInfo<BadLine>& param) { return std::string(param.param.name); });
#endif

// An explicit --at wins, then the end of the run, then one second. With --seconds 4 the picture is
// taken at 4.0, or at 2.5 if --at says so. Zero seconds stands for no end, so --at 9 is not
// refused as lying after it.
TEST(CommandLine, ScreenshotTimeDefaultsToTheEndOfTheRunElseOneSecond) {
  EXPECT_EQ(ParseCommandLine({"--screenshot", "x.png"}).options.ScreenshotTime(), 1.0);
  EXPECT_EQ(ParseCommandLine({"--seconds", "4", "--screenshot", "x.png"}).options.ScreenshotTime(), 4.0);
  EXPECT_EQ(ParseCommandLine({"--seconds", "4", "--screenshot", "x.png", "--at", "2.5"}).options.ScreenshotTime(),
            2.5);
  // A window without an end takes it whenever asked.
  EXPECT_EQ(ParseCommandLine({"--seconds", "0", "--screenshot", "x.png", "--at", "9"}).options.ScreenshotTime(), 9.0);
}

TEST(CommandLine, ScreenshotIntoAMissingFolderIsRefusedBeforeAnyRun) {
  testing_support::TempDir dir;
  app::AppOptions options;
  // The options are filled in by hand, since CheckPaths works on them without the parser. The
  // folder "missing" is not created, and the message has to name both the option and the full
  // path.
  options.screenshot = (dir.Path() / "missing" / "x.png").string();
  const std::string problem = app::CheckPaths(options);
  EXPECT_NE(problem.find("--screenshot"), std::string::npos) << problem;
  EXPECT_NE(problem.find(options.screenshot), std::string::npos) << problem;

  // The path exists but is a folder, which needs a message different from that of a missing one.
  options.screenshot = dir.Path().string();
  EXPECT_NE(app::CheckPaths(options).find("is a folder"), std::string::npos);

  options.screenshot = (dir.Path() / "x.png").string();
  EXPECT_EQ(app::CheckPaths(options), "");
  // A bare file name has an empty parent path, which must be taken as the working folder and not
  // as a missing one.
  options.screenshot = "x.png";  // the working folder
  EXPECT_EQ(app::CheckPaths(options), "");
}

}  // namespace
