/*
 * Fills three sections of widgets from one controller and turns a tap on a section's button into a
 * purchase. InitWindow creates the controller and binds the sections before the first repaint,
 * since UpdateSection uses both. UpdateSection also decides what the button does: it attaches a
 * buy handler when the purchase is possible and clears the handlers when it is not. A tap passes
 * through one of the three buy methods to BuyBooster, which repaints every section. Nothing else
 * here triggers a repaint, so counts stay as they were at opening or at the last purchase.
 */
#include "progression/BoosterView.h"

#include "board/UserDataManager.h"
#include "engine/text/NumberFormat.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideManager_S.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/SoundManager.h"
#include "ui/WidgetParts.h"

namespace {

constexpr int kBoosterIntroGuide = 37;
constexpr const char* kOpenEvent = "open_booster_page";

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The 15-digit limit hides binary rounding: 0.07 * 100 is 7.000000000000001 as a double, yet it
// shows as "7%".
std::string BoosterView::Percent(double value) { return engine::NumberFormat::General15(value * 100.0) + "%"; }

void BoosterView::InitWindow(std::shared_ptr<BaseWindowContextData> /*contextData*/) {
  _Close = widgets::Find(allObjects, "Close");
  widgets::OnTap(_Close.Get(), *this, &BoosterView::CloseWindow);
  // Must come before InitBoosterStatus, because UpdateSection dereferences the controller without
  // a null check.
  boosterController = std::make_shared<BoosterController>();
  offline = Bind("Offline", BoosterController::BOOSTER_TYPE_OFFLINE);
  speed = Bind("Speed", BoosterController::BOOSTER_TYPE_SPEED);
  exchange = Bind("Exchange", BoosterController::BOOSTER_TYPE_EEXCHANGE);
  InitBoosterStatus();
  EventLogger::LogEventByScene(kOpenEvent, "action", "open");
  QoBehaviorEventHelper::TrackOpenViews("open_booster");
  GuideManager_S::Instance().CheckGuideEnter(kBoosterIntroGuide, true);
}

// Builds each widget name from "_", the prefix and a suffix, so "Speed" finds "_SpeedLevel".
// "_SpeedButton" is looked up twice: its Sprite carries the picture and its Button the taps. The
// type is stored so that later calls need only the section.
BoosterView::Section BoosterView::Bind(const std::string& prefix, std::int32_t type) {
  Section section;
  section.type = type;
  section.level = widgets::Part<engine::Label>(allObjects, "_" + prefix + "Level");
  section.currentP = widgets::Part<engine::Label>(allObjects, "_" + prefix + "CurrentP");
  section.toP = widgets::Part<engine::Label>(allObjects, "_" + prefix + "ToP");
  section.costPlane = widgets::Part<engine::Sprite>(allObjects, "_" + prefix + "CostPlane");
  section.cost = widgets::Part<engine::Label>(allObjects, "_" + prefix + "Cost");
  section.button = widgets::Part<engine::Sprite>(allObjects, "_" + prefix + "Button");
  section.particle = widgets::Part<engine::ParticleSystem>(allObjects, "_" + prefix + "P");
  section.buttonScale = widgets::Part<engine::Button>(allObjects, "_" + prefix + "Button");
  section.top = widgets::Find(allObjects, "_" + prefix + "Top");
  section.curBuy = widgets::Find(allObjects, "_" + prefix + "CurBuy");
  section.doLabel = widgets::Part<engine::Label>(allObjects, "_" + prefix + "DoLabel");
  section.msg = widgets::Find(allObjects, "_" + prefix + "Msg");
  section.hideLabel = widgets::Find(allObjects, "_" + prefix + "HideLabel");
  return section;
}

void BoosterView::InitBoosterStatus() {
  UpdateSection(offline);
  UpdateSection(speed);
  UpdateSection(exchange);
}

void BoosterView::SetValueText(const Section& section, engine::Label* label, const std::string& text) const {
  if (label == nullptr) return;
  // The exchange section's labels carry a localised sentence with a '#'.
  if (section.type == BoosterController::BOOSTER_TYPE_EEXCHANGE) {
    LanguageStrUtil::SetText(*label, text);
  } else {
    label->SetText(text);
  }
}

void BoosterView::UpdateSection(Section& section) {
  const BoosterController& boosters = *boosterController;
  const BoosterController::Row& next = boosters.CurCanBuy(section.type);
  // Level 0 marks that nothing is left to buy. The section then shows the highest row's level and
  // value and returns before the cost and button steps, which need a real next row.
  if (next->BoosterLevel == 0) {
    SetActive(section.curBuy, false);
    SetActive(section.top, true);
    const BoosterController::Row top = boosters.GetBoosterMax(section.type);
    if (section.level) section.level->SetText(LEVEL_STR + std::to_string(top->BoosterLevel));
    SetValueText(section, section.currentP.Get(), Percent(top->BoosterValue));
    return;
  }
  SetActive(section.curBuy, true);
  SetActive(section.top, false);
  if (section.level) section.level->SetText(LEVEL_STR + std::to_string(next->BoosterLevel));
  // The value in force belongs to the level below the one on sale: with level 3 on sale, the row
  // of level 2 is read. With level 1 on sale nothing has been bought yet, so the text is a fixed
  // 0% without a lookup.
  const std::string current =
      next->BoosterLevel == 1
          ? std::string("0%")
          : Percent(BoosterController::GetBooster(section.type, next->BoosterLevel - 1)->BoosterValue);
  SetValueText(section, section.currentP.Get(), current);
  SetValueText(section, section.toP.Get(), Percent(next->BoosterValue));

  const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  // A plane counts as discovered once the highest plane level reaches the cost level. With cost
  // level 12 and a highest level of 11, the sprite is "plane12_h" and the hide label appears.
  // Without a data manager the plane counts as undiscovered.
  const bool discovered = planes != nullptr && planes->MaxPlaneLevel() >= next->BoosterCostLevel;
  if (section.costPlane) {
    section.costPlane->SetSpriteName("plane" + std::to_string(next->BoosterCostLevel) + (discovered ? "" : "_h"));
  }
  SetActive(section.hideLabel, !discovered);

  // Asked once per repaint, so the button picture, press effect, tap handler, text effect colour
  // and message all agree.
  const bool canBuy = boosters.CanBuyBooster(section.type);
  if (section.button) section.button->SetSpriteName(canBuy ? "btnGreen2" : "btnGreen");
  if (engine::Button* button = section.buttonScale.Get()) {
    button->SetPressScaleEnabled(canBuy);
    if (canBuy) {
      // The tap handler takes no arguments, so each type needs its own method that supplies its
      // section. Types other than offline and speed fall through to exchange; a fourth type would
      // need its own branch here.
      void (BoosterView::*buy)() = section.type == BoosterController::BOOSTER_TYPE_OFFLINE ? &BoosterView::buyOfflineBooster
                                   : section.type == BoosterController::BOOSTER_TYPE_SPEED ? &BoosterView::buySpeedBooster
                                                                                           : &BoosterView::buyExchangeBooster;
      widgets::OnTap(&button->gameObject(), *this, buy);
    } else {
      // Removes a handler attached by an earlier repaint, for example when the last purchase used
      // up the planes. BuyBooster goes straight to the controller, so this binding is the view's
      // own gate on buying.
      button->OnClicked().Clear();
    }
  }
  if (section.doLabel) section.doLabel->SetEffectColor(canBuy ? canBuyEffectColor : cannotBuyEffectColor);
  SetActive(section.msg, canBuy);
  if (section.cost) {
    // Shows planes owned against planes needed: one owned of two needed gives "1/2".
    const int owned = planes ? planes->GetCurPlaneNumByLevel(next->BoosterCostLevel) : 0;
    section.cost->SetText(std::to_string(owned) + "/" + std::to_string(next->BoosterCostNum));
  }
}

// The purchase comes first, so that the repaint at the end reads the new level and plane counts.
// All three sections are redrawn because they count planes on the same board, and a purchase in
// one can change what the others can afford.
void BoosterView::BuyBooster(Section& section) {
  boosterController->BuyBooster(section.type);
  if (engine::ParticleSystem* particle = section.particle.Get()) {
    particle->gameObject().SetActive(true);
    particle->Play();
  }
  isBuyBooster = true;
  InitBoosterStatus();
}

void BoosterView::CloseWindow() {
  SoundManager::Instance().PlayButtonClip();
  // The close event is logged only for a visit without a purchase; BuyBooster sets the flag that
  // suppresses it.
  if (!isBuyBooster) EventLogger::LogEventByScene(kOpenEvent, "action", "close");
  GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_BoosterView);
}
