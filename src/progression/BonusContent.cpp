/*
 * Looks up the badge widgets once at start and redraws all of them on each notification it
 * receives. A redraw reads the multipliers and the membership from their managers and keeps no
 * copy, so it does not matter which notification caused it. The table is laid out last, once it is
 * settled which badges are shown.
 */
#include "progression/BonusContent.h"

#include "board/UserDataManager.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Localization.h"
#include "foundation/scene/InstanceManager.h"
#include "store/PurchaseDataManager.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/WidgetParts.h"

void BonusContent::OnItemStart() {
  engine::Transform& root = transform();
  _ProfitBg = widgets::Object(root, "_ProfitBg");
  _SpeedBg = widgets::Object(root, "_SpeedBg");
  _VipIcon = widgets::Object(root, "_VipIcon");
  _SpeedLabel = widgets::Part<engine::Label>(root, "_SpeedLabel");
  _ProfitLabel = widgets::Part<engine::Label>(root, "_ProfitLabel");
  _UiTable = widgets::Part<engine::Table>(root, "_UiTable");
  for (const char* name : {"_ProfitBg", "_SpeedBg", "_VipIcon"}) widgets::SceneAtlas(root, name);
  // This comes last because it works on the references filled above; the first drawing does not
  // wait for a notification.
  UpdateBadges();
}

std::vector<std::uint32_t>& BonusContent::AddNotify() {
  for (std::uint32_t id : {NotifyConst::CMD_VIP_STATUS_CHANGE, NotifyConst::CMD_PROFIT_MULTIFY_CHANGED,
                           NotifyConst::CMD_SPEED_MULTIFY_CHANGED, NotifyConst::CMD_BUY_EQUIPMENT,
                           NotifyConst::CMD_BUY_BOOSTER, NotifyConst::CMD_LEVEL_UP_PROP_CARD}) {
    notifyList.push_back(id);
  }
  return notifyList;
}

void BonusContent::UpdateBadges() {
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  // Without an inventory both multipliers count as 1, which hides both badges.
  const float speed = planes != nullptr ? planes->PlaneSpeedMultiplier() : 1.0f;
  const float profit = planes != nullptr ? planes->PlaneProfitMultiplier() : 1.0f;
  widgets::Show(_SpeedBg, speed > 1.0f);
  widgets::Show(_ProfitBg, profit > 1.0f);
  // One multiplier above 1 is enough to write both texts: with speed 1.5 and profit 1 the profit
  // label is written too, though its badge stays hidden.
  if (speed > 1.0f || profit > 1.0f) {
    // The texts are spliced here, not by a localiser on the label: a badge
    // shown later would have its localiser write the bare text over them.
    if (engine::Label* label = _SpeedLabel.Get()) {
      label->SetText(LanguageStrUtil::GetText(engine::Localization::Get(SPEED_LABEL_KEY), engine::NumberFormat::Fixed(speed, 2)));
    }
    if (engine::Label* label = _ProfitLabel.Get()) {
      label->SetText(
          LanguageStrUtil::GetText(engine::Localization::Get(PROFIT_LABEL_KEY), engine::NumberFormat::Fixed(profit, 2)));
    }
  }
  widgets::Show(_VipIcon, PurchaseDataManager::Instance().IsVip());
  if (engine::Table* table = _UiTable.Get()) table->Reposition();
}
