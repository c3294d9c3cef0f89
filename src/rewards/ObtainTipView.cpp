/*
 * Runs the reward-obtained window from opening to payment. InitWindow finds the kind's row and
 * fills the picture and count from it, while ShowOpenWindowAnima pops the parts in one after
 * another and keeps the claim button dead until the last has finished. A click then either claims
 * the reward and closes the window, or, for equipment, steps to the next item and lets the icon
 * fly away after the last one. The claimed and flyingAway flags tie these paths together: they
 * stop repeated clicks, quiet late animation callbacks and tell OnDestroyWindow whether the ledger
 * still has to pay.
 */
#include "rewards/ObtainTipView.h"

#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "foundation/resource/ResourcePool.h"
#include "online/EventLogger.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainKindTable.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/RewardWindowParts.h"
#include "ui/AnimCurveUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"

namespace {

using Varkel::WindowID;

using reward_window::WidgetOf;

void ShowObject(const engine::Ref<engine::GameObject>& object, bool active) {
  reward_window::ShowObject(object.Get(), active);
}

// Covers labels and other components, whose game object has to be reached first; a widget that is
// gone is skipped.
template <typename T>
void ShowObject(const engine::Ref<T>& widget, bool active) {
  if (T* alive = widget.Get()) alive->gameObject().SetActive(active);
}

}  // namespace

// The names must match those in the window's template. ShowOpenWindowAnima may call this as well
// as InitWindow, so it only looks things up and changes nothing on screen.
void ObtainTipView::BindWidgets() {
  _ObtainSprite = WidgetOf<engine::Sprite>(GetObject("ObtainSprite"));
  _ClaimBtn = GetObject("ClaimBtn");
  _MaskPanel = GetObject("MaskPanel");
  _TitleTexture = GetObject("Title");
  _PlaneDiscountLabel = WidgetOf<engine::Label>(GetObject("PlaneDiscountLabel"));
  _EquipLabel = WidgetOf<engine::Label>(GetObject("EquipLabel"));
  _RewardDiamondLabel = WidgetOf<engine::Label>(GetObject("RewardDiamondLabel"));
  _RewardMoneyLabel = WidgetOf<engine::Label>(GetObject("RewardMoneyLabel"));
  _EquipFrame = GetObject("EquipFrame");
  _ClaimBtnAnim = GetObject("ClaimBtnAnim");
  _ObtainSpriteAnim = GetObject("ObtainSpriteAnim");
  _CommonEffect = GetObject("CommonEffect");
  _DiamondEffect = GetObject("DiamondEffect");
}

void ObtainTipView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  BindWidgets();
  ShowObject(_PlaneDiscountLabel, false);
  ShowObject(_RewardDiamondLabel, false);
  ShowObject(_RewardMoneyLabel, false);
  ShowObject(_EquipFrame, false);

  // Gives null when there is no context or it is of another type. The kind is then null too, so
  // the window stays empty and a claim only closes it.
  _obtainModel = std::dynamic_pointer_cast<ObtainModel>(contextData);
  kind = _obtainModel ? ObtainKindTable::Find(_obtainModel->_ObtainStr) : nullptr;
  if (kind != nullptr) {
    shownKind = kind->key;
    if (!Fill()) {
      engine::Log::Error("The reward window got a record of another type for the kind " + shownKind + " (it takes a " +
                         kind->payloadType + "); it shows nothing and its claim only closes");
      // Cleared after the message, which still needs the name. Resetting kind as well keeps
      // ClaimReward from running a claim that would read a record the model doesn't hold.
      shownKind.clear();
      kind = nullptr;
    } else {
      (void)StartRoutine(ShowEffect(_DiamondEffect));
    }
  }

  if (engine::GameObject* claim = _ClaimBtn.Get()) {
    if (auto* button = claim->GetComponent<engine::Button>()) {
      // The handler holds a Ref and looks the window up at each click, so a click that comes after
      // the window is gone does nothing.
      engine::Ref<ObtainTipView> self(this);
      (void)button->OnClicked().Add([self](engine::GameObject&) {
        if (ObtainTipView* view = self.Get()) view->ClaimBtn();
      });
    }
  }
}

// Returns false before anything is drawn or reported if the record doesn't fit its kind. The
// caller must have set both kind and _obtainModel.
bool ObtainTipView::Fill() {
  const ObtainModel& model = *_obtainModel;
  if (!kind->holds(model)) return false;
  if (ShowsEquipment()) {
    // This type must match the one in the equipment row's holds, which has just confirmed it;
    // otherwise Payload would give null here.
    equipModels = *model.Payload<std::vector<std::shared_ptr<const EquipmentModel>>>();
    equipsIndex = 0;
    ShowEquip();
  } else {
    Show(kind->look(model));
  }
  if (kind->fromAchievement != nullptr && kind->fromAchievement(model)) {
    EventLogger::LogEventByScene("show_achievement_page", "action", "show");
  }
  return true;
}

// Applies only what the look sets: an empty atlas keeps the template's picture, and an empty size
// keeps the icon's size.
void ObtainTipView::Show(const ObtainLook& look) {
  if (!look.atlas.empty()) {
    ShowIcon(look.atlas, look.sceneAtlas, look.sprite);
  }
  if (look.size) {
    if (engine::Sprite* icon = _ObtainSprite.Get()) icon->SetSize(*look.size);
  }
  if (look.cardType) cardPropType = *look.cardType;
  switch (look.countLabel) {
    case ObtainCountLabel::Money:
      ShowLabel(_RewardMoneyLabel.Get(), look.count);
      break;
    case ObtainCountLabel::Diamond:
      ShowLabel(_RewardDiamondLabel.Get(), look.count);
      break;
    case ObtainCountLabel::None:
      break;
  }
}

// The string_view makes this a comparison of text, not of pointers.
bool ObtainTipView::ShowsEquipment() const { return kind != nullptr && kind->key == std::string_view(ObtainConst::OBTAIN_EQUIP); }

void ObtainTipView::ShowIcon(const std::string& atlas, bool sceneAtlas, const std::string& sprite) {
  engine::Sprite* icon = _ObtainSprite.Get();
  if (icon == nullptr) return;
  ResourcePool& pool = ResourcePool::Instance();
  // If the atlas doesn't load, the icon keeps its old one, but the sprite name is still changed.
  if (auto loaded = sceneAtlas ? pool.LoadAtlas(atlas) : pool.LoadMainSceneAtlas(atlas)) icon->SetAtlas(loaded);
  icon->SetSpriteName(sprite);
}

void ObtainTipView::ShowLabel(engine::Label* label, const std::string& text) {
  if (label == nullptr) return;
  // InitWindow hid the count labels, so the one in use has to be switched on.
  label->gameObject().SetActive(true);
  label->SetText(text);
}

void ObtainTipView::ShowEquip() {
  // An empty list ends here and leaves the icon untouched.
  if (equipsIndex < 0 || static_cast<std::size_t>(equipsIndex) >= equipModels.size()) return;
  const std::shared_ptr<const EquipmentModel>& item = equipModels[static_cast<std::size_t>(equipsIndex)];
  if (!item) return;
  // Type 2 takes the "card_" sprites, the discount label and the airplane text; other types take
  // "track_" and the airline text.
  const bool planeEquip = item->EquipType == 2;
  ShowIcon(ATLAS_PATH_EQUIP, true, (planeEquip ? "card_" : "track_") + std::to_string(item->EquipLevel));
  if (engine::Sprite* icon = _ObtainSprite.Get()) {
    icon->SetSize({215, 215});
    icon->transform().SetLocalPosition({0.0f, 112.0f});
  }
  ShowObject(_EquipLabel, true);
  ShowObject(_EquipFrame, true);
  isTopLeftCorner = true;
  // The value is a fraction: 0.5 becomes "50%".
  const std::string percent = engine::NumberFormat::General7(item->EquipValue * 100.0f) + "%";
  if (planeEquip) {
    if (engine::Label* discount = _PlaneDiscountLabel.Get()) {
      discount->gameObject().SetActive(true);
      LanguageStrUtil::SetText(*discount, percent);
    }
  } else {
    // The item before this one may have been a plane and left its discount showing.
    ShowObject(_PlaneDiscountLabel, false);
  }
  engine::Label* label = _EquipLabel.Get();
  if (label == nullptr) return;
  // One label serves all the items, so its key has to be chosen again for each.
  if (auto* localize = label->gameObject().GetComponent<UILocalize>()) {
    localize->key = planeEquip ? EQUIP_AIRPLANE_KEY : EQUIP_AIRLINE_KEY;
    localize->OnLocalize();
  }
  LanguageStrUtil::SetText(*label, percent);
}

// Takes the Ref by value because the coroutine outlives the call that starts it. The object is
// looked up only after the delay, when it may be gone.
engine::Routine ObtainTipView::ShowEffect(engine::Ref<engine::GameObject> effect) {
  co_await engine::WaitForSeconds{EFFECT_DELAY};
  ShowObject(effect, true);
}

// True only while the button is visible and its collider is on, which isn't the case during the
// opening animation.
bool ObtainTipView::ClaimAccepted() const {
  engine::GameObject* claim = _ClaimBtn.Get();
  if (claim == nullptr || !claim->ActiveInHierarchy()) return false;
  auto* collider = claim->GetComponent<engine::Collider>();
  return collider != nullptr && collider->Enabled();
}

void ObtainTipView::SetClaimCollider(bool enabled) {
  engine::GameObject* claim = _ClaimBtn.Get();
  if (claim == nullptr) return;
  if (auto* collider = claim->GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

void ObtainTipView::ClaimBtn() {
  // For equipment, claimed is set only together with the flight, so flyingAway alone blocks
  // further clicks there.
  if (flyingAway || (claimed && !ShowsEquipment())) return;
  SoundManager::Instance().PlayButtonClip();
  if (ShowsEquipment()) {
    // With three items the first two clicks show items 1 and 2; the third makes the index 3, which
    // is past the end, and starts the flight. An empty list flies away at the first click.
    ++equipsIndex;
    if (static_cast<std::size_t>(equipsIndex) < equipModels.size()) {
      ShowEquip();
      ShowOpenWindowAnima();
      return;
    }
    claimed = true;
    FlyAwayAndClose();
    return;
  }
  // Set before the reward is handed out, so neither a second click nor OnDestroyWindow can pay it
  // again.
  claimed = true;
  ClaimReward();
  // A quest claim in the medal lesson waits for its reward window to close.
  GuideManager_S::Instance().GuideNext(static_cast<int>(_GuideID::ClickMedalHighBox_1));
  GameUIUtils::OnCloseWindow(WindowID::WindowID_ObtainTipViw);
}

void ObtainTipView::ClaimReward() {
  // Equipment and spin rewards have no claim because their openers granted them. A non-null kind
  // also means that Fill accepted the record, so the model can be used without a check.
  if (kind == nullptr || kind->claim == nullptr) return;
  const ObtainModel& model = *_obtainModel;
  if (kind->fromAchievement != nullptr && kind->fromAchievement(model)) {
    EventLogger::LogEventByScene("show_achievement_page", "action", "click");
  }
  kind->claim(model);
}

void ObtainTipView::FlyAwayAndClose() {
  // Set first, because callbacks of the opening animation may still be due, and they read it
  // before showing the effect or enabling the button.
  flyingAway = true;
  ShowObject(_ClaimBtn, false);
  ShowObject(_CommonEffect, false);
  ShowObject(_DiamondEffect, false);
  ShowObject(_EquipLabel, false);
  if (engine::GameObject* mask = _MaskPanel.Get()) {
    // The opening fade is stopped before the alpha is set to 0 with no duration, so that it
    // doesn't go on driving the mask. The title is treated the same way.
    if (auto* fade = mask->GetComponent<engine::TweenAlpha>()) fade->SetEnabled(false);
    engine::TweenAlpha::Begin(*mask, 0.0f, 0.0f);
  }
  if (engine::GameObject* title = _TitleTexture.Get()) {
    if (auto* fade = title->GetComponent<engine::TweenAlpha>()) fade->SetEnabled(false);
    engine::TweenAlpha::Begin(*title, 0.0f, 0.0f);
  }
  engine::Sprite* icon = _ObtainSprite.Get();
  auto* flight = icon != nullptr ? icon->gameObject().GetComponent<engine::TweenPosition>() : nullptr;
  // Without a flight tween no finish callback would come, so the closing steps run at once and the
  // window doesn't stay open.
  if (flight == nullptr) {
    OnFlyAwayFinished();
    return;
  }
  engine::Ref<ObtainTipView> self(this);
  flight->SetOnFinished([self] {
    if (ObtainTipView* view = self.Get()) view->OnFlyAwayFinished();
  });
  // Starts from where the icon is now, as ShowEquip has moved it to a height of 112. The end point
  // stays as set on the tween.
  flight->SetFrom(icon->transform().LocalPosition());
  flight->ResetToBeginning();
  flight->PlayForward();
}

void ObtainTipView::OnFlyAwayFinished() {
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_SHOW_OBTAIN_END_EFFECT);
  GuideManager_S& guide = GuideManager_S::Instance();
  guide.GuideNext(static_cast<int>(_GuideID::ClickCloseShop_1));
  // A quest claim in the medal lesson holds the tutorial until its reward
  // window closes, whichever of the two reward windows pays it.
  guide.GuideNext(static_cast<int>(_GuideID::ClickMedalHighBox_1));
  GameUIUtils::OnCloseWindow(WindowID::WindowID_ObtainTipViw);
}

// Scales the target in and then runs next. A missing target runs next immediately, so the chain
// still reaches the step that enables the claim button.
void ObtainTipView::PopIn(engine::GameObject* target, std::function<void()> next) {
  if (target == nullptr) {
    if (next) next();
    return;
  }
  auto* tween = target->GetComponent<engine::TweenScale>();
  if (tween == nullptr) tween = target->AddComponent<engine::TweenScale>();
  AnimCurveUtil::Instance().SetBombScaleAnim(*tween, POP_SECONDS, 0.0f);
  // The same tween runs again for each equipment item, so callbacks left from an earlier run must
  // go before the new one is added.
  tween->ClearOnFinished();
  if (next) (void)tween->AddOnFinished(std::move(next), true);
  tween->ResetToBeginning();
  tween->PlayForward();
}

// Plays the mask fade, then the title, the icon and the claim button. ClaimBtn calls it again for
// each further equipment item.
void ObtainTipView::ShowOpenWindowAnima() {
  if (!IsNeedWindowAnima) return;
  // If this runs before InitWindow, nothing is bound yet.
  if (!_ClaimBtn.Get()) BindWidgets();
  engine::GameObject* mask = _MaskPanel.Get();
  engine::GameObject* title = _TitleTexture.Get();
  engine::GameObject* icon = _ObtainSpriteAnim.Get();
  engine::GameObject* claim = _ClaimBtnAnim.Get();
  for (engine::GameObject* group : {title, icon, claim}) {
    if (group != nullptr) group->transform().SetLocalScale({0.0f, 0.0f});
  }
  // Stays off until the button's own pop has ended, so a click can't claim or skip an item that
  // isn't fully shown.
  SetClaimCollider(false);
  ShowObject(_CommonEffect, false);
  ShowObject(_DiamondEffect, false);

  engine::Ref<ObtainTipView> self(this);
  engine::Ref<engine::GameObject> titleRef(title);
  engine::Ref<engine::GameObject> iconRef(icon);
  engine::Ref<engine::GameObject> claimRef(claim);
  // The steps are written last to first because each captures the one that follows it. They hold
  // Refs, so the chain simply stops if the window goes away midway.
  auto claimStep = [self, claimRef] {
    ObtainTipView* view = self.Get();
    if (view == nullptr) return;
    view->PopIn(claimRef.Get(), [self] {
      if (ObtainTipView* shown = self.Get()) {
        if (!shown->flyingAway) shown->SetClaimCollider(true);
      }
    });
  };
  auto iconStep = [self, iconRef, claimStep] {
    ObtainTipView* view = self.Get();
    if (view == nullptr) return;
    view->PopIn(iconRef.Get(), [self, claimStep] {
      if (ObtainTipView* shown = self.Get()) ShowObject(shown->_CommonEffect, !shown->flyingAway);
      claimStep();
    });
  };
  auto titleStep = [self, titleRef, iconStep] {
    if (ObtainTipView* view = self.Get()) view->PopIn(titleRef.Get(), iconStep);
  };
  // With no mask to fade, the chain starts at the title.
  if (mask == nullptr) {
    titleStep();
    return;
  }
  auto* fade = mask->GetComponent<engine::TweenAlpha>();
  if (fade == nullptr) fade = mask->AddComponent<engine::TweenAlpha>();
  AnimCurveUtil::Instance().SetLineAlphaAnim(*fade, MASK_FADE_SECONDS, 0.0f);
  fade->ClearOnFinished();
  (void)fade->AddOnFinished(titleStep, true);
  fade->ResetToBeginning();
  fade->PlayForward();
}

// Pays a reward whose window goes away unclaimed. Once claimed, it has been granted or passed to
// the window that credits it; an id of 0 means there is no record to pay.
void ObtainTipView::OnDestroyWindow() {
  if (claimed || !_obtainModel || _obtainModel->pendingRewardId == 0) return;
  PendingRewardLedger::Instance().PayNow(_obtainModel->pendingRewardId);
}
