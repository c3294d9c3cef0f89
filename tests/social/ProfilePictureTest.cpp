// The picture cache: the address table from the held board, the lookup
// through memory, file and download, and what it refuses from the network.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EventBackendFixture.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resource/DataFolder.h"
#include "engine/resource/PictureFile.h"
#include "foundation/save/CommonDataManager.h"
#include "online/BackendSettings.h"
#include "online/FacebookHeadManager.h"
#include "online/GraphPicture.h"
#include "online/ProfilePictureRules.h"
#include "platform/social/SocialSdk.h"
#include "social/EventManager.h"
#include "support/TempDir.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using engine::Json;
using testing::ElementsAre;

// A PNG of that size, every pixel that grey.
std::string Png(int width, int height, std::uint8_t grey = 200) {
  // Four bytes per pixel, all with the same value, so a 4 x 4 picture needs 64 bytes before
  // encoding.
  engine::Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), grey)};
  std::string error;
  return engine::PictureFile::EncodePng(picture, error);
}

// One notice that a picture is ready: its first parameter is the user id, its second the picture.
struct Heard {
  std::string userId;
  FacebookHeadManager::Picture picture;
};

// A lookup has two halves. GetFBHead returns at once, with null when the picture still has to be
// loaded or fetched, and the notice recorded in heard brings it later. Tests therefore look up,
// settle and then read heard.
class ProfilePictureTest : public social_testing::EventBackendFixture {
 protected:
  ProfilePictureTest() {
    // Picture files are written below this root, so each test starts with a folder of its own and
    // finds no file of another.
    engine::DataFolder::SetRoot(dataFolder.Path());
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_FACEBOOK_HEAD_SHOW, Varkel::NotificationDelegate([this](const Varkel::Notification& n) {
          // any_cast wants the exact type and throws otherwise, so a sender that changes its
          // parameter types shows up here.
          heard.push_back({std::any_cast<std::string>(n.param.at(0)),
                           std::any_cast<FacebookHeadManager::Picture>(n.param.at(1))});
        }));
  }

  static FacebookHeadManager& Heads() { return FacebookHeadManager::Instance(); }
  // The permanent board arrives with these rows (user id, picture address, social id).
  void HoldBoard(const std::vector<std::array<std::string, 3>>& rows) {
    Json top = Json::array();
    // Ranks follow the order of the rows. The total of 50 and the user's rank of 3 below stay the
    // same whatever rows are given.
    int rank = 1;
    for (const auto& [userId, url, snsId] : rows) {
      top.push_back({{"user_id", userId}, {"user_name", "P" + userId}, {"picture_url", url}, {"rank", rank++},
                     {"score_number_part", "1"}, {"score_unit_part", "0"}, {"sns_id", snsId}});
    }
    Answer("leader_board", {{"top_list", top}, {"total_player_count", 50}, {"user_rank", 3}});
    // May be called again in one test: a later board with another address for the same user
    // replaces the earlier one in the table.
    EventManager::Instance().QueryLeaderboard("perm_1", RankType::Permanent);
    Settle();
  }
  void AnswerPicture(const std::string& url, const std::string& bytes, int status = 200) {
    transport->Script(url, engine::HttpResult::Answer(status, status == 200 ? "OK" : "Error", bytes));
  }
  // Compares the whole address, its query included, so "/7/picture" and "/7/picture?type=large"
  // count apart.
  std::size_t Fetches(const std::string& url) const {
    std::size_t count = 0;
    for (const auto& request : transport->Requests()) count += request.url == url;
    return count;
  }
  // Puts an access token straight into the social SDK, with no log-in window. Looking up the
  // player's own picture depends on it.
  static void LogIn() {
    platform::SocialSdk::Init({}, {});
    platform::SocialSdk::SetCurrentAccessToken(platform::SocialSdk::AccessToken{"simfb:1:4102444800", 4102444800, "1"});
  }
  // An address on the backend's own host, which the cache accepts as a source; the refused cases
  // use other hosts.
  static std::string Peer(const std::string& path) { return std::string(kBase) + path; }

  testing_support::TempDir dataFolder;
  std::vector<Heard> heard;
};

TEST_F(ProfilePictureTest, TheTableTakesTheGraphAddressOnlyForASocialIdOfExactlyTwoParts) {
  // "fb_1042" splits into two parts, "1042" into one and "fb_10_42" into three, so of these only
  // the first leads to a Graph address; the others keep the address of their row. User "a" comes
  // twice, first with a usable social id and then with none, and the later row replaces even the
  // Graph address.
  HoldBoard({{"a", Peer("/a.png"), "fb_1042"},
             {"b", Peer("/b.png"), "1042"},
             {"c", Peer("/c.png"), "fb_10_42"},
             {"d", Peer("/d.png"), ""},
             {"e", Peer("/e.png"), "fb_x y"},
             {"a", Peer("/a2.png"), ""}});
  EXPECT_EQ(Heads().TableUrlOf("b"), Peer("/b.png"));
  EXPECT_EQ(Heads().TableUrlOf("c"), Peer("/c.png"));
  EXPECT_EQ(Heads().TableUrlOf("d"), Peer("/d.png"));
  EXPECT_EQ(Heads().TableUrlOf("e"), OrvoNetwork::GraphPicture::LargeUrl("x y"));
  EXPECT_THAT(Heads().TableUrlOf("e"), testing::HasSubstr("/x%20y/picture?type=large")) << "the id is encoded";
  EXPECT_EQ(Heads().TableUrlOf("a"), Peer("/a2.png")) << "a later row wins";
}

TEST_F(ProfilePictureTest, ADownloadIsHeldWrittenRememberedAndAnnounced) {
  HoldBoard({{"p_7", Peer("/7/picture?type=large"), ""}});
  // Scripted without the query, although the request carries one; the fetch count at the end
  // checks the full address.
  AnswerPicture(Peer("/7/picture"), Png(8, 8));

  EXPECT_EQ(Heads().GetFBHead("p_7"), nullptr);
  Settle();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].userId, "p_7");
  ASSERT_NE(heard[0].picture, nullptr);
  EXPECT_EQ(heard[0].picture->Width(), 8);
  // Compares pointers: the second lookup must hand out the same picture, not an equal one decoded
  // again.
  EXPECT_EQ(Heads().GetFBHead("p_7"), heard[0].picture) << "held in memory now";
  EXPECT_EQ(Heads().GetUrlWithUserId("p_7"), Peer("/7/picture?type=large"));
  EXPECT_TRUE(std::filesystem::exists(Heads().FilePathOf("p_7")));
  EXPECT_EQ(Fetches(Peer("/7/picture?type=large")), 1u);
}

TEST_F(ProfilePictureTest, ASavedFileWithTheSameAddressIsLoadedOncePerLookupInTurn) {
  const std::string url = Peer("/7/picture?type=large");
  HoldBoard({{"p_7", url, ""}});
  ASSERT_TRUE(engine::DataFolder::WriteAtomic(Heads().FilePathOf("p_7").filename().string(), Png(4, 4)));
  // File and saved address are planted by hand, as if left by an earlier run. The address has to
  // equal the one in the table for the file to count as current.
  Heads().SaveUrlWithUserId("p_7", url);

  EXPECT_EQ(Heads().GetFBHead("p_7"), nullptr);
  EXPECT_EQ(Heads().GetFBHead("p_7"), nullptr);
  // Two lookups before the first load has finished are queued separately and not merged, which is
  // why two notices follow.
  EXPECT_EQ(Heads().PendingFileLoads(), 2u);
  Settle();
  ASSERT_EQ(heard.size(), 2u) << "both lookups are answered";
  EXPECT_EQ(heard[0].picture->Width(), 4);
  EXPECT_EQ(Heads().PendingFileLoads(), 0u);
  EXPECT_EQ(Fetches(url), 0u);
  EXPECT_EQ(Heads().GetFBHead("p_7"), heard[0].picture);
}

TEST_F(ProfilePictureTest, ALateDownloadKeepsThePictureInMemoryButReplacesFileAndAddress) {
  const std::string oldUrl = Peer("/old.png");
  const std::string newUrl = Peer("/new.png");
  HoldBoard({{"p_7", oldUrl, ""}});
  AnswerPicture(oldUrl, Png(4, 4));
  Heads().GetFBHead("p_7");
  Settle();
  ASSERT_EQ(heard.size(), 1u);
  const auto first = heard[0].picture;

  HoldBoard({{"p_7", newUrl, ""}});
  AnswerPicture(newUrl, Png(6, 6));
  // The picture in memory does not help here, because the table's address no longer matches the
  // saved one.
  EXPECT_EQ(Heads().GetFBHead("p_7"), nullptr) << "another address: downloaded again";
  Settle();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].picture->Width(), 6) << "the notice carries the new picture";
  EXPECT_EQ(Heads().GetUrlWithUserId("p_7"), newUrl);
  // Now that the saved address matches again, memory answers, and it still holds the 4 x 4
  // picture. The 6 x 6 one went out with the notice, so the two differ until the process ends.
  EXPECT_EQ(Heads().GetFBHead("p_7"), first) << "memory keeps the first for the process";
}

TEST_F(ProfilePictureTest, ThePlayersOwnPictureNeedsTheLogInAndTheTableBeatsTheSavedAddress) {
  CommonDataManager& common = CommonDataManager::Instance();
  common.SetFBHeadUrl(Peer("/own.png"));
  AnswerPicture(Peer("/own.png"), Png(4, 4));
  // The player has no row on a board yet, so the address set above is the only candidate, and it
  // counts only with a log-in.
  Heads().GetFBHead(kUserId);
  Settle();
  EXPECT_EQ(Fetches(Peer("/own.png")), 0u) << "logged out: no address";
  EXPECT_TRUE(heard.empty());

  LogIn();
  Heads().GetFBHead(kUserId);
  Settle();
  EXPECT_EQ(Fetches(Peer("/own.png")), 1u);

  // A row for the player brings another address, and the new download shows that the row goes
  // before the saved one.
  HoldBoard({{kUserId, Peer("/row.png"), ""}});
  AnswerPicture(Peer("/row.png"), Png(4, 4));
  Heads().GetFBHead(kUserId);
  Settle();
  EXPECT_EQ(Fetches(Peer("/row.png")), 1u);
}

struct RefusedCase {
  const char* name;
  std::string url;
  int status;
  std::string body;
};

TEST_F(ProfilePictureTest, RefusedAddressesAndAnswersGiveNoPictureAndNoNotice) {
  const std::string graph = OrvoNetwork::GraphPicture::LargeUrl("9");
  std::string bomb = Png(4, 4);
  // The header claims 20000 x 20000 pixels.
  for (int at : {16, 20}) {
    // A PNG keeps its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
    // first, so 00 00 4E 20 reads as 20000. At four bytes per pixel such a picture would take 1.6
    // billion bytes once decoded, from a file of a few dozen.
    bomb[at] = 0;
    bomb[at + 1] = 0;
    bomb[at + 2] = static_cast<char>(0x4E);
    bomb[at + 3] = static_cast<char>(0x20);
  }
  // The first three are answered with a good picture, so it must be the address that is refused.
  // In the third, everything before the @ is a user part and the real host comes after it. The
  // others use a Graph address and fail on what comes back; the oversized body exceeds the limit
  // by the length of its PNG.
  const RefusedCase cases[] = {
      {"plain http elsewhere", "http://pictures.example/9.png", 200, Png(4, 4)},
      {"https on another host", "https://pictures.example/9.png", 200, Png(4, 4)},
      {"a user part", "https://graph.facebook.com@pictures.example/9.png", 200, Png(4, 4)},
      {"not a picture", graph, 200, "<html>nope</html>"},
      {"an error status", graph, 404, Png(4, 4)},
      {"more than 1 MiB", graph, 200, Png(4, 4) + std::string(ProfilePictureRules::kMaxBytes, '\0')},
      {"a picture bomb", graph, 200, bomb},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new user id per case, so nothing kept for an earlier one can answer the lookup.
    const std::string userId = std::string("u_") + c.name;
    HoldBoard({{userId, c.url, ""}});
    AnswerPicture(c.url, c.body, c.status);
    // Starts after the board has arrived, so only messages from the lookup and its download are
    // counted.
    engine::LogCapture log;
    EXPECT_EQ(Heads().GetFBHead(userId), nullptr);
    Settle();
    EXPECT_TRUE(heard.empty());
    // A refusal must leave neither an address nor a file behind; either would make a later lookup
    // take the picture as already fetched.
    EXPECT_EQ(Heads().GetUrlWithUserId(userId), "");
    EXPECT_FALSE(std::filesystem::exists(Heads().FilePathOf(userId)));
    EXPECT_GE(log.Count(engine::LogType::Warning) + log.Count(engine::LogType::Error), 1);
  }
}

TEST_F(ProfilePictureTest, AUserIdFromAPeerNeverLeavesTheCacheFolder) {
  for (const std::string userId : {"../../etc/passwd", "/abs/path", "a/b", ".."}) {
    const std::filesystem::path path = Heads().FilePathOf(userId);
    // The parent must be the root itself, so a slash in the id may not survive as a path
    // separator.
    EXPECT_EQ(path.parent_path(), engine::DataFolder::Root()) << userId;
    EXPECT_TRUE(path.filename().string().starts_with("FBHeadTexture_")) << userId;
    // With no dot in the file name, an id of ".." cannot act as a step upwards.
    EXPECT_EQ(path.filename().string().find('.'), std::string::npos) << userId;
  }
  HoldBoard({{"../evil", Peer("/e.png"), ""}});
  AnswerPicture(Peer("/e.png"), Png(4, 4));
  Heads().GetFBHead("../evil");
  Settle();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(Heads().FilePathOf("../evil")));
  // The address is stored under the raw id while the file name is changed, so the two names for
  // one user differ here.
  EXPECT_EQ(engine::Prefs::Instance().GetString("FBHeadTexture_../evil"), Peer("/e.png")) << "the key keeps the id";
}

TEST(ProfilePictureRulesTest, DeclaredSizesOfPngAndJpegHeaders) {
  EXPECT_EQ(ProfilePictureRules::DeclaredSize(Png(3, 5))->width, 3);
  EXPECT_EQ(ProfilePictureRules::DeclaredSize(Png(3, 5))->height, 5);
  // SOI, an APP0 of 4 bytes, then SOF0: length 17, precision 8, height 480, width 640.
  const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x01\xE0\x02\x80", 17);
  // The text above is given its length of 17 because it contains zero bytes, at which a plain C
  // string would end.
  ASSERT_TRUE(ProfilePictureRules::DeclaredSize(jpeg));
  // The frame header gives the height first: 01 E0 is 480, then 02 80 is 640. Reading the two in
  // the wrong order would swap these results.
  EXPECT_EQ(ProfilePictureRules::DeclaredSize(jpeg)->width, 640);
  EXPECT_EQ(ProfilePictureRules::DeclaredSize(jpeg)->height, 480);
  // Twelve bytes end right after the frame header's length field, before the precision and both
  // sizes, so there is nothing to read them from.
  EXPECT_FALSE(ProfilePictureRules::DeclaredSize(jpeg.substr(0, 12))) << "cut short";
  // A signature that is neither PNG nor JPEG gives no size.
  EXPECT_FALSE(ProfilePictureRules::DeclaredSize("GIF89a......"));
}

}  // namespace
