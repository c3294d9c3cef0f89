// What a sign-in answer's remote configuration hands to its owners, and how
// a bad value stops the rest without losing what came before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/PlayableAdManager.h"
#include "board/GameStateManager.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "online/ParseRemoteDataHelper.h"
#include "online/RemoteDataManager.h"
#include "social/GameEventHelper.h"
#include "store/MembershipManager.h"
#include "store/PurchaseDataManager.h"
#include "support/SaveStoreFixture.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

// The fixture works on process-wide managers, so the cases can't rely on construction for clean
// values. It counts the posts of the configuration notification and gives the tests helpers that
// build an answer's text.
class RemoteConfigTest : public testing_support::SaveStoreFixture {
 protected:
  RemoteConfigTest() {
    ResetToLaunchDefaults();
    // The delegate captures this fixture's address, so the registration must end before the
    // fixture does. The destructor takes care of that.
    Varkel::NotificationController::Instance().RegisterNotify(
        NotifyConst::CMD_REMOTE_CONFIG_CALLBACK,
        Varkel::NotificationDelegate([this](const Varkel::Notification&) { ++remoteConfigPosts; }));
  }
  ~RemoteConfigTest() override {
    // The removal names only the notification and passes no delegate.
    Varkel::NotificationController::Instance().RemoveEventListener(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK);
  }

  // The managers live for the process: every case starts from the launch
  // defaults and a fresh account.
  void ResetToLaunchDefaults() {
    RemoteDataManager& remote = RemoteDataManager::Instance();
    remote.PrivacyConfig.clear();
    remote.AdsConfig.reset();
    remote.InterstitialAdsConfig.reset();
    remote.IsMoneyUser = false;
    remote.SetIsLadyUser(false);
    remote.QoBehaiviorWeight = 0;
    remote.QoAdsInternalWeight = 0;
    remote.HighEcpmIdList.clear();
    // These two start as true because the cases send false for them. A value that is still true
    // afterwards shows that the parse stopped before reaching it.
    remote.IsRateUsClose = true;
    remote.IsShakeSortClose = true;
    GameStateManager& state = GameStateManager::Instance();
    state.IsSpinClose = state.IsLimitedOfferClose = state.isSubOpen = false;
    state.IsLegalVipPageShow = state.IsLegalVideoBtnShow = false;
    MembershipManager::Instance().FirstToOpenMembershipView = false;
    CommonDataManager& saved = CommonDataManager::Instance();
    saved.SetUserID("");
    saved.SetUserCountry("");
    saved.SetFBHeadUrl("");
    // 7 differs from the 9 and 12 used by the level cases, so a kept value can't be mistaken for
    // the default. The flag on the next line decides whether an answer's level may still be
    // stored.
    saved.SetPermanentEventShowLevel(7);
    saved.SetPermanentEventLevelHadSaved(false);
    saved.SetIsNewTypeUser(false);
    saved.SetIsUseNewOffline(false);
    saved.SetDiamondHotSellIndex(2);
    // The count starts again for every row, which lets the loop expect exactly one post per parse.
    remoteConfigPosts = 0;
  }

  // An answer with these sections (a JSON object's members) and this user.
  static std::string Answer(const std::string& sections, const std::string& user = R"({"user_id":"sky_1"})") {
    // The text is spliced in unchecked, so a caller with several sections must write the commas
    // between them. Empty sections give {"remote_config":{},"user":{...}}, which still counts as
    // having a configuration.
    return R"({"remote_config":{)" + sections + R"(},"user":)" + user + "}";
  }
  // Gives one member for use inside Answer, without a trailing comma. Callers that add another
  // section start it with a comma.
  static std::string Switches(const std::string& members) { return R"("switchers_config":{)" + members + "}"; }

  int remoteConfigPosts = 0;
};

// Each row is an independent run: a group, an optional preparation, an answer and its checks. The
// rows that fail halfway also pin the order of application, because values before the bad one must
// be stored and values after it must not.
TEST_F(RemoteConfigTest, EachAnswerAppliesWhatItCarriesAndAlwaysAnnouncesTheConfiguration) {
  struct Case {
    const char* name;
    int userGroup;
    // Runs after the reset and just before the parse, for rows that need stored values other than
    // the defaults. Null means no preparation.
    std::function<void()> before;
    std::string answer;
    std::function<void()> check;
  };
  CommonDataManager& saved = CommonDataManager::Instance();
  RemoteDataManager& remote = RemoteDataManager::Instance();
  GameStateManager& state = GameStateManager::Instance();
  const Case cases[] = {
      {"a listed group switches its flag on", 3, nullptr,
       Answer(Switches(R"("spin_close_group":"1#3","sub_open_group":"0#2","legal_vip_page":3)")),
       [&] {
         // Group 3 is an element of "1#3" but not of "0#2", so of these two flags only the first
         // goes on.
         EXPECT_TRUE(state.IsSpinClose);
         EXPECT_FALSE(state.isSubOpen);
         EXPECT_TRUE(state.IsLegalVipPageShow);  // a JSON number is its decimal text
       }},
      {"an unassigned group is in no list", -1, nullptr, Answer(Switches(R"("spin_close_group":"1#3")")),
       [&] { EXPECT_FALSE(state.IsSpinClose); }},
      {"fractions and blanks convert, halves to even", 2, nullptr,
       Answer(Switches(R"("spin_close_group":" 2.4 ","limited_offer_close_group":"2.5","legal_video_btn_group":"1.5")")),
       [&] {
         // For group 2, " 2.4 " loses its blanks and rounds to 2.
         EXPECT_TRUE(state.IsSpinClose);
         // 2.5 lies halfway and goes to the even 2. Rounding halves up would give 3 and leave the
         // flag off.
         EXPECT_TRUE(state.IsLimitedOfferClose);
         // 1.5 also goes to the even 2, where cutting off the fraction would give 1.
         EXPECT_TRUE(state.IsLegalVideoBtnShow);
       }},
      {"an empty element stops the parse", 3, nullptr,
       Answer(Switches(R"("spin_close_group":"1##3","rate_us_close":false)")),
       [&] {
         // Group 3 does stand in "1##3", but after the empty element, and the flag stays off.
         EXPECT_FALSE(state.IsSpinClose);
         // The answer sends false, so true means the parse never got to this switch.
         EXPECT_TRUE(remote.IsRateUsClose);
       }},
      {"a non-number element stops the parse", 0, nullptr,
       Answer(Switches(R"("qo_behavior_weight":40,"spin_close_group":"x","rate_us_close":false)")),
       [&] {
         // The weight comes before the group list in the order of application, so it is already
         // stored when "x" fails to convert.
         EXPECT_EQ(remote.QoBehaiviorWeight, 40);
         EXPECT_TRUE(remote.IsRateUsClose);
       }},
      {"a wrong type halfway keeps earlier values and applies nothing after", 0, nullptr,
       Answer(R"("video_config":{"global":1},)" +
              Switches(R"("qo_behavior_weight":30,"rate_us_close":"false","ads_sdk_log_weight":9,"shake_sort_close":false)") +
              R"(,"mp_mediation_video_config":{"mp_video_high_ecpm_id":[{"id":"v1"}]})"),
       [&] {
         // The video section is taken before the switches, so their failure doesn't undo it.
         EXPECT_EQ(remote.AdsConfig, R"({"global":1})");
         EXPECT_EQ(remote.QoBehaiviorWeight, 30);
         // The answer holds the text "false" and not the JSON boolean. That is the wrong type, and
         // the parse ends here.
         EXPECT_TRUE(remote.IsRateUsClose);
         // This weight, the shake switch and the placement list below all come later in the order
         // and keep their defaults, although their own values are well formed.
         EXPECT_EQ(remote.QoAdsInternalWeight, 0);
         EXPECT_TRUE(remote.IsShakeSortClose);
         EXPECT_TRUE(remote.HighEcpmIdList.empty());
       }},
      {"the permanent event level is kept once set", 0,
       [&] {
         // With the level marked as saved, the answer's 12 must lose against the stored 9.
         saved.SetPermanentEventShowLevel(9);
         saved.SetPermanentEventLevelHadSaved(true);
       },
       Answer(Switches(R"("permanent_event_show_level":12)")),
       [&] { EXPECT_EQ(saved.PermanentEventShowLevel(), 9); }},
      {"the first permanent event level is stored", 0, nullptr,
       Answer(Switches(R"("permanent_event_show_level":12)")),
       [&] {
         EXPECT_EQ(saved.PermanentEventShowLevel(), 12);
         // Storing the level also sets the mark, which is what makes later answers leave it alone,
         // as in the row above.
         EXPECT_TRUE(saved.PermanentEventLevelHadSaved());
       }},
      {"without remote_config nothing is applied, not even the user", 0, nullptr,
       R"({"user":{"user_id":"sky_1","user_name":"Ace"},"video_config":{}})",
       [&] {
         // The user part is only read when remote_config is present, even though it stands beside
         // that member and not inside it.
         EXPECT_EQ(saved.UserID(), "");
         // video_config stands at the top level here, and it is only looked for inside
         // remote_config.
         EXPECT_FALSE(remote.AdsConfig.has_value());
       }},
      {"a text that is no JSON applies nothing", 0, nullptr, "<html>", [&] { EXPECT_EQ(saved.UserID(), ""); }},
      {"a stored user id is never replaced", 0,
       [&] {
         saved.SetUserID("sky_old");
         saved.SetUserCountry("FR");
       },
       Answer("", R"({"user_id":"sky_new","user_name":"","country_code":""})"),
       [&] {
         // The id is only filled in while it is empty, so "sky_old" stays.
         EXPECT_EQ(saved.UserID(), "sky_old");
         // The country follows the answer even when that is empty: "FR" is replaced by "".
         EXPECT_EQ(saved.UserCountry(), "");
       }},
      {"an empty stored id takes the answer's, and a money user is marked", 0, nullptr,
       Answer("", R"({"user_id":"sky_7","user_name":"Ace","country_code":"DE","ut":"m"})"),
       [&] {
         EXPECT_EQ(saved.UserID(), "sky_7");
         EXPECT_EQ(saved.UserName(), "Ace");
         EXPECT_EQ(saved.UserCountry(), "DE");
         // The mark comes from "ut" being "m".
         EXPECT_TRUE(remote.IsMoneyUser);
       }},
      {"the lady flag is kept but reads false", 0, nullptr, Answer(R"("misc_config":{"isLady_user":true})"),
       [&] { EXPECT_FALSE(remote.IsLadyUser()); }},
      {"the new-offline flag is turned off again when the group is not listed", 1,
       [&] { saved.SetIsUseNewOffline(true); }, Answer(Switches(R"("new_offline_open_group":"0#2")")),
       [&] { EXPECT_FALSE(saved.IsUseNewOffline()); }},
      {"the new-offline flag is turned off by an empty text", 1, [&] { saved.SetIsUseNewOffline(true); },
       Answer(Switches(R"("new_offline_open_group":"")")), [&] { EXPECT_FALSE(saved.IsUseNewOffline()); }},
      {"a profile text that is no JSON stops before the money flag", 0, nullptr,
       Answer(Switches(R"("qo_behavior_weight":5)"), R"({"user_id":"sky_1","sns_profile":"{oops","ut":"m"})"),
       [&] {
         // The id is stored before the profile text is parsed, so it survives the failure.
         EXPECT_EQ(saved.UserID(), "sky_1");
         EXPECT_FALSE(remote.IsMoneyUser);
         // The user is handled before the switches, so a broken profile also keeps the switches
         // from applying.
         EXPECT_EQ(remote.QoBehaiviorWeight, 0);
       }},
      {"a profile that is no object is skipped", 0, nullptr,
       Answer(Switches(R"("qo_behavior_weight":5)"), R"({"user_id":"sky_1","sns_profile":"[1]","ut":"m"})"),
       [&] {
         // "[1]" is valid JSON but no object, so only the picture is skipped. The money flag and
         // the switches still follow, unlike after "{oops".
         EXPECT_EQ(saved.FBHeadUrl(), "");
         EXPECT_TRUE(remote.IsMoneyUser);
         EXPECT_EQ(remote.QoBehaiviorWeight, 5);
       }},
      {"a profile with an id gives the picture address", 0, nullptr,
       Answer("", R"({"user_id":"sky_1","sns_profile":"{\"id\":\"fb 9\",\"name\":\"A\"}"})"),
       [&] {
         // The id "fb 9" is percent-encoded before it goes into the path, so the blank becomes
         // %20.
         EXPECT_TRUE(saved.FBHeadUrl().ends_with("/fb%209/picture?type=large")) << saved.FBHeadUrl();
       }},
      {"new_ui_is_open accepts a text in any letter case and announces it", 0, nullptr,
       Answer(Switches(R"("new_ui_is_open":"TRUE","rate_us_close":false)")),
       [&] {
         EXPECT_TRUE(saved.IsNewTypeUser());
         // The false shows that the parse went on past the accepted text.
         EXPECT_FALSE(remote.IsRateUsClose);
       }},
      {"new_ui_is_open of another text stops the parse", 0, nullptr,
       Answer(Switches(R"("new_ui_is_open":"yes","rate_us_close":false)")),
       [&] {
         // "yes" is not read as false: it ends the parse, and the rate switch that follows keeps
         // its default.
         EXPECT_FALSE(saved.IsNewTypeUser());
         EXPECT_TRUE(remote.IsRateUsClose);
       }},
      {"values apply in the fixed order, not the answer's", 0, nullptr,
       Answer(Switches(R"("ads_sdk_log_weight":"7","show_no_ads_time":"3#5","new_ui_is_open":"",)"
                       R"("legal_video_btn_group":"0")")),
       [&] {
         // The weight stands first in the answer but is sent as text, which isn't taken. The
         // values written after it still apply, which they would not if a bad value met in the
         // answer's order ended the parse.
         EXPECT_EQ(state.ShowNoAdTimeList(), (std::set<int>{3, 5}));
         EXPECT_FALSE(saved.IsNewTypeUser());
         EXPECT_TRUE(state.IsLegalVideoBtnShow);
         EXPECT_EQ(remote.QoAdsInternalWeight, 0);  // applied in its own turn, after the counts
       }},
      {"sections are passed on as compact JSON text", 0, nullptr,
       Answer(R"("interstitial_ads_config": {"a" : [1, 2]},"ads_display_config":{"shop":{"x":1}},)"
              R"("iap_config":{"ids":["d1"]},"misc_config":{"share_content":"hi","offline_notify_internal":4,)"
              R"("game_event_config":{"permanent_rank":{"event_id":"perm_1","close_any_group":false}}},)"
              R"("bonus_config":{"new_vip_bonus":{"vip":{"plane_speed":150}}})"),
       [&] {
         // The blanks inside the section are gone, so the stored text is a new writing of the
         // parsed value and not a slice of the answer.
         EXPECT_EQ(remote.InterstitialAdsConfig, R"({"a":[1,2]})");
         // Only the value under "shop" is stored for this placement, without the object around it.
         EXPECT_EQ(saved.GetPlayableConfig(PlayableAdManager::SHOP), R"({"x":1})") << "the shop's part is kept";
         EXPECT_EQ(saved.IapConfig(), R"({"ids":["d1"]})");
         // The value is stored as JSON text, so the string keeps its quotation marks.
         EXPECT_EQ(saved.ShareContent(), R"("hi")");
         EXPECT_EQ(saved.OfflineNotifyInternal(), 4);
         // Stops the row here if no configuration was read, because the next line dereferences it.
         ASSERT_TRUE(GameEventHelper::Instance().GameEventConfig().has_value());
         EXPECT_EQ(GameEventHelper::Instance().GameEventConfig()->permanent_rank->event_id, "perm_1");
         // The answer gives percent: 150 becomes the factor 1.5.
         EXPECT_FLOAT_EQ(PurchaseDataManager::Instance().VipBonusModel().PlaneSpeedMultiplier, 1.5f);
         // The answer names no offline bonus, and the factor is then the neutral 1.
         EXPECT_FLOAT_EQ(PurchaseDataManager::Instance().VipBonusModel().OfflineMultiplier, 1.0f);
         EXPECT_EQ(saved.FreeDiamondBonusStr(), "");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset must come before the row's own preparation, which it would otherwise overwrite.
    // The user group isn't part of the reset, so it is set for every row.
    ResetToLaunchDefaults();
    saved.SetUserGroup(c.userGroup);
    if (c.before) c.before();
    ParseRemoteDataHelper().FromJson(c.answer);
    c.check();
    // One post is expected whatever the answer was, including "<html>" and the answers that fail
    // halfway. Listeners can therefore count on the announcement but not on a complete
    // configuration.
    EXPECT_EQ(remoteConfigPosts, 1);
  }
}

// The comparison respects letter case and doesn't trim, so "CA-APP-1" and "v2 " are both unknown.
// An empty id is in no list either.
TEST_F(RemoteConfigTest, HighEcpmPlacementsMatchOnlyTheWholeIdExactly) {
  ParseRemoteDataHelper().FromJson(
      Answer(R"("mp_mediation_video_config":{"mp_video_high_ecpm_id":[{"id":"ca-app-1"},{"id":"v2"}]})"));
  const RemoteDataManager& remote = RemoteDataManager::Instance();
  EXPECT_TRUE(remote.IsInHighEcpmList("ca-app-1"));
  EXPECT_TRUE(remote.IsInHighEcpmList("v2"));
  EXPECT_FALSE(remote.IsInHighEcpmList("CA-APP-1"));
  EXPECT_FALSE(remote.IsInHighEcpmList("v2 "));
  EXPECT_FALSE(remote.IsInHighEcpmList(""));
}

TEST_F(RemoteConfigTest, AListenerOfTheAnnouncementSeesTheValuesOfTheLastStep) {
  // Starts empty so that a listener that never ran can be told from one that saw false: an empty
  // optional does not equal false.
  std::optional<bool> shakeSortClosed;
  bool highEcpmSeen = false;
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_REMOTE_CONFIG_CALLBACK, Varkel::NotificationDelegate([&](const Varkel::Notification&) {
        // The values are read inside the callback, not after the parse. The test would fail if the
        // post went out before the last sections were stored.
        shakeSortClosed = RemoteDataManager::Instance().IsShakeSortClose;
        highEcpmSeen = RemoteDataManager::Instance().IsInHighEcpmList("v9");
      }));
  ParseRemoteDataHelper().FromJson(Answer(Switches(R"("shake_sort_close":false)") +
                                          R"(,"mp_mediation_video_config":{"mp_video_high_ecpm_id":[{"id":"v9"}]})"));
  EXPECT_EQ(shakeSortClosed, false);
  EXPECT_TRUE(highEcpmSeen);
}

}  // namespace
