/*
 * Holds two fixed tables about window ids: the template name each window is built from, and the
 * ids whose shows are queued. Both are function-local statics, built on the first call and then
 * shared by all callers through a const reference. TemplateName is a lookup in the first table, so
 * its first use builds that table too. Nothing here changes a table once it is built, so
 * references and pointers into it stay valid until the program exits.
 */
#include "ui/UIResourceDefine.h"

#include <utility>

namespace Varkel {

// A window added to WindowID needs a row here; without one TemplateName returns null for it.
const engine::OrderedMap<WindowID, std::string>& UIResourceDefine::WindowTemplateNames() {
  // The lambda is called on the spot, so the table is filled inside the initializer and can be
  // const afterwards. C++ runs this initializer once, even when several threads arrive together.
  static const engine::OrderedMap<WindowID, std::string> names = [] {
    // The names cannot be worked out from the ids. Many match the id without its prefix, as
    // SettingView does, but WindowID_MainView maps to PlaneMainView, WindowID_UserProfileView to
    // PlayerProfileView and WindowID_RankContactUsView to ContactUsView. The id spellings
    // UnlcockView and ObtainTipViw go with UnlockView and ObtainTipView, so correcting one side
    // does not call for changing the other.
    const std::pair<WindowID, const char*> entries[] = {
        {WindowID::WindowID_MainView, "PlaneMainView"},
        {WindowID::WindowID_PlaneShopView, "PlaneShopView"},
        {WindowID::WindowID_SettingView, "SettingView"},
        {WindowID::WindowID_UnlcockView, "UnlockView"},
        {WindowID::WindowID_LevelUpView, "LevelUpView"},
        {WindowID::WindowID_OfflineView, "OfflineView"},
        {WindowID::WindowID_ToastView, "ToastView"},
        {WindowID::WindowID_CutScenesView, "CutScenesView"},
        {WindowID::WindowID_InitGuideView, "InitGuideView"},
        {WindowID::WindowID_FreeUpgradeView, "FreeUpgradeView"},
        {WindowID::WindowID_AdLoadingView, "AdLoadingView"},
        {WindowID::WindowID_FreeBonusView, "FreeBonusView"},
        {WindowID::WindowID_ClaimView, "ClaimView"},
        {WindowID::WindowID_ClaimWatchAdView, "ClaimWatchAdView"},
        {WindowID::WindowID_SplashView, "SplashView"},
        {WindowID::WindowID_ClaimGuideView, "ClaimGuideView"},
        {WindowID::WindowID_CoinDownParView, "CoinDownParticleView"},
        {WindowID::WindowID_MainBgView, "MainBgView"},
        {WindowID::WindowID_CongratulationView, "CongratulationsView"},
        {WindowID::WindowID_ShareView, "ShareView"},
        {WindowID::WindowID_RateUsView, "RateUsView"},
        {WindowID::WindowID_DebugView, "DebugView"},
        {WindowID::WindowID_VIPView, "VIPView"},
        {WindowID::WindowID_VIPCancelView, "VIPCancelView"},
        {WindowID::WindowID_ShopGuideView, "ShopGuideView"},
        {WindowID::WindowID_ConfigView, "ConfigView"},
        {WindowID::WindowID_DiamondShopView, "DiamondShopView"},
        {WindowID::WindowID_CoinsAnimaView, "CoinsAnimaView"},
        {WindowID::WindowID_DiamondAnimaView, "DiamondAnimaView"},
        {WindowID::WindowID_RankView, "RankView"},
        {WindowID::WindowID_EnterRankView, "EnterRankView"},
        {WindowID::WindowID_UserProfileView, "PlayerProfileView"},
        {WindowID::WindowID_StarGuide, "StarGuideView"},
        {WindowID::WindowID_VipSuccess, "VIPSuccessView"},
        {WindowID::WindowID_SpeedUpView, "SpeedUpView"},
        {WindowID::WindowID_LoadingView, "LoadingView"},
        {WindowID::WindowID_GuideView, "GuideView"},
        {WindowID::WindowID_RankContactUsView, "ContactUsView"},
        {WindowID::WindowID_QuitView, "QuitView"},
        {WindowID::WindowID_RankClaimView, "RankClaimView"},
        {WindowID::WindowID_RankConfirmView, "RankConfirmView"},
        {WindowID::WindowID_MailView, "MailView"},
        {WindowID::WindowID_EventMainView, "EventMainView"},
        {WindowID::WindowID_EventShopView, "EventShopView"},
        {WindowID::WindowID_StarView, "StarView"},
        {WindowID::WindowID_UnlockedTipView, "UnlockedTipView"},
        {WindowID::WindowID_ActivityView, "ActivityView"},
        {WindowID::WindowID_ObtainTipViw, "ObtainTipView"},
        {WindowID::WindowID_CompensationMailView, "CompensationMailView"},
        {WindowID::WindowID_MainSettingView, "MainSettingView"},
        {WindowID::WindowID_CoinsTopParticleView, "CoinsTopParticleView"},
        {WindowID::WindowID_NativeAdsView, "NativeAdsView"},
        {WindowID::WindowID_WeakGuideView, "WeakGuideView"},
        {WindowID::WindowID_RemoveAdsView, "RemoveAdsView"},
        {WindowID::WindowID_LadyUserIAPView, "LadyUserIAPView"},
        {WindowID::WindowID_SpinView, "SpinView"},
        {WindowID::WindowID_BoosterView, "BoosterView"},
        {WindowID::WindowID_BoostsView, "BoostsView"},
        {WindowID::WindowID_QuestView, "QuestView"},
        {WindowID::WindowID_ClubView, "ClubView"},
        {WindowID::WindowID_MemberShipView, "MemberShipView"},
        {WindowID::WindowID_ClubInfoView, "ClubInfoView"},
        {WindowID::WindowID_LeaveClubView, "LeaveClubView"},
        {WindowID::WindowID_NameSettingView, "NameSettingView"},
        {WindowID::WindowID_FacebookLogOut, "FacebookLogOutView"},
        {WindowID::WindowID_CaptainInfoView, "CaptainInfoView"},
        {WindowID::WindowID_SuppliesView, "SuppliesView"},
        {WindowID::WindowID_MSTaskView, "MSTaskView"},
        {WindowID::WindowID_OpenBoxView, "OpenBoxView"},
        {WindowID::WindowID_PropCardLevelUpView, "PropCardLevelUpView"},
    };
    engine::OrderedMap<WindowID, std::string> table;
    // Rows are entered in array order, and each literal becomes a std::string owned by the table,
    // which does not depend on the array after the lambda returns.
    for (const auto& [id, name] : entries) table.Set(id, name);
    return table;
  }();
  return names;
}

// The pointer leads into the shared table, so callers must not free it and must test it for null.
const std::string* UIResourceDefine::TemplateName(WindowID id) { return WindowTemplateNames().Find(id); }

const std::vector<WindowID>& UIResourceDefine::PopUpWindowList() {
  // Being queued is separate from the layer in UIWindowTypeDefine: WindowID_CoinsAnimaView is
  // listed here yet is Fixed there, while WindowID_SettingView is PopUp there and not listed here.
  // Each id in this list also has a row in WindowTemplateNames.
  static const std::vector<WindowID> list = {
      WindowID::WindowID_UnlcockView,
      WindowID::WindowID_LevelUpView,
      WindowID::WindowID_RateUsView,
      WindowID::WindowID_CoinsAnimaView,
      WindowID::WindowID_DiamondAnimaView,
      WindowID::WindowID_CutScenesView,
      WindowID::WindowID_UnlockedTipView,
      WindowID::WindowID_CoinsTopParticleView,
      WindowID::WindowID_ObtainTipViw,
      WindowID::WindowID_OfflineView,
  };
  return list;
}

}  // namespace Varkel
