// The profile window on the shipped template against a scripted backend:
// the own profile from this board, another player's cached first, then
// downloads that replace it only when they are as new or newer.
#include <gtest/gtest.h>

#include "EventBackendFixture.h"
#include "game/BoardComponentTypes.h"
#include "engine/json/JsonText.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "social/UserProfileView.h"
#include "ui/GameUIUtils.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

using engine::Json;
using Varkel::WindowID;

// Each case fills the save, the profile cache or the scripted backend first, then calls Show,
// because the command sent there is what makes the window load a player. The results are read back
// from the window's own objects: label texts, active state and the children of the small airport.
// Record supplies both the cached and the downloaded form of a profile, so two versions of one
// player differ just in the time, level and planes passed in. After Show, a further Settle gives
// the download time to arrive.
class UserProfileViewTest : public social_testing::EventBackendFixture {
 protected:
  // The cells come from the board's own cell template, with its behaviour.
  UserProfileViewTest() { RegisterBoardComponentTypes(); }
  // The null icon and the empty name are deliberate: the empty name makes the window fall back to
  // a name built from the id. Without planes given, the airport holds its bare cells.
  static Json Record(const std::string& id, std::int64_t updated, int level, Json planes = Json::array()) {
    return {{"user_id", id},
            {"career", {{"merge_count", 31}, {"profit_per_sec", "12.5K"}}},
            {"player_info", {{"icon_url", nullptr}, {"name", ""}, {"level", level}, {"isVip", true}}},
            {"player_record", {{"owned_planes", planes}, {"star_count", 8}, {"rank", 4}}},
            {"lastupdate_time", updated}};
  }
  // The window is opened and given a moment before the command names the player. No time passes
  // after the command, so checks right after Show see what was drawn at once, before any download.
  void Show(const std::string& id) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_UserProfileView);
    Settle(0.1);
    Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_USER_PROFILE_SHOW,
                                                                std::vector<std::any>{id});
  }
  // The address ends in the id, so the answer serves that one player. Script it before Show.
  void AnswerProfile(const std::string& id, const Json& record) {
    transport->Script(std::string(kBase) + "/kpx/user/user_data/" + id,
                      engine::HttpResult::Answer(200, "OK", record.dump()));
  }
  // Matches the path without an id, so a download for any player counts. Each comparison adds 1 or
  // 0.
  int ProfileRequests() const {
    int n = 0;
    for (const auto& request : transport->Requests()) n += request.url.find("/kpx/user/user_data/") != std::string::npos;
    return n;
  }
  // The marker text keeps a missing object or label apart from a label that is empty.
  static std::string Text(const std::string& name) {
    engine::GameObject* object = InWindow(WindowID::WindowID_UserProfileView, name);
    auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
  }
  // False covers both a hidden object and one that is not in the window.
  static bool Shown(const std::string& name) {
    engine::GameObject* object = InWindow(WindowID::WindowID_UserProfileView, name);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // Sprite names in child order. Needs the window open, since the airport is used without a null
  // check.
  static std::vector<std::string> PlaneSprites() {
    std::vector<std::string> names;
    engine::GameObject* airport = InWindow(WindowID::WindowID_UserProfileView, "_Airport");
    for (std::size_t i = 0; i < airport->transform().ChildCount(); ++i) {
      engine::GameObject& child = airport->transform().GetChild(i)->gameObject();
      // Finding the prefix at position 0 means the name starts with it; the cells are skipped this
      // way.
      if (child.Name().rfind("PlaneProfileItem", 0) != 0) continue;
      names.push_back(child.GetComponentInChildren<engine::Sprite>(true)->SpriteName());
    }
    return names;
  }
  // Cells and planes are counted together: 15 cells with 2 planes give 17.
  static std::size_t AirportChildren() {
    return InWindow(WindowID::WindowID_UserProfileView, "_Airport")->transform().ChildCount();
  }
};

TEST_F(UserProfileViewTest, TheOwnProfileShowsThisBoardsValuesWithoutARequest) {
  NativeDataManager::Instance().SetUserLevel(12);
  NativeDataManager::Instance().SetMaxMergeTime(40);
  CommonDataManager::Instance().SetUserName("[FF0000]Me");
  Show(kUserId);
  // Half a second leaves room for a request to show up, so the zero below means none was sent.
  Settle(0.5);
  EXPECT_FALSE(Shown("_LoadingView"));
  EXPECT_EQ(Text("_Level"), "12");
  EXPECT_EQ(Text("_TotalMergeCount"), "40");
  EXPECT_EQ(Text("_UserName"), "[FF0000]Me");
  EXPECT_EQ(AirportChildren(), 15u) << "fifteen cells, no planes on an empty board";
  EXPECT_EQ(ProfileRequests(), 0);
}

TEST_F(UserProfileViewTest, AnotherPlayersCachedProfileShowsFirstAndOnlyAsNewOrNewerDownloadsReplaceIt) {
  // Two planes claim position 3. The level 4 one comes first and keeps the cell, so three entries
  // give two sprites.
  const Json planes = Json::array({{{"OwnedPlaneLevel", 9}, {"OwnedPlanePos", 0}, {"IsInPlay", false}, {"TmpSpeed", "1"}},
                                   {{"OwnedPlaneLevel", 4}, {"OwnedPlanePos", 3}, {"IsInPlay", false}, {"TmpSpeed", "1"}},
                                   {{"OwnedPlaneLevel", 5}, {"OwnedPlanePos", 3}, {"IsInPlay", false}, {"TmpSpeed", "1"}}});
  NativeDataManager::Instance().SaveUserProfile("cap_9", engine::JsonText::Write(Record("cap_9", 100, 20, planes)));
  AnswerProfile("cap_9", Record("cap_9", 200, 21));
  Show("cap_9");
  EXPECT_EQ(Text("_Level"), "20") << "the cache shows at once";
  EXPECT_EQ(Text("_UserName"), "Captain_9") << "no name: the captain id";
  EXPECT_EQ(Text("_ProfitPerSec"), "12.5K");
  EXPECT_TRUE(Shown("_VipIcon"));
  EXPECT_EQ(PlaneSprites(), (std::vector<std::string>{"plane9", "plane4"})) << "the first plane of each cell";
  EXPECT_EQ(AirportChildren(), 17u);
  // The download is stamped 200 against the cached 100, so it wins. It has no planes, which takes
  // the children from 17 back to 15.
  Settle(0.5);
  EXPECT_EQ(Text("_Level"), "21") << "the newer download";
  EXPECT_EQ(AirportChildren(), 15u) << "the earlier fill was removed";

  // Hands a record straight to the window through the notification, without the transport, so the
  // order of arrival is under the test's control.
  auto send = [](const Json& record) {
    Varkel::NotificationController::Instance().SendNotification(
        NotifyConst::CMD_PLAYER_DATA_UPDATE,
        std::vector<std::any>{record["user_id"].get<std::string>(), OrvoNetwork::PlayerNetworkData::FromJson(record)});
  };
  send(Record("cap_9", 150, 5));
  EXPECT_EQ(Text("_Level"), "21") << "an older record is ignored";
  send(Record("cap_9", 200, 22));
  EXPECT_EQ(Text("_Level"), "22") << "an equally new one replaces it";
  // At 900 this is the newest record of all, so it is the id alone that keeps it out.
  send(Record("cap_8", 900, 30));
  EXPECT_EQ(Text("_Level"), "22") << "another player's record";
}

TEST_F(UserProfileViewTest, WithoutACacheAFailedDownloadLeavesTheWaitingView) {
  transport->Script(std::string(kBase) + "/kpx/user/user_data/cap_5",
                    engine::HttpResult::Failure(engine::HttpOutcome::TransportError, "refused"));
  Show("cap_5");
  Settle(0.5);
  EXPECT_TRUE(Shown("_LoadingView"));
  EXPECT_FALSE(Shown("_ContentView"));
  // One request, so the failed download was not repeated within the half second.
  EXPECT_EQ(ProfileRequests(), 1);
}

}  // namespace
