/*
 * Sets up the older quest window: it binds the close button, fills the background and the two
 * bands, and then decides whether the list should jump to the badge item.
 */
#include "quests/QuestView.h"

#include "engine/ui/TextureWidget.h"
#include "foundation/resource/ResourcePool.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "quests/TaskView.h"
#include "ui/GameUIUtils.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

void QuestView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  widgets::OnTap(GetObject("_CloseBtn"), *this, &QuestView::ClickClose);
  ResourcePool& pool = ResourcePool::Instance();
  if (engine::GameObject* bg = GetObject("_Bg")) {
    if (auto* texture = bg->GetComponent<engine::TextureWidget>()) pool.SetBgTexture(*texture);
  }
  // Both bands use the same texture. A missing band is skipped, and a failed load leaves the
  // texture the widget already has.
  for (const char* band : {"_Bg_Top", "_Bg_Bottom"}) {
    engine::GameObject* object = GetObject(band);
    auto* texture = object != nullptr ? object->GetComponent<engine::TextureWidget>() : nullptr;
    if (texture == nullptr) continue;
    if (auto loaded = pool.LoadTexture(BAND_TEXTURE)) texture->SetTexture(loaded);
  }
  // The lesson is offered first because its result decides the jump: a list that scrolls away
  // would disturb a lesson that has just begun.
  const bool tutorial = GuideManager_S::Instance().CheckGuideEnter(static_cast<int>(_GuideID::TaskIntro_1), true);
  if (contextData && !tutorial) {
    if (UI::View::Task::TaskView* list = List()) list->JumpToBadgeItem = true;
  }
}

// Null when the list object or its TaskView is missing.
UI::View::Task::TaskView* QuestView::List() const {
  engine::GameObject* list = GetObject("_TaskView");
  return list != nullptr ? list->GetComponent<UI::View::Task::TaskView>() : nullptr;
}

void QuestView::ClickClose() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_QuestView);
}
