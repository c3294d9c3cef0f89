/*
 * Translates between window ids and their enumeration names through one constant table, so that
 * both directions agree. Each lookup walks the table from the top and stops at the first match,
 * which is cheap enough for logs and template loading but costs a pass over the whole list on a
 * miss. WindowBase::ReadProperties uses the name-to-id direction for "_WindowID" and the other one
 * in its error text.
 */
#include "ui/WindowIDName.h"

#include <utility>

namespace Varkel {
namespace {

// Each text repeats its enumerator letter for letter, including spellings such as
// "WindowID_Invaild", "WindowID_UnlcockView" and "WindowID_ObtainTipViw". Templates are matched
// against these texts, so correcting a spelling here alone would make templates that use the
// present one fail to load their id. A new window id needs a row here before a template can name
// it; until then it works only as a number. The order of the rows has no meaning as long as no id
// or text appears twice; with a duplicate, the upper row would win.
const std::pair<WindowID, const char*> kNames[] = {
    {WindowID::WindowID_Invaild, "WindowID_Invaild"},
    {WindowID::WindowID_MainView, "WindowID_MainView"},
    {WindowID::WindowID_PlaneShopView, "WindowID_PlaneShopView"},
    {WindowID::WindowID_SettingView, "WindowID_SettingView"},
    {WindowID::WindowID_UnlcockView, "WindowID_UnlcockView"},
    {WindowID::WindowID_LevelUpView, "WindowID_LevelUpView"},
    {WindowID::WindowID_OfflineView, "WindowID_OfflineView"},
    {WindowID::WindowID_ToastView, "WindowID_ToastView"},
    {WindowID::WindowID_CutScenesView, "WindowID_CutScenesView"},
    {WindowID::WindowID_InitGuideView, "WindowID_InitGuideView"},
    {WindowID::WindowID_FreeUpgradeView, "WindowID_FreeUpgradeView"},
    {WindowID::WindowID_AdLoadingView, "WindowID_AdLoadingView"},
    {WindowID::WindowID_FreeBonusView, "WindowID_FreeBonusView"},
    {WindowID::WindowID_ClaimView, "WindowID_ClaimView"},
    {WindowID::WindowID_ClaimWatchAdView, "WindowID_ClaimWatchAdView"},
    {WindowID::WindowID_SplashView, "WindowID_SplashView"},
    {WindowID::WindowID_ClaimGuideView, "WindowID_ClaimGuideView"},
    {WindowID::WindowID_CoinDownParView, "WindowID_CoinDownParView"},
    {WindowID::WindowID_MainBgView, "WindowID_MainBgView"},
    {WindowID::WindowID_CongratulationView, "WindowID_CongratulationView"},
    {WindowID::WindowID_RateUsView, "WindowID_RateUsView"},
    {WindowID::WindowID_FreeBonusBoxView, "WindowID_FreeBonusBoxView"},
    {WindowID::WindowID_ShareView, "WindowID_ShareView"},
    {WindowID::WindowID_VIPView, "WindowID_VIPView"},
    {WindowID::WindowID_DebugView, "WindowID_DebugView"},
    {WindowID::WindowID_VIPCancelView, "WindowID_VIPCancelView"},
    {WindowID::WindowID_ShopGuideView, "WindowID_ShopGuideView"},
    {WindowID::WindowID_ConfigView, "WindowID_ConfigView"},
    {WindowID::WindowID_DiamondShopView, "WindowID_DiamondShopView"},
    {WindowID::WindowID_CoinsAnimaView, "WindowID_CoinsAnimaView"},
    {WindowID::WindowID_DiamondAnimaView, "WindowID_DiamondAnimaView"},
    {WindowID::WindowID_RankView, "WindowID_RankView"},
    {WindowID::WindowID_UserProfileView, "WindowID_UserProfileView"},
    {WindowID::WindowID_EnterRankView, "WindowID_EnterRankView"},
    {WindowID::WindowID_StarGuide, "WindowID_StarGuide"},
    {WindowID::WindowID_VipSuccess, "WindowID_VipSuccess"},
    {WindowID::WindowID_SpeedUpView, "WindowID_SpeedUpView"},
    {WindowID::WindowID_LoadingView, "WindowID_LoadingView"},
    {WindowID::WindowID_GuideView, "WindowID_GuideView"},
    {WindowID::WindowID_RankContactUsView, "WindowID_RankContactUsView"},
    {WindowID::WindowID_QuitView, "WindowID_QuitView"},
    {WindowID::WindowID_MailView, "WindowID_MailView"},
    {WindowID::WindowID_RankConfirmView, "WindowID_RankConfirmView"},
    {WindowID::WindowID_RankClaimView, "WindowID_RankClaimView"},
    {WindowID::WindowID_EventMainView, "WindowID_EventMainView"},
    {WindowID::WindowID_EventShopView, "WindowID_EventShopView"},
    {WindowID::WindowID_StarView, "WindowID_StarView"},
    {WindowID::WindowID_UnlockedTipView, "WindowID_UnlockedTipView"},
    {WindowID::WindowID_ActivityView, "WindowID_ActivityView"},
    {WindowID::WindowID_ObtainTipViw, "WindowID_ObtainTipViw"},
    {WindowID::WindowID_CompensationMailView, "WindowID_CompensationMailView"},
    {WindowID::WindowID_MainSettingView, "WindowID_MainSettingView"},
    {WindowID::WindowID_CoinsTopParticleView, "WindowID_CoinsTopParticleView"},
    {WindowID::WindowID_NativeAdsView, "WindowID_NativeAdsView"},
    {WindowID::WindowID_WeakGuideView, "WindowID_WeakGuideView"},
    {WindowID::WindowID_RemoveAdsView, "WindowID_RemoveAdsView"},
    {WindowID::WindowID_LadyUserIAPView, "WindowID_LadyUserIAPView"},
    {WindowID::WindowID_SpinView, "WindowID_SpinView"},
    {WindowID::WindowID_BoosterView, "WindowID_BoosterView"},
    {WindowID::WindowID_QuestView, "WindowID_QuestView"},
    {WindowID::WindowID_BoostsView, "WindowID_BoostsView"},
    {WindowID::WindowID_ClubView, "WindowID_ClubView"},
    {WindowID::WindowID_MemberShipView, "WindowID_MemberShipView"},
    {WindowID::WindowID_ClubInfoView, "WindowID_ClubInfoView"},
    {WindowID::WindowID_LeaveClubView, "WindowID_LeaveClubView"},
    {WindowID::WindowID_NameSettingView, "WindowID_NameSettingView"},
    {WindowID::WindowID_FacebookLogOut, "WindowID_FacebookLogOut"},
    {WindowID::WindowID_CaptainInfoView, "WindowID_CaptainInfoView"},
    {WindowID::WindowID_SuppliesView, "WindowID_SuppliesView"},
    {WindowID::WindowID_MSTaskView, "WindowID_MSTaskView"},
    {WindowID::WindowID_OpenBoxView, "WindowID_OpenBoxView"},
    {WindowID::WindowID_PropCardLevelUpView, "WindowID_PropCardLevelUpView"},
};

}  // namespace

// Never fails: an id without a row comes back as its decimal value, so a log line still tells
// which id was meant.
std::string WindowIDName(WindowID id) {
  for (const auto& [value, name] : kNames) {
    if (value == id) return name;
  }
  // This text does not convert back. WindowIDFromName knows names only, so a template that writes
  // the number in quotes is reported as unknown, while the bare number is accepted.
  return std::to_string(static_cast<int>(id));
}

// The whole text must match, with prefix and case: "WindowID_ToastView" is found, "ToastView" is
// not. The text "WindowID_Invaild" is itself a row and gives a value, so callers must test the
// optional to detect an unknown name rather than compare with that id.
std::optional<WindowID> WindowIDFromName(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (name == text) return value;
  }
  return std::nullopt;
}

}  // namespace Varkel
