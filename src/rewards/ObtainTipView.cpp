#include "rewards/ObtainTipView.h"

#include <utility>

#include "board/RewardBadgeModel.h"
#include "board/RewardMoneyModel.h"
#include "board/RewardPlaneModel.h"
#include "board/RewardStarModel.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Localization.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "progression/DiamondAnimModel.h"
#include "progression/PropManager.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/MSRewardCardObtainModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/OpenBoxCardFolder.h"
#include "rewards/PendingRewardLedger.h"
#include "rewards/RewardDiamondConst.h"
#include "rewards/RewardDiamondModel.h"
#include "rewards/RewardGrant.h"
#include "rewards/RewardWindowParts.h"
#include "rewards/SpinRewardModel.h"
#include "ui/AnimCurveUtil.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"

namespace {

using Varkel::WindowID;

constexpr const char* kObtainClockSource = "Obtain clock";
constexpr const char* kObtainMoneySource = "Obtain money";
constexpr const char* kFromQuest = "quest";

using reward_window::WidgetOf;

void ShowObject(const engine::Ref<engine::GameObject>& object, bool active) {
  reward_window::ShowObject(object.Get(), active);
}

template <typename T>
void ShowObject(const engine::Ref<T>& widget, bool active) {
  if (T* alive = widget.Get()) alive->gameObject().SetActive(active);
}

std::string Shown(BigNumber amount) { return amount.ToString(); }

// Coins read as an amount gained: "+32,112K", never "X32,112K", which reads
// as a multiplier beside the counts of other rewards.
std::string CoinsText(BigNumber amount) { return "+" + amount.ToString(); }

}  // namespace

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

  _obtainModel = std::dynamic_pointer_cast<ObtainModel>(contextData);
  if (_obtainModel && ObtainConst::IsKind(_obtainModel->_ObtainStr)) {
    shownKind = _obtainModel->_ObtainStr;
    if (!Fill()) {
      engine::Log::Error("The reward window got a record of another type for the kind " + shownKind +
                         "; it shows nothing and its claim only closes");
      shownKind.clear();
    } else {
      (void)StartRoutine(ShowEffect(_DiamondEffect));
    }
  }

  if (engine::GameObject* claim = _ClaimBtn.Get()) {
    if (auto* button = claim->GetComponent<engine::Button>()) {
      engine::Ref<ObtainTipView> self(this);
      (void)button->OnClicked().Add([self](engine::GameObject&) {
        if (ObtainTipView* view = self.Get()) view->ClaimBtn();
      });
    }
  }
}

bool ObtainTipView::Fill() {
  const ObtainModel& model = *_obtainModel;
  const std::string& kind = shownKind;
  if (kind == ObtainConst::OBTAIN_EQUIP) {
    const auto* items = model.Payload<std::vector<std::shared_ptr<const EquipmentModel>>>();
    if (items == nullptr) return false;
    equipModels = *items;
    equipsIndex = 0;
    ShowEquip();
  } else if (kind == ObtainConst::OBTAIN_BADGE) {
    const auto* badge = model.Payload<RewardBadgeModel>();
    if (badge == nullptr) return false;
    ShowIcon(ATLAS_PATH_BADGE, true, "badge" + std::to_string(badge->rewardCount), 343, 313);
    if (badge->rewardSource == RewardDiamondConst::REWARD_SOURCE_ACHIEVEMENT) {
      EventLogger::LogEventByScene("show_achievement_page", "action", "show");
    }
  } else if (kind == ObtainConst::OBTAIN_CLOCK) {
    const auto* clock = model.Payload<ClockRewardModel>();
    if (clock == nullptr) return false;
    ShowIcon(ATLAS_PATH_OBTAIN, false, "Clock/" + std::to_string(static_cast<int>(clock->State)), 338, 292);
    ShowLabel(_RewardMoneyLabel.Get(), CoinsText(clock->CurrentAddNumber));
  } else if (kind == ObtainConst::OBTAIN_DIAMOND) {
    const auto* diamond = model.Payload<RewardDiamondModel>();
    if (diamond == nullptr) return false;
    ShowIcon(ATLAS_PATH_OBTAIN, false, "diamond_1", 350, 290);
    ShowLabel(_RewardDiamondLabel.Get(), "X" + std::to_string(diamond->rewardCount));
    if (diamond->rewardSource == RewardDiamondConst::REWARD_SOURCE_ACHIEVEMENT) {
      EventLogger::LogEventByScene("show_achievement_page", "action", "show");
    }
  } else if (kind == ObtainConst::OBTAIN_MONEY) {
    const auto* money = model.Payload<RewardMoneyModel>();
    if (money == nullptr) return false;
    ShowIcon(ATLAS_PATH_FREEBONUS, true, "Coins", 350, 312);
    ShowLabel(_RewardMoneyLabel.Get(), CoinsText(money->rewardCount));
  } else if (kind == ObtainConst::OBTAIN_SPIN) {
    if (model.Payload<SpinRewardModel>() == nullptr) return false;
    ShowSpin();
  } else if (kind == ObtainConst::OBTAIN_STAR) {
    const auto* star = model.Payload<RewardStarModel>();
    if (star == nullptr) return false;
    ShowIcon(ATLAS_PATH_OBTAIN, true, "star_1", 290, 290);
    ShowLabel(_RewardMoneyLabel.Get(), "X" + Shown(star->rewardCount));
  } else if (kind == ObtainConst::OBTAIN_PLANE) {
    if (model.Payload<RewardPlaneModel>() == nullptr) return false;
    ShowIcon(ATLAS_PATH_OBTAIN, true, "Spin/2", 288, 260);
  } else if (kind == ObtainConst::OBTAIN_CARD) {
    if (model.Payload<MSRewardCardObtainModel>() == nullptr) return false;
    ShowCard();
  } else if (kind == ObtainConst::OBTAIN_MEDAL) {
    const auto* medals = model.Payload<std::int32_t>();
    if (medals == nullptr) return false;
    ShowIcon(ATLAS_PATH_OBTAIN, true, "medal", 250, 270);
    ShowLabel(_RewardMoneyLabel.Get(), "+" + std::to_string(*medals));
  }
  return true;
}

void ObtainTipView::ShowIcon(const std::string& atlas, bool sceneAtlas, const std::string& sprite, float width,
                             float height) {
  engine::Sprite* icon = _ObtainSprite.Get();
  if (icon == nullptr) return;
  ResourcePool& pool = ResourcePool::Instance();
  if (auto loaded = sceneAtlas ? pool.LoadAtlas(atlas) : pool.LoadMainSceneAtlas(atlas)) icon->SetAtlas(loaded);
  icon->SetSpriteName(sprite);
  icon->SetSize({width, height});
}

void ObtainTipView::ShowLabel(engine::Label* label, const std::string& text) {
  if (label == nullptr) return;
  label->gameObject().SetActive(true);
  label->SetText(text);
}

void ObtainTipView::ShowEquip() {
  if (equipsIndex < 0 || static_cast<std::size_t>(equipsIndex) >= equipModels.size()) return;
  const std::shared_ptr<const EquipmentModel>& item = equipModels[static_cast<std::size_t>(equipsIndex)];
  if (!item) return;
  const bool planeEquip = item->EquipType == 2;
  ShowIcon(ATLAS_PATH_EQUIP, true, (planeEquip ? "card_" : "track_") + std::to_string(item->EquipLevel), 215, 215);
  if (engine::Sprite* icon = _ObtainSprite.Get()) icon->transform().SetLocalPosition({0.0f, 112.0f});
  ShowObject(_EquipLabel, true);
  ShowObject(_EquipFrame, true);
  isTopLeftCorner = true;
  const std::string percent = engine::NumberFormat::General7(item->EquipValue * 100.0f) + "%";
  if (planeEquip) {
    if (engine::Label* discount = _PlaneDiscountLabel.Get()) {
      discount->gameObject().SetActive(true);
      LanguageStrUtil::SetText(*discount, percent);
    }
  } else {
    ShowObject(_PlaneDiscountLabel, false);
  }
  engine::Label* label = _EquipLabel.Get();
  if (label == nullptr) return;
  if (auto* localize = label->gameObject().GetComponent<UILocalize>()) {
    localize->key = planeEquip ? EQUIP_AIRPLANE_KEY : EQUIP_AIRLINE_KEY;
    localize->OnLocalize();
  }
  LanguageStrUtil::SetText(*label, percent);
}

void ObtainTipView::ShowSpin() {
  const SpinRewardModel& spin = *_obtainModel->Payload<SpinRewardModel>();
  const std::string sprite = "Spin/" + std::to_string(static_cast<int>(spin.RewardType));
  engine::Label* label = _RewardMoneyLabel.Get();
  switch (spin.RewardType) {
    case SpinRewardType::Profit:
      ShowIcon(ATLAS_PATH_OBTAIN, true, sprite, 292, LevelManager::Instance().IsRevolutionEvent() ? 248 : 238);
      ShowLabel(label, engine::Localization::Get(std::string(REWARD_MONEY_KEY) + "Profit"));
      break;
    case SpinRewardType::SpeedUp:
      ShowIcon(ATLAS_PATH_OBTAIN, true, sprite, 260, 244);
      ShowLabel(label, engine::Localization::Get(std::string(REWARD_MONEY_KEY) + "SpeedUp"));
      break;
    case SpinRewardType::GoldenBox:
      ShowIcon(ATLAS_PATH_OBTAIN, true, sprite, 288, 260);
      ShowLabel(label, "x" + std::to_string(spin.CurrentNumber));
      break;
    default:
      if (engine::Sprite* icon = _ObtainSprite.Get()) {
        if (auto loaded = ResourcePool::Instance().LoadAtlas(ATLAS_PATH_OBTAIN)) icon->SetAtlas(loaded);
        icon->SetSpriteName(sprite);
      }
      break;
  }
}

void ObtainTipView::ShowCard() {
  const MSRewardCardObtainModel& card = *_obtainModel->Payload<MSRewardCardObtainModel>();
  const std::string folder = OpenBoxCardFolder(card.cardType);
  PropManager* props = InstanceManager::Instance().PropManager();
  if (!folder.empty() && props != nullptr) {
    cardPropType = static_cast<PropType>(card.cardType);
    ShowIcon(ATLAS_PATH_OPEN_BOX, true, folder + std::to_string(props->GetCurrentMaxCardLevel(cardPropType)), 218, 285);
  } else if (engine::Sprite* icon = _ObtainSprite.Get()) {
    icon->SetSize({218, 285});
  }
  ShowLabel(_RewardMoneyLabel.Get(), "x" + std::to_string(card.cardNum));
}

engine::Routine ObtainTipView::ShowEffect(engine::Ref<engine::GameObject> effect) {
  co_await engine::WaitForSeconds{EFFECT_DELAY};
  ShowObject(effect, true);
}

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
  if (flyingAway || (claimed && shownKind != ObtainConst::OBTAIN_EQUIP)) return;
  SoundManager::Instance().PlayButtonClip();
  if (shownKind == ObtainConst::OBTAIN_EQUIP) {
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
  claimed = true;
  ClaimReward();
  // A quest claim in the medal lesson waits for its reward window to close.
  GuideManager_S::Instance().GuideNext(static_cast<int>(_GuideID::ClickMedalHighBox_1));
  GameUIUtils::OnCloseWindow(WindowID::WindowID_ObtainTipViw);
}

void ObtainTipView::ClaimReward() {
  if (shownKind.empty()) return;
  const ObtainModel& model = *_obtainModel;
  const std::int64_t recordId = model.pendingRewardId;
  if (shownKind == ObtainConst::OBTAIN_CLOCK || shownKind == ObtainConst::OBTAIN_MONEY) {
    const bool clock = shownKind == ObtainConst::OBTAIN_CLOCK;
    BigNumber coins = clock ? model.Payload<ClockRewardModel>()->CurrentAddNumber
                            : model.Payload<RewardMoneyModel>()->rewardCount;
    auto reward = std::make_shared<RewardMoneyModel>(clock ? kObtainClockSource : kObtainMoneySource, coins);
    reward->pendingRewardId = recordId;
    GameUIUtils::OnShowWindow(WindowID::WindowID_CoinsTopParticleView, reward);
    return;
  }
  if (shownKind == ObtainConst::OBTAIN_DIAMOND) {
    const RewardDiamondModel& diamond = *model.Payload<RewardDiamondModel>();
    if (diamond.rewardSource == RewardDiamondConst::REWARD_SOURCE_ACHIEVEMENT) {
      EventLogger::LogEventByScene("show_achievement_page", "action", "click");
    }
    auto reward = std::make_shared<DiamondAnimModel>(diamond.rewardSource, RewardGrant::DiamondTrackReason(diamond),
                                                     diamond.rewardCount);
    reward->pendingRewardId = recordId;
    GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondAnimaView, reward);
    return;
  }
  GrantNow();
}

void ObtainTipView::GrantNow() {
  const ObtainModel& model = *_obtainModel;
  SaveFlushHold hold;
  if (shownKind == ObtainConst::OBTAIN_BADGE) {
    const RewardBadgeModel& badge = *model.Payload<RewardBadgeModel>();
    if (badge.rewardSource == RewardDiamondConst::REWARD_SOURCE_ACHIEVEMENT) {
      EventLogger::LogEventByScene("show_achievement_page", "action", "click");
    }
    RewardGrant::Badge(badge);
  } else if (shownKind == ObtainConst::OBTAIN_STAR) {
    RewardGrant::Stars(model.Payload<RewardStarModel>()->rewardCount);
  } else if (shownKind == ObtainConst::OBTAIN_PLANE) {
    RewardGrant::WaitingPlane(model.Payload<RewardPlaneModel>()->planeLevel);
  } else if (shownKind == ObtainConst::OBTAIN_CARD) {
    RewardGrant::Cards(cardPropType, model.Payload<MSRewardCardObtainModel>()->cardNum, kFromQuest);
  } else if (shownKind == ObtainConst::OBTAIN_MEDAL) {
    RewardGrant::Medals(*model.Payload<std::int32_t>(), kFromQuest);
  } else {
    return;
  }
  if (model.pendingRewardId != 0) PendingRewardLedger::Instance().Remove(model.pendingRewardId);
}

void ObtainTipView::FlyAwayAndClose() {
  flyingAway = true;
  ShowObject(_ClaimBtn, false);
  ShowObject(_CommonEffect, false);
  ShowObject(_DiamondEffect, false);
  ShowObject(_EquipLabel, false);
  if (engine::GameObject* mask = _MaskPanel.Get()) {
    if (auto* fade = mask->GetComponent<engine::TweenAlpha>()) fade->SetEnabled(false);
    engine::TweenAlpha::Begin(*mask, 0.0f, 0.0f);
  }
  if (engine::GameObject* title = _TitleTexture.Get()) {
    if (auto* fade = title->GetComponent<engine::TweenAlpha>()) fade->SetEnabled(false);
    engine::TweenAlpha::Begin(*title, 0.0f, 0.0f);
  }
  engine::Sprite* icon = _ObtainSprite.Get();
  auto* flight = icon != nullptr ? icon->gameObject().GetComponent<engine::TweenPosition>() : nullptr;
  if (flight == nullptr) {
    OnFlyAwayFinished();
    return;
  }
  engine::Ref<ObtainTipView> self(this);
  flight->SetOnFinished([self] {
    if (ObtainTipView* view = self.Get()) view->OnFlyAwayFinished();
  });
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

void ObtainTipView::PopIn(engine::GameObject* target, std::function<void()> next) {
  if (target == nullptr) {
    if (next) next();
    return;
  }
  auto* tween = target->GetComponent<engine::TweenScale>();
  if (tween == nullptr) tween = target->AddComponent<engine::TweenScale>();
  AnimCurveUtil::Instance().SetBombScaleAnim(*tween, POP_SECONDS, 0.0f);
  tween->ClearOnFinished();
  if (next) (void)tween->AddOnFinished(std::move(next), true);
  tween->ResetToBeginning();
  tween->PlayForward();
}

void ObtainTipView::ShowOpenWindowAnima() {
  if (!IsNeedWindowAnima) return;
  if (!_ClaimBtn.Get()) BindWidgets();
  engine::GameObject* mask = _MaskPanel.Get();
  engine::GameObject* title = _TitleTexture.Get();
  engine::GameObject* icon = _ObtainSpriteAnim.Get();
  engine::GameObject* claim = _ClaimBtnAnim.Get();
  for (engine::GameObject* group : {title, icon, claim}) {
    if (group != nullptr) group->transform().SetLocalScale({0.0f, 0.0f});
  }
  SetClaimCollider(false);
  ShowObject(_CommonEffect, false);
  ShowObject(_DiamondEffect, false);

  engine::Ref<ObtainTipView> self(this);
  engine::Ref<engine::GameObject> titleRef(title);
  engine::Ref<engine::GameObject> iconRef(icon);
  engine::Ref<engine::GameObject> claimRef(claim);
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

void ObtainTipView::OnDestroyWindow() {
  if (claimed || !_obtainModel || _obtainModel->pendingRewardId == 0) return;
  PendingRewardLedger::Instance().PayNow(_obtainModel->pendingRewardId);
}
