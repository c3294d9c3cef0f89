/*
 * Checks the in-memory ad log: how an ad event becomes a coloured, timed line and how those lines
 * are read back. Events enter through the video and interstitial calls, are kept in a separate
 * list per type, and come out as whole texts or filtered by stage and network. Developer notes
 * take a path of their own, and the lists of stages and networks are shared by both types.
 * Recording depends on a switch in the preferences, which the fixture sets before the log is first
 * used.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/DebugEventLogManager.h"
#include "ads/OrvoAdDebug.h"
#include "ads/OrvoVideoAdConfigConvert.h"
#include "engine/json/JsonText.h"
#include "engine/prefs/Prefs.h"

namespace {

using OrvoAdsHelper::AdLogStage;
using OrvoAdsHelper::DebugEventLogManager;

// The fixture's UTC time is 1767225607042 ms, which is 00:00:07.042 on the same day, so the
// expected text relies on a local clock one hour ahead of UTC. The milliseconds follow a colon,
// not a point.
constexpr const char* kTime = "2026-01-01 01:00:07:042";

// The log with recording switched on before its first use, as on a device
// where it was switched on in an earlier run; the local clock reads kTime.
class DebugEventLogManagerTest : public ads_testing::AdsFixture {
 protected:
  DebugEventLogManagerTest() {
    clock->SetUtcMillis(1767225607042);
    engine::Prefs::Instance().SetInt(DebugEventLogManager::kEnableKey, 1);
  }
  static DebugEventLogManager& Log() { return DebugEventLogManager::Instance(); }
  // Builds one entry as the log stores it, without the blank line that the joined texts add after
  // each entry.
  static std::string Line(const std::string& color, const std::string& body) {
    return "<color=" + color + ">" + kTime + ": " + body + "</color>";
  }
};

// Uses no fixture, because the fixture would set the switch. Even with nothing recorded, the
// status list holds its fixed first entry "all".
TEST(DebugEventLog, NothingIsRecordedWhileTheSwitchIsAbsent) {
  engine::Prefs::UseMemory();
  DebugEventLogManager& log = DebugEventLogManager::Instance();
  EXPECT_FALSE(log.isDebugLogEnabled());
  log.videoEvent_didRequest(OrvoVideoAdType::admob, "a");
  log.InterstitialEvent_AdLoaded(WzInterstitialAdPlatform::admob, "a", "boom");
  log.LogDebugInfo("note", true);
  EXPECT_TRUE(log.VideoLogs().empty());
  EXPECT_TRUE(log.IntersitialLogs().empty());
  EXPECT_EQ(log.GetStatusList(), (std::vector<std::string>{"all"}));
  EXPECT_EQ(log.GetVideoLogs("DEBUG", "all"), "");
}

TEST_F(DebugEventLogManagerTest, SwitchingOnStoresTheSwitchForLaterRuns) {
  // The fixture has already stored the switch, so it is removed first; otherwise the final check
  // would pass without EnableDebugLog doing anything.
  engine::Prefs::Instance().DeleteKey(DebugEventLogManager::kEnableKey);
  DebugEventLogManager::EnableDebugLog();
  EXPECT_TRUE(Log().isDebugLogEnabled());
  engine::Prefs::SimulateKillAndRestart();
  EXPECT_EQ(engine::Prefs::Instance().GetInt(DebugEventLogManager::kEnableKey), 1);
}

// One recording call and the entry it must produce. The video flag picks which of the two logs is
// inspected, and body is the text after the time, inside the colour tag.
struct LineCase {
  const char* name;
  std::function<void(DebugEventLogManager&)> record;
  bool video;
  const char* color;
  const char* body;
  const char* status;
};

// GoogleTest finds this by argument lookup and prints the case name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class DebugLogLines : public DebugEventLogManagerTest, public testing::WithParamInterface<LineCase> {};

// Expects exactly one entry, so each case must record once into an empty log. The same line is
// checked twice: as a list entry, and in the joined text, where "\n\n" follows it.
TEST_P(DebugLogLines, EachStageWritesItsLine) {
  GetParam().record(Log());
  const std::string expected = Line(GetParam().color, GetParam().body);
  const auto& list = GetParam().video ? Log().VideoLogList() : Log().InterstitialLogList();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].log, expected);
  EXPECT_EQ(list[0].textColor, GetParam().color);
  EXPECT_EQ(OrvoAdsHelper::AdLogStageName(list[0].status), GetParam().status);
  EXPECT_EQ(GetParam().video ? Log().VideoLogs() : Log().IntersitialLogs(), expected + "\n\n");
}

// The two types treat an empty error differently. For video, both no error and "" mean success.
// For interstitials only std::nullopt does: "" gives a red failure line that ends in a newline
// with no message after it. Interstitial close takes no reward argument, yet its line still ends
// in "reward:False". In the five-argument LogDebugInfo call the last argument, true, sends the
// entry to the video log.
INSTANTIATE_TEST_SUITE_P(
    DebugEventLog, DebugLogLines,
    testing::Values(
        LineCase{"VideoRequest", [](auto& l) { l.videoEvent_didRequest(OrvoVideoAdType::admob, "a1"); }, true, "White",
                 "Video: DidRequest, admob, a1", "DidRequest"},
        LineCase{"VideoLoaded", [](auto& l) { l.videoEvent_didResponse(OrvoVideoAdType::fb_an, "f1", std::nullopt); },
                 true, "Green", "Video: LoadOK, fb_an, f1", "LoadOK"},
        LineCase{"VideoLoadedWithEmptyError", [](auto& l) { l.videoEvent_didResponse(OrvoVideoAdType::admob, "a1", ""); },
                 true, "Green", "Video: LoadOK, admob, a1", "LoadOK"},
        LineCase{"VideoLoadFailed",
                 [](auto& l) { l.videoEvent_didResponse(OrvoVideoAdType::admob, "a1", "no fill"); }, true, "Red",
                 "Video: LoadFailed, admob, a1\nno fill", "LoadFailed"},
        LineCase{"VideoPlays", [](auto& l) { l.videoEvent_didPlay(OrvoVideoAdType::vungle, "v1", ""); }, true, "White",
                 "Video: PlayOK, vungle, v1", "PlayOK"},
        LineCase{"VideoPlayFailed",
                 [](auto& l) { l.videoEvent_didPlay(OrvoVideoAdType::vungle, "v1", "not playable"); }, true, "Red",
                 "Video: PlayFailed, vungle, v1\nnot playable", "PlayFailed"},
        LineCase{"VideoImpression", [](auto& l) { l.videoEvent_didImpression(OrvoVideoAdType::admob, "a1"); }, true,
                 "White", "Video: Impression, admob, a1", "Impression"},
        LineCase{"VideoClick", [](auto& l) { l.videoEvent_didClick(OrvoVideoAdType::admob, "a1"); }, true, "White",
                 "Video: Click, admob, a1", "Click"},
        LineCase{"VideoClosedRewarded", [](auto& l) { l.videoEvent_didClose(OrvoVideoAdType::admob, "a1", true); },
                 true, "White", "Video: Close, admob, a1 reward:True", "Close"},
        LineCase{"VideoClosedUnrewarded", [](auto& l) { l.videoEvent_didClose(OrvoVideoAdType::admob, "a1", false); },
                 true, "White", "Video: Close, admob, a1 reward:False", "Close"},
        LineCase{"GuardWillRequest",
                 [](auto& l) { l.LogDebugInfo("admob", "a1", AdLogStage::WillRequest, "", true); }, true, "White",
                 "Video: WillRequest, admob, a1", "WillRequest"},
        LineCase{"InterstitialRequest",
                 [](auto& l) { l.InterstitialEvent_AdDidRequest(WzInterstitialAdPlatform::admob, "i1"); }, false,
                 "White", "Interstitial: DidRequest, admob, i1", "DidRequest"},
        LineCase{"InterstitialLoaded",
                 [](auto& l) { l.InterstitialEvent_AdLoaded(WzInterstitialAdPlatform::admob, "i1", std::nullopt); },
                 false, "Green", "Interstitial: LoadOK, admob, i1", "LoadOK"},
        LineCase{"InterstitialEmptyErrorFails",
                 [](auto& l) { l.InterstitialEvent_AdLoaded(WzInterstitialAdPlatform::admob, "i1", ""); }, false, "Red",
                 "Interstitial: LoadFailed, admob, i1\n", "LoadFailed"},
        LineCase{"InterstitialShowFailed",
                 [](auto& l) { l.InterstitialEvent_AdWillShow(WzInterstitialAdPlatform::vungle, "i2", ""); }, false,
                 "Red", "Interstitial: PlayFailed, vungle, i2\n", "PlayFailed"},
        LineCase{"InterstitialShows",
                 [](auto& l) { l.InterstitialEvent_AdWillShow(WzInterstitialAdPlatform::vungle, "i2", std::nullopt); },
                 false, "White", "Interstitial: PlayOK, vungle, i2", "PlayOK"},
        LineCase{"InterstitialImpression",
                 [](auto& l) { l.InterstitialEvent_AdDidImpression(WzInterstitialAdPlatform::admob, "i1"); }, false,
                 "White", "Interstitial: Impression, admob, i1", "Impression"},
        LineCase{"InterstitialClick",
                 [](auto& l) { l.InterstitialEvent_AdDidClick(WzInterstitialAdPlatform::admob, "i1"); }, false, "White",
                 "Interstitial: Click, admob, i1", "Click"},
        LineCase{"InterstitialClose",
                 [](auto& l) { l.InterstitialEvent_AdDidClose(WzInterstitialAdPlatform::admob, "i1"); }, false, "White",
                 "Interstitial: Close, admob, i1 reward:False", "Close"}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

TEST_F(DebugEventLogManagerTest, DeveloperNotesGoToTheirOwnTextWithoutEntriesOrListeners) {
  int updates = 0;
  (void)Log().VideoLogUpdateEvents().Add([&] { ++updates; });
  OrvoAdDebug::LogError("admob", "the SDK did not start");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "【OrvoAdLog:admob: VideoSDK】: the SDK did not start"));
  // The note is returned although the filter names vungle and the note speaks of admob, so the
  // network filter does not apply to the status "DEBUG".
  EXPECT_EQ(Log().GetVideoLogs("DEBUG", "vungle"),
            Line("White", "Video: 【OrvoAdLog:admob: VideoSDK】: the SDK did not start") + "\n\n");
  EXPECT_TRUE(Log().VideoLogList().empty());
  EXPECT_TRUE(Log().VideoLogs().empty());
  EXPECT_EQ(updates, 0);
  // A note adds "DEBUG" to the stages on offer even though it makes no list entry.
  EXPECT_EQ(Log().GetStatusList(), (std::vector<std::string>{"all", "DEBUG"}));

  OrvoAdDebug::LogVideoStrategyError("why");
  OrvoAdDebug::LogInterstitialStrategyError("why not");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "【OrvoAdLog:VideoStrategy】:why"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "【OrvoAdLog:InterstitialStrategy】:why not"));
  // Both searches must give the same position. That holds if neither text is found, or if the
  // first "why" is the start of "why not". A separate "why" note standing earlier in the text
  // would give a smaller position and fail.
  EXPECT_EQ(Log().GetVideoLogs("DEBUG", "all").find("why"), Log().GetVideoLogs("DEBUG", "all").find("why not"));
}

// A filter pair and the ids expected from it, in recording order. An id appears once per matching
// entry, so repeats count.
struct FilterCase {
  const char* status;
  const char* platform;
  std::vector<std::string> ids;
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.status << " / " << c.platform; }

class DebugLogFilters : public DebugEventLogManagerTest, public testing::WithParamInterface<FilterCase> {
 protected:
  // Five entries and one note, which all the filter cases share. The note must not show under the
  // status "all", so the widest filter still yields five ids.
  void SetUp() override {
    Log().videoEvent_didRequest(OrvoVideoAdType::admob, "a1");
    Log().videoEvent_didResponse(OrvoVideoAdType::admob, "a1", std::nullopt);
    Log().videoEvent_didRequest(OrvoVideoAdType::vungle, "v1");
    Log().videoEvent_didResponse(OrvoVideoAdType::vungle, "v1", "no fill");
    Log().videoEvent_didRequest(OrvoVideoAdType::admob, "a2");
    Log().LogDebugInfo("a note", true);
  }
  // The ids of the entries a text holds, in order.
  static std::vector<std::string> IdsIn(const std::string& text) {
    std::vector<std::string> ids;
    std::string::size_type at = 0;
    while ((at = text.find("<color=", at)) != std::string::npos) {
      const auto end = text.find("</color>", at);
      const std::string line = text.substr(at, end - at);
      const auto comma = line.rfind(", ");
      // An entry without ", ", such as the note, makes rfind return npos. Adding 2 wraps to 1, so
      // nearly the whole line becomes an id and the comparison fails visibly.
      std::string id = line.substr(comma + 2);
      // A failed load carries its message after a newline: "v1\nno fill" is cut to "v1".
      id = id.substr(0, id.find('\n'));
      ids.push_back(id);
      at = end;
    }
    return ids;
  }
};

TEST_P(DebugLogFilters, ShowTheMatchingEntriesInOrder) {
  const std::string text = Log().GetVideoLogs(GetParam().status, GetParam().platform);
  EXPECT_EQ(IdsIn(text), GetParam().ids) << GetParam().status << " / " << GetParam().platform;
}

// "all" leaves that side of the filter open; otherwise both sides must match. LoadOK with vungle
// is empty because vungle's only response failed, and a network that was never recorded gives an
// empty text, not an error.
INSTANTIATE_TEST_SUITE_P(DebugEventLog, DebugLogFilters,
                         testing::Values(FilterCase{"all", "all", {"a1", "a1", "v1", "v1", "a2"}},
                                         FilterCase{"DidRequest", "all", {"a1", "v1", "a2"}},
                                         FilterCase{"all", "admob", {"a1", "a1", "a2"}},
                                         FilterCase{"LoadFailed", "vungle", {"v1"}},
                                         FilterCase{"LoadOK", "vungle", {}}, FilterCase{"Close", "all", {}},
                                         FilterCase{"all", "applovin", {}}));

TEST_F(DebugEventLogManagerTest, TheListsKeepFirstAppearanceAndAFilterEndsEachLineWithABlankLine) {
  Log().videoEvent_didResponse(OrvoVideoAdType::admob, "a1", "x");
  Log().InterstitialEvent_AdDidRequest(WzInterstitialAdPlatform::vungle, "i1");
  Log().videoEvent_didRequest(OrvoVideoAdType::admob, "a2");
  // An entry with an empty network still adds its stage to the status list, but no empty name
  // appears among the networks.
  Log().LogDebugInfo("", "p", AdLogStage::PlayFailed, "no network", true);
  EXPECT_EQ(Log().GetStatusList(), (std::vector<std::string>{"all", "LoadFailed", "DidRequest", "PlayFailed"}));
  EXPECT_EQ(Log().GetPlatformList(), (std::vector<std::string>{"all", "admob", "vungle"}));
  // The interstitial request has the same stage but stays out of the video text, so only a2 is
  // returned.
  EXPECT_EQ(Log().GetVideoLogs("DidRequest", "all"), Line("White", "Video: DidRequest, admob, a2") + "\n\n");
}

TEST_F(DebugEventLogManagerTest, ClearingEmptiesOneTypeTellsItsListenersAndKeepsTheLists) {
  int videoUpdates = 0;
  int interstitialUpdates = 0;
  (void)Log().VideoLogUpdateEvents().Add([&] { ++videoUpdates; });
  (void)Log().InterstitialLogUpdateEvents().Add([&] { ++interstitialUpdates; });
  Log().videoEvent_didRequest(OrvoVideoAdType::admob, "a1");
  Log().LogDebugInfo("note", true);
  Log().InterstitialEvent_AdDidRequest(WzInterstitialAdPlatform::vungle, "i1");
  // Of the two video records only the event notifies; the note is silent, and the interstitial
  // request goes to the other listener.
  EXPECT_EQ(videoUpdates, 1);

  Log().ClearVideoLogs();
  // Clearing is itself an update, so an open view learns that its text is now empty.
  EXPECT_EQ(videoUpdates, 2);
  EXPECT_EQ(interstitialUpdates, 1);
  EXPECT_TRUE(Log().VideoLogs().empty());
  EXPECT_TRUE(Log().VideoLogList().empty());
  // The notes of the type are cleared along with its entries.
  EXPECT_EQ(Log().GetVideoLogs("DEBUG", "all"), "");
  EXPECT_FALSE(Log().IntersitialLogs().empty());
  // The stages and networks outlive the clearing, including "DEBUG", which no longer has any text
  // behind it.
  EXPECT_EQ(Log().GetStatusList(), (std::vector<std::string>{"all", "DidRequest", "DEBUG"}));
  EXPECT_EQ(Log().GetPlatformList(), (std::vector<std::string>{"all", "admob", "vungle"}));
}

TEST_F(DebugEventLogManagerTest, ListenersComeAndGoFromAnyThread) {
  int heard = 0;
  engine::DelegateToken token;
  // Each thread is joined before the next call, so adding, recording and removing run strictly in
  // turn. That is why the counter and the token need no lock here.
  std::thread([&] { token = Log().VideoLogUpdateEvents().Add([&] { ++heard; }); }).join();
  Log().videoEvent_didClick(OrvoVideoAdType::admob, "a1");
  std::thread([&] { Log().VideoLogUpdateEvents().Remove(token); }).join();
  Log().videoEvent_didClick(OrvoVideoAdType::admob, "a1");
  // The first click is heard and the second, recorded after the removal, is not.
  EXPECT_EQ(heard, 1);
}

TEST_F(DebugEventLogManagerTest, TheConfigurationTextIsTheSetOneOrTheCurrentModelWithItsKeyMasked) {
  // With neither a text nor a source set, the configuration reads as the word "null" and not as an
  // empty string.
  EXPECT_EQ(Log().GetVideoConfig(), "null");
  const auto model = OrvoVideoAdConfigConvert::toInitializationModel(OrvoVideoAdsConfig::FromJson(
      engine::JsonText::Parse(R"({"sdk_config": {"admob": {"app_id": "ca-app", "api_key": "secret-key"}}})")));
  // The lambda holds its own copy of the model, so the source does not depend on this test's local
  // variable.
  Log().SetVideoConfigSource([model] { return std::optional(model); });
  const std::string shown = Log().GetVideoConfig();
  EXPECT_NE(shown.find("\"app_id\": \"ca-app\""), std::string::npos);
  // The key's name stays visible and only its value is replaced. The next check makes sure the
  // real value appears nowhere else in the text.
  EXPECT_NE(shown.find("\"api_key\": \"********\""), std::string::npos);
  EXPECT_EQ(shown.find("secret-key"), std::string::npos);
  // A line break shows that the model is written out in indented form and not on a single line.
  EXPECT_NE(shown.find('\n'), std::string::npos);

  Log().SetInterstitialConfigSource([] {
    return OrvoInterstitialConfigModel::Parse(R"({"placement_config": {"global": ["admob#i1#2"]}})");
  });
  EXPECT_NE(Log().GetInterstitialConfig().find("admob#i1#2"), std::string::npos);
  Log().SetVideoConfigWithPrettyPrintJson("{ \"given\": 1 }");
  // A text set directly takes precedence over the source that is still registered, and it is
  // returned unchanged.
  EXPECT_EQ(Log().GetVideoConfig(), "{ \"given\": 1 }");
}

}  // namespace
