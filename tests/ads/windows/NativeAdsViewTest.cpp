/*
 * Opens the native ad window with a reward record and checks what it shows, what it asks of the
 * native side and whether closing it leads to the remove-ads offer. The record goes in through
 * OnShowWindow, the request is read back from the native bridge's journal, and the offer depends
 * on saved daily counts matching a listed number. The last test covers the pop-up manager, whose
 * own count lives in the same saved data and opens the same offer.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "MainScreenFixture.h"
#include "ads/NativeAdsView.h"
#include "ads/PlayableAdManager.h"
#include "ads/PopUpAdsManager.h"
#include "board/GameStateManager.h"
#include "engine/json/JsonText.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/CommonDataManager.h"
#include "platform/native/NativeBridge.h"
#include "ui/GameUIUtils.h"
#include "ui/UICenterMasterManager.h"

namespace {

using main_screen_testing::MainScreenFixture;
using UI::View::Ads::NativeAdsView;
using UI::View::Ads::RewardPlaneContextData;
using Varkel::WindowID;

constexpr WindowID kWindow = WindowID::WindowID_NativeAdsView;

class NativeAdsViewTest : public MainScreenFixture {
 protected:
  // The remove-ads window is handed to PlainWindows before the game starts; the tests ask merely
  // whether it is shown.
  void SetUp() override {
    PlainWindows({WindowID::WindowID_RemoveAdsView});
    StartGame();
  }
  // The level picks the plane's picture: 7 gives "plane/plane7". One frame is stepped so that the
  // window has taken in its record before a test looks at it.
  void Open(bool goodUserStyle, int level = 7) {
    auto reward = std::make_shared<RewardPlaneContextData>();
    reward->plane_level = level;
    reward->ad_place = "reward_plane";
    reward->good_user_style = goodUserStyle;
    reward->dismiss_get_it_now_button = true;
    GameUIUtils::OnShowWindow(kWindow, reward);
    host.Step();
  }
  static NativeAdsView* View() {
    return Varkel::UICenterMasterManager::Instance()->GetGameWindowScript<NativeAdsView>(kWindow);
  }
  // The window must be open, since View() is used unchecked. A name without an object counts as
  // not active.
  static bool Active(const char* name) {
    engine::GameObject* object = View()->GetObject(name);
    return object != nullptr && object->ActiveInHierarchy();
  }
};

// (good user style, reward content shown, effect before and after half a second)
using StyleCase = std::tuple<bool, bool, bool>;
class NativeAdsStyle : public NativeAdsViewTest, public testing::WithParamInterface<StyleCase> {};

TEST_P(NativeAdsStyle, ShowsThePlaneAndAsksTheNativeSideForItsAd) {
  const auto& [goodUser, content, effectLater] = GetParam();
  Open(goodUser);
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->GetObject(NativeAdsView::REWARD_PLANE_SPRITE)->GetComponent<engine::Sprite>()->SpriteName(),
            "plane/plane7");
  EXPECT_EQ(Active(NativeAdsView::REWARD_CONTENT), content);
  EXPECT_FALSE(Active(NativeAdsView::EFFECT));
  // The effect is due half a second after the open. The first 0.3 s stays short of that and the
  // second brings the total to 0.6 s, past it.
  host.RunFor(0.3);
  EXPECT_FALSE(Active(NativeAdsView::EFFECT));
  host.RunFor(0.3);
  EXPECT_EQ(Active(NativeAdsView::EFFECT), effectLater);

  const auto& journal = platform::NativeBridge::Journal();
  // Searched from the newest call backwards, because the journal also holds other native calls,
  // possibly from before this window.
  const auto asked = std::find_if(journal.rbegin(), journal.rend(),
                                  [](const platform::NativeCall& call) { return call.method == "showNativeAd"; });
  ASSERT_NE(asked, journal.rend());
  ASSERT_EQ(asked->args.size(), 1u);
  // The argument is compared as text, so the order of the keys and the lack of spaces are part of
  // what is checked.
  EXPECT_EQ(asked->args[0], std::string(R"({"ad_place":"reward_plane","good_user_style":)") +
                                (goodUser ? "true" : "false") + R"(,"dismiss_get_it_now_button":true})");
}

// Without the good user style the reward content is there at once and the effect follows; with it
// neither appears.
INSTANTIATE_TEST_SUITE_P(Styles, NativeAdsStyle,
                         testing::Values(StyleCase{false, true, true}, StyleCase{true, false, false}));

// (the counts the server lists, whether the remove-ads offer follows), with
// no random-plane ads saved and three shop interstitials today.
using OfferCase = std::tuple<int, bool>;
class NativeAdsOffer : public NativeAdsViewTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(NativeAdsOffer, ItsCloseOffersTheRemovalOfAdsAtAListedCount) {
  const auto& [listed, offered] = GetParam();
  // The list and the saved count must be in place before the close, which is when they are
  // compared. Three shop interstitials and no random-plane ads make 3: a listed 3 matches and
  // brings the offer, a listed 4 does not.
  GameStateManager::Instance().AddNoAdTimeItem(listed);
  CommonDataManager::Instance().SetPlayableDailyCount(PlayableAdManager::SHOP, 3);
  Open(false);
  GameUIUtils::OnCloseWindow(kWindow);
  host.RunFor(0.5);
  EXPECT_EQ(GameUIUtils::IsShowWindow(WindowID::WindowID_RemoveAdsView), offered);
}

INSTANTIATE_TEST_SUITE_P(Counts, NativeAdsOffer, testing::Values(OfferCase{3, true}, OfferCase{4, false}));

TEST_F(NativeAdsViewTest, WithoutItsRecordTheWindowClosesAndOffersNothing) {
  // Nothing has been counted, so a listed 0 would match and bring the offer. That it stays away is
  // therefore due to the missing record and not to the count.
  GameStateManager::Instance().AddNoAdTimeItem(0);
  GameUIUtils::OnShowWindow(kWindow);
  host.RunFor(0.5);
  EXPECT_FALSE(GameUIUtils::IsShowWindow(kWindow));
  EXPECT_FALSE(GameUIUtils::IsShowWindow(WindowID::WindowID_RemoveAdsView));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "native ad window"));
}

TEST_F(NativeAdsViewTest, ThePopUpCountStartsOverOnANewLocalDay) {
  CommonDataManager& saved = CommonDataManager::Instance();
  // The saved count of 4 belongs to a past day, so the new manager starts from 0 and takes today
  // as its day instead of going on to 5.
  saved.SetPopAdsSaveModel(R"({"show_frequency": 4, "last_show_time": "2025-12-31T00:00:00"})");
  PopUpAdsManager yesterday;
  EXPECT_EQ(yesterday.Model().show_frequency, 0);
  EXPECT_EQ(yesterday.Model().last_show_time, PopUpAdsModel::Today());

  yesterday.ShowPopUpAds();
  host.Step(2);
  EXPECT_TRUE(GameUIUtils::IsShowWindow(WindowID::WindowID_RemoveAdsView));
  // The count is written back to the saved data when the pop-up is shown, not just kept in the
  // manager. The second manager below reads its 1 from there.
  const engine::Json kept = engine::JsonText::Parse(saved.PopAdsSaveModel());
  EXPECT_EQ(kept["show_frequency"], 1);

  PopUpAdsManager later;
  EXPECT_EQ(later.Model().show_frequency, 1) << "the same day goes on counting";
}

}  // namespace
