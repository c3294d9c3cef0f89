/*
 * Prepares the congratulation window, then fills in the plane when its level arrives by
 * notification. InitWindow looks up the objects, assigns atlases and wires the close button;
 * ShowPlane draws through those references, so it has to come after. The flash, the glow and the
 * bars each run on their own timing: a delayed routine, a step of the opening animation and scale
 * tweens.
 */
#include "progression/ContragulationView.h"

#include <string>

#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WindowTweenAnim.h"

void ContragulationView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  _CoolButton = GetObject("CoolButton");
  if (engine::GameObject* flash = GetObject("FlashParti")) _FlashParti = flash->GetComponent<engine::ParticleSystem>();
  if (engine::GameObject* plane = GetObject("PlaneSprite")) _PlaneSprite = plane->GetComponent<engine::Sprite>();
  if (engine::GameObject* name = GetObject("PlaneNameLabel")) _PlaneNameLabel = name->GetComponent<engine::Label>();
  _PlaneSpeedSprite = GetObject("PlaneSpeedSprite");
  _PlaneEarningsSprite = GetObject("PlaneEarningsSprite");
  _Effect = GetObject("Effect");
  _Mask = GetObject("Mask");
  if (engine::GameObject* levels = GetObject("LevelSprites")) {
    // Passing true includes inactive sprites, so a hidden level sprite has its atlas too if it is
    // shown later.
    for (engine::Sprite* sprite : levels->GetComponentsInChildren<engine::Sprite>(true)) {
      _LevelSpriteList.emplace_back(sprite);
    }
  }

  ResourcePool& resources = ResourcePool::Instance();
  resources.SetAtlas(_LevelSpriteList);
  if (engine::GameObject* background = GetObject("Bg")) {
    if (auto* sprite = background->GetComponent<engine::Sprite>()) resources.SetAtlas(*sprite);
  }
  // Assigned ahead of the notification, since ShowPlane sets just a sprite name and no atlas.
  if (engine::Sprite* plane = _PlaneSprite.Get()) resources.SetAtlas(*plane);

  if (engine::GameObject* cool = _CoolButton.Get()) {
    if (auto* button = cool->GetComponent<engine::Button>()) {
      (void)button->OnClicked().Add([](engine::GameObject&) {
        // The handler captures nothing and closes by window id, so it does not depend on this
        // object's lifetime.
        SoundManager::Instance().PlayButtonClip();
        GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_CongratulationView);
      });
    }
  }
  (void)StartRoutine(FlashLater());
}

engine::Routine ContragulationView::FlashLater() {
  co_await engine::WaitForSeconds{FLASH_DELAY};
  if (engine::ParticleSystem* flash = _FlashParti.Get()) flash->Play();
}

void ContragulationView::ShowOpenWindowAnima() {
  if (IsNeedWindowAnima) {
    // Looked up by name instead of through _Effect, so this method does not rely on InitWindow
    // having run first.
    engine::GameObject* effect = GetObject("Effect");
    if (effect != nullptr) effect->SetActive(false);
    if (auto* anim = gameObject().GetComponent<WindowTweenAnim>()) {
      engine::Ref<engine::GameObject> glow(effect);
      // Steps count from 0, so index 1 is the second one. The callback holds a reference that it
      // tests when it fires, as the glow may be gone by then.
      anim->SetAnimaCallBakcByIndex(EFFECT_TWEEN_INDEX, [glow] {
        if (engine::GameObject* shown = glow.Get()) shown->SetActive(true);
      });
    }
  }
  // Called last, so the glow is hidden and the callback is in place before the base class opens
  // the window.
  WindowBase::ShowOpenWindowAnima();
}

std::vector<std::uint32_t>& ContragulationView::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_CONGRA_PLANE_LEVEL);
  return notifyList;
}

void ContragulationView::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name != NotifyConst::CMD_CONGRA_PLANE_LEVEL) return;
  ShowPlane(notification.Param<std::int32_t>(0));
}

void ContragulationView::ShowPlane(std::int32_t level) {
  // The level and the picture change before the table is consulted; a level without a row
  // therefore leaves the name and bars as they were.
  currentPlaneLevel = level;
  if (engine::Sprite* plane = _PlaneSprite.Get()) plane->SetSpriteName("plane" + std::to_string(level));
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  if (tables == nullptr) return;
  const auto& rows = tables->PlaneInfoList();
  // Levels count from 1 and rows from 0: with 30 rows, level 1 reads row 0, level 30 reads row 29,
  // and level 31 stops here. The lower test is needed for 0, which would pass the size test and
  // then wrap to a huge index.
  if (level < 1 || static_cast<std::size_t>(level) > rows.size()) return;
  const PlaneInfoModel& row = *rows[static_cast<std::size_t>(level) - 1];
  if (engine::Label* name = _PlaneNameLabel.Get()) name->SetText(LanguageStrUtil::PlaneName(row.PlaneName));
  // The table value is the x scale itself, with y kept at 1: a speed of 0.6 ends at 60% of the
  // unscaled width.
  if (engine::GameObject* speed = _PlaneSpeedSprite.Get()) {
    (void)engine::TweenScale::Begin(*speed, BAR_SECONDS, {static_cast<float>(row.PlaneSpeed), 1.0f});
  }
  if (engine::GameObject* earnings = _PlaneEarningsSprite.Get()) {
    (void)engine::TweenScale::Begin(*earnings, BAR_SECONDS, {static_cast<float>(row.PlaneEarnings), 1.0f});
  }
}
