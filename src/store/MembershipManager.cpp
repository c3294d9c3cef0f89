#include "store/MembershipManager.h"

#include "board/GameStateManager.h"
#include "foundation/save/CommonDataManager.h"
#include "store/PurchaseDataManager.h"
#include "store/DailyEnterModel.h"
#include "engine/core/Log.h"
#include "engine/json/JsonText.h"
#include "foundation/TimeUtils.h"

MembershipManager::MembershipManager() : UseNewMembershipRule(CommonDataManager::Instance().UseNewMembershipRule()) {}

void MembershipManager::CheckMembershipVidew() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  const std::string text = saved.DailyEnterModel();
  DailyEnterModel record;
  if (text.empty()) {
    record.DailyEnterTime = std::to_string(now);
  } else {
    // A record that does not read, its time included, counts as a day not
    // seen yet: the daily counters start over rather than the check failing.
    std::int64_t enteredAt = 0;
    try {
      record = DailyEnterModel::FromJson(engine::JsonText::Parse(text));
      enteredAt = record.GetDailyEnterTime();
    } catch (const std::exception& error) {
      engine::Log::Warning(std::string("The daily membership record does not read; it starts over: ") + error.what());
    }
    if (enteredAt == 0 || !Varkel::TimeUtils::isSameDay(enteredAt, now)) {
      saved.ResetDailyPlableCount();
      record.DailyEnterTime = std::to_string(now);
      record.HasShowDailyVIP = false;
    }
  }
  saved.SetDailyEnterModel(engine::JsonText::Write(record.ToJson()));
}

bool MembershipManager::ShowMemberEnterBtn() const {
  if (!GameStateManager::Instance().isSubOpen) return false;
  if (PurchaseDataManager::Instance().IsVip()) return true;
  return CommonDataManager::Instance().MaxPlaneLevelInMainScene() > kEntryPlaneLevel;
}
