/*
 * Pins constant data that other code relies on by value or by order: the template name for each
 * window id, the listing order of those names, the order of the pop-up list and the numbers of the
 * notifications. The tests only read static tables, so they need no host, objects or frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/NotifyConst.h"
#include "ui/UIResourceDefine.h"

using testing::ElementsAre;
using Varkel::UIResourceDefine;
using Varkel::WindowID;

namespace {

// An id without a template gives a null pointer, not an empty name, so a caller has to check
// before reading through it. The count of 70 makes an added or dropped entry fail here even if no
// name below is affected.
TEST(UIResourceDefine, TemplateNamesCoverEveryWindowButTheTwoWithout) {
  const auto& names = UIResourceDefine::WindowTemplateNames();
  EXPECT_EQ(names.Size(), 70u);
  EXPECT_EQ(UIResourceDefine::TemplateName(WindowID::WindowID_Invaild), nullptr);
  EXPECT_EQ(UIResourceDefine::TemplateName(WindowID::WindowID_FreeBonusBoxView), nullptr);
  // Where the template is not named like the id, the template name counts.
  const std::pair<WindowID, const char*> renamed[] = {
      {WindowID::WindowID_MainView, "PlaneMainView"},
      {WindowID::WindowID_CoinDownParView, "CoinDownParticleView"},
      {WindowID::WindowID_CongratulationView, "CongratulationsView"},
      {WindowID::WindowID_UserProfileView, "PlayerProfileView"},
      {WindowID::WindowID_StarGuide, "StarGuideView"},
      {WindowID::WindowID_VipSuccess, "VIPSuccessView"},
      {WindowID::WindowID_RankContactUsView, "ContactUsView"},
      {WindowID::WindowID_FacebookLogOut, "FacebookLogOutView"},
      {WindowID::WindowID_UnlcockView, "UnlockView"},
      {WindowID::WindowID_ObtainTipViw, "ObtainTipView"},
  };
  for (const auto& [id, name] : renamed) {
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(UIResourceDefine::TemplateName(id), nullptr);
    EXPECT_EQ(*UIResourceDefine::TemplateName(id), name);
  }
}

TEST(UIResourceDefine, TemplateNamesKeepTheirListingOrder) {
  std::vector<int> order;
  // Walks the table itself, so the result is its own iteration order; plain ints make a mismatch
  // readable in the failure text.
  for (const auto& [id, name] : UIResourceDefine::WindowTemplateNames()) order.push_back(static_cast<int>(id));
  // Not ascending throughout: 24 comes before 22, 26 before 25, 37 before 36, 47 and 46 before 45,
  // and 65 before 64. A container sorted by id would fail. The numbers 11, 12, 23, 28, 31 and 52
  // do not occur, which leaves 70 of the 76.
  const std::vector<int> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 13, 14, 15, 16, 17, 18, 19, 20,
                                     21, 24, 22, 26, 25, 27, 29, 30, 32, 33, 34, 35, 37, 36, 38, 39, 40, 41,
                                     42, 43, 44, 47, 46, 45, 48, 49, 50, 51, 53, 54, 55, 56, 57, 58, 59, 60,
                                     61, 62, 63, 65, 64, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
  EXPECT_EQ(order, expected);
}

// ElementsAre compares length and position, so a moved, added or removed window fails, not just a
// wrong one.
TEST(UIResourceDefine, PopUpWindowsQueueInListOrder) {
  EXPECT_THAT(UIResourceDefine::PopUpWindowList(),
              ElementsAre(WindowID::WindowID_UnlcockView, WindowID::WindowID_LevelUpView,
                          WindowID::WindowID_RateUsView, WindowID::WindowID_CoinsAnimaView,
                          WindowID::WindowID_DiamondAnimaView, WindowID::WindowID_CutScenesView,
                          WindowID::WindowID_UnlockedTipView, WindowID::WindowID_CoinsTopParticleView,
                          WindowID::WindowID_ObtainTipViw, WindowID::WindowID_OfflineView));
}

// The checks run while compiling: a changed number or a corrected spelling stops the build. The
// values have gaps, so inserting a constant without its own number could shift those after it.
TEST(NotifyConst, ValuesSkipNumbersAndNamesKeepTheirSpelling) {
  static_assert(NotifyConst::CMD_MONEY_CHANGED == 0);
  static_assert(NotifyConst::CMD_LEVEL_UP == 9);
  static_assert(NotifyConst::CMD_MAX_PALNE_IN_PLAY_CHANGED == 10);
  static_assert(NotifyConst::CMD_REMOTE_CONFIG_CALLBACK == 34);
  static_assert(NotifyConst::CMD_PURCHSE_SUCCESS == 63);
  static_assert(NotifyConst::CMD_SIGNUP_FINISH == 80);
  static_assert(NotifyConst::CMD_PURCHASE_FALI == 83);
  static_assert(NotifyConst::CMD_PROFIT_MULTIFY_CHANGED == 67);
  static_assert(NotifyConst::CMD_ON_SCENE_DATA_LOADED == 104);
  static_assert(NotifyConst::CMD_CHNAGE_USER_NAME == 127);
  static_assert(NotifyConst::CMD_TIME_CORRECT_FROM_SERVER == 135);
  static_assert(NotifyConst::CMD_INPUT_SHAKE == 145);
  static_assert(NotifyConst::CMD_SELETE_DAILY_BUTTON == 157);
  // Nothing is left to check at run time; this marks the test as passed on purpose.
  SUCCEED();
}

}  // namespace
