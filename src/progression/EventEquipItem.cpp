/*
 * Shows the owned track equipment and plane card on two buttons that open the shop's equipment
 * tab. A purchase redraws the pictures at once but only marks its effect as ready; the closing of
 * the shop then plays the marked effects and sets a time for a light sweep, which Update starts
 * when that time comes. The pictures come from EquipmentManager's owned rows, so the manager must
 * have swapped its row before CMD_BUY_EQUIPMENT arrives.
 */
#include "progression/EventEquipItem.h"

#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/EquipmentManager.h"
#include "progression/ShopWindowContextData.h"
#include "ui/EffectFlowLight.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

constexpr const char* TRACK_SPR_NAME = "track_";
constexpr const char* CARD_SPR_NAME = "card_";
// Where the war board's frame leaves room for the card's text.
constexpr engine::Vec2 WAR_DES_LABEL_POSITION{2.1f, 13.0f};

void PlayEffect(const engine::Ref<engine::GameObject>& effect) {
  engine::GameObject* object = effect.Get();
  if (object == nullptr) return;
  object->SetActive(true);
  if (auto* particles = object->GetComponent<engine::ParticleSystem>()) particles->Play();
}

// The offset goes back to zero first, so a repeated sweep starts from the beginning and not from
// where the last one stopped.
void SweepLight(const engine::Ref<engine::Sprite>& sprite) {
  engine::Sprite* picture = sprite.Get();
  if (picture == nullptr) return;
  if (auto* light = picture->gameObject().GetComponent<EffectFlowLight>()) {
    light->mUvAdd = 0.0f;
    light->mIsPlaying = true;
  }
}

}  // namespace

void EventEquipItem::OnItemStart() {
  engine::Transform& root = transform();
  _Btn_1 = widgets::Object(root, "_Btn_1");
  _Btn_2 = widgets::Object(root, "_Btn_2");
  _PlusTrack = widgets::Object(root, "_PlusTrack");
  _PlusCard = widgets::Object(root, "_PlusCard");
  _TrackSpr = widgets::Part<engine::Sprite>(root, "_TrackSpr");
  _CutOffSpr = widgets::Part<engine::Sprite>(root, "_CutOffSpr");
  _Btn_1_Effect = widgets::Object(root, "_Btn_1_Effect");
  _Btn_2_Effect = widgets::Object(root, "_Btn_2_Effect");
  _DesLabel = widgets::Part<engine::Label>(root, "_DesLabel");
  widgets::OnTap(_Btn_1, *this, &EventEquipItem::OnClickEquip);
  widgets::OnTap(_Btn_2, *this, &EventEquipItem::OnClickEquip);
  for (const char* name : {"_Btn_1", "_Btn_2", "_PlusTrack", "_PlusCard"}) widgets::SceneAtlas(root, name);
  // Equipment owned from earlier sessions sends no notification, so the first drawing happens
  // here.
  UpdateView();
}

std::vector<std::uint32_t>& EventEquipItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_BUY_EQUIPMENT);
  notifyList.push_back(NotifyConst::CMD_CLOSE_SHOP_VIEW);
  return notifyList;
}

void EventEquipItem::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_BUY_EQUIPMENT) {
    if (notification.param.empty()) return;
    // The pointer form of any_cast gives null for a parameter of another type, where the value
    // form would throw.
    const auto* row = std::any_cast<EquipmentManager::Row>(&notification.param.front());
    if (row == nullptr || *row == nullptr) return;
    if ((*row)->EquipType == EquipmentManager::EQUIP_TYPE_TRACK) {
      // The flag is held until CMD_CLOSE_SHOP_VIEW, so several track levels bought in one visit to
      // the shop play a single effect.
      isReadyToPlay_Btn1_Effect = true;
    } else {
      ShowCardValue(**row);
      isReadyToPlay_Btn2_Effect = true;
    }
    UpdateView();
  } else if (notification.name == NotifyConst::CMD_CLOSE_SHOP_VIEW) {
    PlayBoughtEffects();
  }
}

void EventEquipItem::OnClickEquip() {
  SoundManager::Instance().PlayButtonClip();
  GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_PlaneShopView,
                            std::make_shared<ShopWindowContextData>(CurrentChoosenBar::Equipment));
}

void EventEquipItem::UpdateView() {
  EquipmentManager* equipment = InstanceManager::Instance().EquipmentManager();
  // A board without an equipment manager is drawn like one where nothing is owned: empty pictures
  // with both plus signs showing.
  const EquipmentManager::Row card = equipment != nullptr ? equipment->CurOwnedCardModel() : nullptr;
  const EquipmentManager::Row track = equipment != nullptr ? equipment->CurOwnedTrackModel() : nullptr;
  if (card != nullptr) {
    ShowCardValue(*card);
    if (engine::Sprite* picture = _CutOffSpr.Get()) picture->SetSpriteName(CARD_SPR_NAME + std::to_string(card->EquipLevel));
  } else if (engine::Sprite* picture = _CutOffSpr.Get()) {
    picture->SetSpriteName("");
  }
  widgets::Show(_PlusCard, card == nullptr);
  if (engine::Sprite* picture = _TrackSpr.Get()) {
    picture->SetSpriteName(track != nullptr ? TRACK_SPR_NAME + std::to_string(track->EquipLevel) : std::string());
  }
  widgets::Show(_PlusTrack, track == nullptr);
}

void EventEquipItem::ShowCardValue(const EquipmentModel& card) {
  engine::Label* label = _DesLabel.Get();
  if (label == nullptr) return;
  // The label is switched on here because only an owned card has a value to show.
  label->gameObject().SetActive(true);
  // The cut as the table's single-precision value shows it: 0.05 reads "5".
  const float percent = card.EquipValue * 100.0f;
  // Seven digits hide the rounding tail of a float while keeping real fractions: 0.125 reads
  // "12.5%".
  label->SetText(LanguageStrUtil::GetText(engine::Localization::Get(DES_LABEL_KEY),
                                          engine::NumberFormat::General(percent, 7) + "%"));
  if (LevelManager::Instance().IsWarEvent()) label->transform().SetLocalPosition(WAR_DES_LABEL_POSITION);
}

// Clears each flag as its effect starts, so closing the shop again without a new purchase plays
// nothing. The sweep is set DUR_EFFECT_TIME after the effect, on the same clock that Update reads.
void EventEquipItem::PlayBoughtEffects() {
  const double now = engine::Time::ScaledTime();
  if (isReadyToPlay_Btn1_Effect) {
    isReadyToPlay_Btn1_Effect = false;
    PlayEffect(_Btn_1_Effect);
    trackSweepAt = now + DUR_EFFECT_TIME;
  }
  if (isReadyToPlay_Btn2_Effect) {
    isReadyToPlay_Btn2_Effect = false;
    PlayEffect(_Btn_2_Effect);
    cardSweepAt = now + DUR_EFFECT_TIME;
  }
}

// A negative time means that no sweep is waiting. Each time is reset before its sweep starts, so
// the sweep runs once and not on every later frame; track and card keep separate times and can
// both be waiting.
void EventEquipItem::Update() {
  const double now = engine::Time::ScaledTime();
  if (trackSweepAt >= 0.0 && now >= trackSweepAt) {
    trackSweepAt = -1.0;
    SweepLight(_TrackSpr);
  }
  if (cardSweepAt >= 0.0 && now >= cardSweepAt) {
    cardSweepAt = -1.0;
    SweepLight(_CutOffSpr);
  }
}
