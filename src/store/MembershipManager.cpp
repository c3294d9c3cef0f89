#include "store/MembershipManager.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "ads/PlayableAdManager.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/TimeUtils.h"
#include "foundation/VersionUtils.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "progression/EntranceHelper.h"
#include "quests/GuideManager_S.h"
#include "store/PurchaseDataManager.h"
#include "store/VIPLogController.h"
#include "store/VIPLogModel.h"
#include "ui/GameUIUtils.h"

namespace {

// The first-install version is lower than `limit`; a stored version that
// does not read is not (logged).
bool InstalledBefore(const std::string& limit) {
  const std::string installed = CommonDataManager::Instance().VersionCode();
  try {
    return VersionUtils::SpiltVersion(installed) < VersionUtils::SpiltVersion(limit);
  } catch (const std::exception& error) {
    engine::Log::Warning("The first-install version \"" + installed + "\" does not read: " + error.what());
    return false;
  }
}

}  // namespace

MembershipManager::MembershipManager() : UseNewMembershipRule(CommonDataManager::Instance().UseNewMembershipRule()) {}

bool MembershipManager::VipHasInited() const {
  return PurchaseDataManager::Instance().VipPurchaseReady() && GameStateManager::Instance().isSubOpen;
}

void MembershipManager::CheckMembershipVidew() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  const std::string text = saved.DailyEnterModel();
  if (text.empty()) {
    dailyEnterModel = DailyEnterModel{};
    dailyEnterModel.DailyEnterTime = std::to_string(now);
    if (UseNewMembershipRule && VipHasInited() && FirstToOpenMembershipView && !CloseSplashView) {
      // Over the opening tutorial the window would hide the board its hand
      // points at; like the present boxes and the offline earnings, the
      // offer waits for the tutorial's end.
      GuideManager_S::Instance().WhenOpeningTutorialEnds([] { Instance().OpenFirstLaunchOffer(); });
    }
  } else {
    // A record that does not read, its time included, counts as a day not
    // seen yet: the daily counters start over rather than the check failing.
    std::int64_t enteredAt = 0;
    dailyEnterModel = DailyEnterModel{};
    try {
      dailyEnterModel = DailyEnterModel::FromJson(engine::JsonText::Parse(text));
      enteredAt = dailyEnterModel.GetDailyEnterTime();
    } catch (const std::exception& error) {
      engine::Log::Warning(std::string("The daily membership record does not read; it starts over: ") + error.what());
    }
    bool due = false;
    if (enteredAt != 0 && Varkel::TimeUtils::isSameDay(enteredAt, now)) {
      due = VipHasInited() && !dailyEnterModel.HasShowDailyVIP;
    } else {
      // A new day: the shop's playable-ad counts start over.
      PlayableAdManager::Instance().ResetDailyPlayableCount();
      dailyEnterModel.DailyEnterTime = std::to_string(now);
      dailyEnterModel.HasShowDailyVIP = false;
      due = VipHasInited();
    }
    if (due && !PurchaseDataManager::Instance().IsVip() &&
        NativeDataManager::Instance().UserLevel() >= kAutoOfferUserLevel) {
      EntranceHelper::SubEntrance = SubEntrance::launch;
      ShowMembershipView();
    }
  }
  saved.SetDailyEnterModel(engine::JsonText::Write(dailyEnterModel.ToJson()));
}

void MembershipManager::OpenFirstLaunchOffer() {
  EntranceHelper::SubEntrance = SubEntrance::first_launch;
  ShowMembershipView();
  CommonDataManager::Instance().SetDailyEnterModel(engine::JsonText::Write(dailyEnterModel.ToJson()));
}

void MembershipManager::ShowMembershipView() {
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_MemberShipView,
                            std::make_shared<VIPLogModel>(VIPLogController::LOGIN_FROM_LAUNCH));
  dailyEnterModel.HasShowDailyVIP = true;
  dailyEnterModel.DailyEnterTime = std::to_string(GameStateManager::Instance().CurrentUTCTimeSeconds());
}

bool MembershipManager::ShowMemberEnterBtn() const {
  if (!GameStateManager::Instance().isSubOpen) return false;
  CommonDataManager& saved = CommonDataManager::Instance();
  if ((UseNewMembershipRule && saved.HasBoughtSuperVip()) || PurchaseDataManager::Instance().IsVip()) return true;
  return InstalledBefore(MEMBER_ENTER_BTN_AN_VERSION) || saved.MaxPlaneLevelInMainScene() >= LEVEL_SHOW_MEMBERSHIP;
}
