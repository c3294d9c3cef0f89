/*
 * Shows how far the player has come in the badge row, working from one saved number, the highest
 * badge level reached. OnItemStart gathers the row's sprites in child order, and UpdateBadges uses
 * that order to number them, pick their pictures and tap handlers, and write the count.
 */
#include "ui/shell/GloryViewItem.h"

#include <memory>
#include <string>

#include "board/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "foundation/save/CommonDataManager.h"
#include "online/EventLogger.h"
#include "quests/JumpIntent.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/WidgetParts.h"

void GloryViewItem::OnItemStart() {
  const ObjectNameMap objects = GameUIUtils::GetAllObjects(gameObject());
  _CollectLabel = widgets::Part<engine::Label>(objects, "CollectLabel");
  if (engine::GameObject* row = widgets::Find(objects, "Badges")) {
    for (const auto& child : row->Children()) {
      if (auto* badge = child->GetComponent<engine::Sprite>()) _Badges.emplace_back(badge);
    }
  }
  UpdateBadges();
}

// With a saved level of 3 and five sprites, the first three get "badge1" to "badge3", the others
// "badge4_h" and "badge5_h", and the label reads "3/5".
void GloryViewItem::UpdateBadges() {
  const int earnedUpTo = CommonDataManager::Instance().MaxBadgeLevel();
  int collected = 0;
  for (std::size_t i = 0; i < _Badges.size(); ++i) {
    engine::Sprite* badge = _Badges[i].Get();
    // A sprite that is gone keeps its place, so the badges after it keep their numbers.
    if (badge == nullptr) continue;
    const int number = static_cast<int>(i) + 1;
    const bool earned = earnedUpTo >= number;
    badge->SetSpriteName("badge" + std::to_string(number) + (earned ? "" : "_h"));
    if (earned) {
      ++collected;
      // An earned badge gets an empty handler, so tapping it leads nowhere.
      widgets::OnTap(&badge->gameObject(), [] {});
    } else {
      widgets::OnTap(&badge->gameObject(), *this, &GloryViewItem::OnClickBadge);
    }
  }
  if (_CollectLabel) {
    LanguageStrUtil::SetText(*_CollectLabel, std::to_string(collected) + "/" + std::to_string(_Badges.size()));
  }
}

void GloryViewItem::OnClickBadge() {
  if (!GameStateManager::Instance().IsQuestsUnlocked()) return;
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_MainSettingView);
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_QuestView, std::make_shared<UI::View::Activity::JumpIntent>());
  EventLogger::LogEventByScene("click_achievement_from", "action", "setting");
}
