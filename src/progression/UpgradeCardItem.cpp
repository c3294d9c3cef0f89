/*
 * Draws one upgrade card row and handles its info and level-up buttons. UpdateData takes a
 * snapshot from PropManager (cards held, the models of this level and the next, the state flags)
 * and binds the button; UpdateView paints from that snapshot, so it has to run second. The pair
 * runs when the item starts and again when it is enabled later. LevelUpCard asks PropManager
 * afresh before it acts. Widgets are looked up by name under the row's transform.
 */
#include "progression/UpgradeCardItem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Props.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "progression/CardLevelUpViewModel.h"
#include "progression/PropManager.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "ui/EffectFlowLight.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"
#include "ui/UILabelColorUtils.h"
#include "ui/WidgetParts.h"

namespace {

void SetText(engine::Transform& root, const char* name, const std::string& text) {
  if (auto* label = widgets::Part<engine::Label>(root, name).Get()) label->SetText(text);
}

void SetSprite(engine::Transform& root, const char* name, const std::string& sprite) {
  if (auto* s = widgets::Part<engine::Sprite>(root, name).Get()) s->SetSpriteName(sprite);
}

void Show(engine::Transform& root, const char* name, bool shown) { widgets::Show(widgets::Object(root, name), shown); }

// The track-profit row names its button for the supplies tutorial.
engine::GameObject* LevelUpButton(engine::Transform& root) {
  engine::GameObject* button = widgets::Find(root, "_LevelUpBtn");
  return button != nullptr ? button : widgets::Find(root, UpgradeCardItem::TRACK_PROFIT_BUTTON);
}

void SetOutline(engine::Transform& root, const char* name, engine::Color colour) {
  if (auto* label = widgets::Part<engine::Label>(root, name).Get()) label->SetEffectColor(colour);
}

}  // namespace

float UpgradeCardItem::SliderWidth(std::int32_t held, std::int32_t nextPrice) {
  // A price of zero or less has nothing to divide by and counts as a full bar. Otherwise 3 cards
  // of 10 fill 0.3 of SLIDER_WIDTH, and 12 of 10 are clamped to the full width. The casts matter,
  // as an integer division would turn 3/10 into 0.
  if (nextPrice <= 0) return SLIDER_WIDTH;
  return std::clamp(static_cast<float>(held) / static_cast<float>(nextPrice) * SLIDER_WIDTH, 0.0f, SLIDER_WIDTH);
}

void UpgradeCardItem::ReadProperties(const engine::Json& props) {
  // The reader works on an int, so the enum passes through a local that starts with the current
  // kind.
  int type = static_cast<int>(propType);
  engine::props::Read(props, "propType", type);
  propType = static_cast<PropType>(type);
}

void UpgradeCardItem::OnItemStart() {
  // From here on OnEnable does its work; before this the row has no picture folder yet.
  started = true;
  engine::Transform& root = transform();
  // The kind's picture folder is the layout's sprite name before its "/".
  if (auto* card = widgets::Part<engine::Sprite>(root, "_PropCardSprite").Get()) {
    const std::string& name = card->SpriteName();
    // A name without "/" is taken whole, because find then returns npos. The folder must be known
    // before the first UpdateView, which builds the picture name from it.
    cardFolder = name.substr(0, name.find('/'));
  }
  widgets::OnTap(widgets::Object(root, "_InfoBtn"), *this, &UpgradeCardItem::OnClickInfo);
  UpdateUpgradeCardItem();
}

void UpgradeCardItem::OnEnable() {
  // An enable that comes before OnItemStart is skipped without loss, since OnItemStart does the
  // first update itself.
  if (!started) return;
  UpdateUpgradeCardItem();
  StartRoutine(RestartFlowLight());
}

std::vector<std::uint32_t>& UpgradeCardItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_ADD_PROP_CARD);
  notifyList.push_back(NotifyConst::CMD_LEVEL_UP_PROP_CARD);
  notifyList.push_back(NotifyConst::CMD_ADD_MEDAL);
  return notifyList;
}

void UpgradeCardItem::UpdateUpgradeCardItem() {
  UpdateData();
  UpdateView();
}

void UpgradeCardItem::UpdateData() {
  PropManager* cards = InstanceManager::Instance().PropManager();
  // Without the manager the previous snapshot stays; if there never was one, UpdateView finds no
  // models and leaves the layout untouched.
  if (cards == nullptr) return;
  const std::int32_t level = cards->GetCardStateByType(propType).PropLevel();
  cardsHeld = cards->GetCardStateByType(propType).PropCount();
  currentCardModel = cards->GetCurrentCardModelByType(propType);
  nextCardModel = cards->GetCardModelByTypeAndLevel(propType, level + 1);
  // Above the top level there is no model. An empty one takes its place, because UpdateView
  // refuses to paint with a null model and the finished row still has to be drawn.
  if (!nextCardModel) nextCardModel = std::make_shared<PropModel>();
  isMaxLevel = cards->IsMaxCardLevel(propType);
  isCanLevelUp = cards->IsCanLevelUpPropCard(propType);
  isCardEnough = cards->IsCardEnough(propType);
  // A refresh of the row also closes its info dialog.
  isShowInfo = false;
  engine::GameObject* button = LevelUpButton(transform());
  if (button == nullptr) return;
  // The binding is chosen anew at each refresh because a level-up can bring the card to its top
  // level, where the button gets an empty action instead of LevelUpCard.
  if (isMaxLevel) {
    widgets::OnTap(button, [] {});
  } else {
    widgets::OnTap(engine::Ref<engine::GameObject>(button), *this, &UpgradeCardItem::LevelUpCard);
  }
}

void UpgradeCardItem::UpdateView() {
  if (!currentCardModel || !nextCardModel) return;
  engine::Transform& root = transform();
  const std::int32_t level = currentCardModel->PropLevel;
  const std::int32_t nextPrice = nextCardModel->PropCardPrice;

  // Left: level, cards against the price, the bar, the picture.
  SetText(root, "_PropCardLevelLabel", std::to_string(level));
  SetText(root, "_PropCardNumberLabel", std::to_string(cardsHeld) + "/" + std::to_string(nextPrice));
  if (auto* slider = widgets::Part<engine::Sprite>(root, "_PropCardNumberSlider").Get()) {
    slider->SetWidth(SliderWidth(cardsHeld, nextPrice));
    slider->SetSpriteName(isCardEnough ? PROP_CARD_NUMBER_SLIDER_GREEN : PROP_CARD_NUMBER_SLIDER_BLUE);
  }
  SetSprite(root, "_PropCardLevelUpArrow", isCardEnough ? LEVEL_UP_ARROW_GREEN : LEVEL_UP_ARROW_BLUE);
  // Folder "x" at level 3 gives the sprite "x/3". With no folder the layout's own picture stays.
  if (!cardFolder.empty()) SetSprite(root, "_PropCardSprite", cardFolder + "/" + std::to_string(level));
  // The bar consists of two objects that take turns: this one when there are enough cards, the
  // growing slider when there are not.
  Show(root, "_PropCardNumberSliderMax", isCardEnough);
  Show(root, "_PropCardNumberSlider", !isCardEnough);
  Show(root, "_PropCardMax", isMaxLevel);
  Show(root, "_PropCardLevelUpArrow", !isMaxLevel);
  Show(root, "_PropCardNumberLabel", !isMaxLevel);
  if (auto* arrow = widgets::Part<engine::Animation>(root, "_ArrowAnimator").Get()) arrow->SetEnabled(isCardEnough);

  // Right top: the info dialog.
  Show(root, "_InfoDialog", isShowInfo);

  // Right middle: levels and values (percent for the income and price
  // cards, hours for the offline card).
  SetText(root, "_LevelNowLabel", "Lv." + std::to_string(level));
  SetText(root, "_LevelTargetLabel", "Lv." + std::to_string(level + 1));
  // Income and price values are stored as fractions, so 0.15 is shown as 15; offline hours are
  // shown as they are, 2 as 2.
  const float scale = propType == PropType::OfflineTimeUp ? 1.0f : 100.0f;
  // Spliced here from the row's own template text: a localiser on the label
  // would write the bare template over the value when the row shows.
  const std::string valueText =
      engine::Localization::Get(propType == PropType::OfflineTimeUp ? VALUE_HOURS_KEY : VALUE_PERCENT_KEY);
  SetText(root, "_ValueNowLabel",
          LanguageStrUtil::GetText(valueText, engine::NumberFormat::General7(currentCardModel->PropValue * scale)));
  SetText(root, "_ValueTargetLabel",
          LanguageStrUtil::GetText(valueText, engine::NumberFormat::General7(nextCardModel->PropValue * scale)));
  // At the top level the target values come from the empty model, so they are hidden together with
  // their arrows.
  for (const char* name : {"_LevelTargetLabel", "_ValueTargetLabel", "_LevelArrow", "_ValueArrow"}) {
    Show(root, name, !isMaxLevel);
  }

  // Right bottom: the button and its medal price.
  SetSprite(root, "_LevelUpBtnSprite",
            isMaxLevel ? LEVEL_UP_BTN_COMPLETE : isCanLevelUp ? LEVEL_UP_BTN_ON : LEVEL_UP_BTN_OFF);
  SetText(root, "_LevelUpNumberLabel", std::to_string(nextCardModel->PropMedalPrice));
  const engine::Color grey = engine::Color::FromBytes(69, 69, 69, 255);
  SetOutline(root, "_UpgradeLabel", isCanLevelUp ? engine::Color::FromBytes(10, 88, 10, 255) : grey);
  SetOutline(root, "_LevelUpNumberLabel", isCanLevelUp ? engine::Color::FromBytes(15, 79, 26, 255) : grey);
  if (auto* colours = widgets::Part<UILabelColorUtils>(root, "_CompleteLabel").Get()) {
    colours->SetStateColor(static_cast<int>(LevelManager::Instance().GetCurrentLevel()));
  }
  Show(root, "_CompleteLabel", isMaxLevel);
  Show(root, "_UpgradeLabel", !isMaxLevel);
  Show(root, "_LevelUpNumberLabel", !isMaxLevel);
  // The top level wins over isCanLevelUp, so a finished card does not look pressable.
  const bool active = !isMaxLevel && isCanLevelUp;
  Show(root, "_LevelUpBtnCoinIcon", active);
  if (engine::GameObject* button = LevelUpButton(root)) {
    // This turns off the press effect but not the tap: below the top level, tapping a greyed
    // button still reaches LevelUpCard, which answers with a toast.
    if (auto* press = button->GetComponent<engine::Button>()) press->SetPressScaleEnabled(active);
  }
  Show(root, "_CoinIconSprite", isCanLevelUp);
  // The grey coin means "not yet affordable", so a finished card does not show it.
  Show(root, "_CoinIconSpriteGray", !isCanLevelUp && !isMaxLevel);
}

engine::Routine UpgradeCardItem::RestartFlowLight() {
  // The effect is looked up once and the Ref is tested again after the wait, because the row's
  // objects may be gone by then.
  auto light = widgets::Part<EffectFlowLight>(transform(), "_PropCardNumberSliderMax");
  if (EffectFlowLight* effect = light.Get()) effect->PauseFlash();
  co_await engine::WaitForSeconds{FLOW_LIGHT_PAUSE};
  if (EffectFlowLight* effect = light.Get()) effect->PlayAgain();
}

void UpgradeCardItem::OnClickInfo() {
  SoundManager::Instance().PlayButtonClip();
  isShowInfo = !isShowInfo;
  // Switches the dialog alone. A full UpdateUpgradeCardItem would set isShowInfo back to false and
  // the dialog would not open.
  Show(transform(), "_InfoDialog", isShowInfo);
}

void UpgradeCardItem::LevelUpCard() {
  SoundManager::Instance().PlayButtonClip();
  PropManager* cards = InstanceManager::Instance().PropManager();
  // Asks the manager again instead of using isCanLevelUp, which holds the state of the last
  // refresh.
  if (cards != nullptr && cards->IsCanLevelUpPropCard(propType)) {
    cards->LevelUpPropCard(propType);
    // With the level-up window already showing, the card still rises but no second window is
    // opened.
    if (!GameUIUtils::IsShowWindow(Varkel::WindowID::WindowID_PropCardLevelUpView)) {
      // Read after the level-up, so it is the new level: going from 3 to 4 gives 4 here, and the
      // window receives 3 and 4.
      const std::int32_t level = cards->GetCardStateByType(propType).PropLevel();
      GameUIUtils::OnShowWindow(Varkel::WindowID::WindowID_PropCardLevelUpView,
                                std::make_shared<CardLevelUpViewModel>(propType, level - 1, level));
    }
  } else {
    widgets::Toast(ToastConst::NOT_ENOUGH_CARD_TO_LEVEL_UP);
  }
  // Stands outside the branches above, so for the track-profit card a tap that ended in the toast
  // also runs this tutorial check.
  if (propType == PropType::TrackProfitUp) {
    GuideManager_S::Instance().CheckGuideStepsEnd(static_cast<int>(_GuideID::SuppliesIntro_1), false, false);
  }
}
