/*
 * Keeps a button's plane level, price and affordability in step with the game data, and buys a
 * plane on a tap. The three update methods form a chain: UpdateLevel calls UpdatePrice, which
 * calls UpdateState. Each notification enters the chain at the step whose input changed, so
 * everything that depends on it is refreshed too. OnItemStart binds the widgets first and then
 * runs the whole chain once.
 */
#include "progression/BuyPlaneBtn.h"

#include <string>

#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "engine/ui/Button.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/TutorialDone.h"
#include "quests/GuideID.h"
#include "quests/GuideManager_S.h"
#include "ui/FunctionColorUtil.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/ToastConst.h"
#include "ui/WidgetParts.h"

// Falls back to level 1 when the tables are absent, the level has no entry, or the entry is zero
// or negative, so callers always get a usable plane level.
int BuyPlaneBtn::QuickBuyLevel(int maxPlaneLevel) {
  CSVModelManager* tables = InstanceManager::Instance().CSVModelManager();
  const std::int32_t* level = tables != nullptr ? tables->QuickBuyPlaneDic().Find(maxPlaneLevel) : nullptr;
  return level != nullptr && *level > 0 ? *level : 1;
}

void BuyPlaneBtn::OnItemStart() {
  engine::Transform& root = transform();
  _BuyPlaneBtn = widgets::Object(root, "_BuyPlaneBtn");
  _PlanePriceLabel = widgets::Part<engine::Label>(root, "_PlanePriceLabel");
  _PlaneSprite = widgets::Part<engine::Sprite>(root, "_PlaneSprite");
  currrentPlanePrice = BigNumber();
  for (const char* name : {"BuyPlaneBtn", "_BuyPlaneBtn", "_IconSprite", "_PlaneSprite"})
    widgets::SceneAtlas(root, name);
  if (engine::Label* price = _PlanePriceLabel.Get()) FunctionColorUtil::SetMainBtnEffectColor(*price);
  if (engine::Sprite* plane = _PlaneSprite.Get(); plane != nullptr && LevelManager::Instance().IsMainScene()) {
    plane->SetSize({MAIN_SCENE_PLANE_SIZE, MAIN_SCENE_PLANE_SIZE});
  }
  widgets::OnTap(_BuyPlaneBtn, *this, &BuyPlaneBtn::OnClickBuyPlane);
  UpdateLevel();
}

// Appends to the list without clearing it, so a second call would enter each command twice.
std::vector<std::uint32_t>& BuyPlaneBtn::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_MONEY_CHANGED);
  notifyList.push_back(NotifyConst::CMD_UNLOCK_NEW_PLANE);
  notifyList.push_back(NotifyConst::CMD_PLANE_PRICE_CHANGED);
  return notifyList;
}

void BuyPlaneBtn::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_UNLOCK_NEW_PLANE:
      UpdateLevel();
      break;
    // The plane level is unchanged here, so the chain starts at the price.
    case NotifyConst::CMD_PLANE_PRICE_CHANGED:
      UpdatePrice();
      break;
    // Coins affect neither level nor price; only the affordability is worked out again.
    case NotifyConst::CMD_MONEY_CHANGED:
      UpdateState();
      break;
    default:
      break;
  }
}

void BuyPlaneBtn::UpdateLevel() {
  // The level on sale comes from the quick-buy table, not straight from the highest level, so the
  // two can differ.
  currentPlaneLevel = QuickBuyLevel(UserDataManager::SceneMaxLevel());
  if (engine::Sprite* plane = _PlaneSprite.Get()) plane->SetSpriteName("plane/plane" + std::to_string(currentPlaneLevel));
  UpdatePrice();
}

void BuyPlaneBtn::UpdatePrice() {
  // Without a data manager the previous price stays, which is the default BigNumber set in
  // OnItemStart if none was ever read.
  if (UserDataManager* planes = InstanceManager::Instance().UserDataManager()) {
    currrentPlanePrice = planes->GetPlanePrice(currentPlaneLevel);
  }
  if (engine::Label* price = _PlanePriceLabel.Get()) price->SetText(currrentPlanePrice.ToString());
  UpdateState();
}

void BuyPlaneBtn::UpdateState() {
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  // IsBiggerThan changes its operand, so it compares a copy of the coins.
  BigNumber coins = money != nullptr ? money->CurrentUserMoney() : BigNumber();
  // The price is copied as well, so the comparison cannot alter the stored value that the label
  // and later checks use.
  BigNumber price = currrentPlanePrice;
  // Without a money manager nothing is affordable, whatever the price.
  affordable = money != nullptr && coins.IsBiggerThan(price);
  if (engine::GameObject* button = _BuyPlaneBtn.Get()) {
    if (auto* press = button->GetComponent<engine::Button>()) press->SetPressScaleEnabled(affordable);
    // The dimming goes on the sprite of the button's parent, while the press effect belongs to the
    // button itself. Moving the button in the hierarchy would therefore change what dims.
    if (engine::Transform* parent = button->transform().Parent()) {
      if (auto* sprite = parent->gameObject().GetComponent<engine::Sprite>()) {
        sprite->SetAlpha(affordable ? 1.0f : DIMMED_ALPHA);
      }
    }
  }
}

void BuyPlaneBtn::OnClickBuyPlane() {
  GuideManager_S& guide = GuideManager_S::Instance();
  // A true result means the guide has taken the tap, so neither the space check nor the purchase
  // runs.
  if (guide.CheckGuideLogic(engine::Ref<engine::Object>(this), SourceOperate::BuyPlane, {})) return;
  PositionManager* positions = InstanceManager::Instance().PositionManager();
  UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  if (positions == nullptr || planes == nullptr) return;
  // Space is checked before coins: a player short of both sees the message about space.
  if (!positions->HasEmptyPos()) {
    widgets::Toast(ToastConst::NO_MORE_SPACE);
    return;
  }
  // Works out affordability again at the moment of the tap, so the decision uses the current coins
  // rather than those of the last notification.
  UpdateState();
  if (affordable) {
    SoundManager::Instance().PlayBuyPlaneClip();
    planes->BuyPlane(currentPlaneLevel, false, false);
    QoBehaviorEventHelper::TrackBuyPlaneFromMain(currentPlaneLevel);
    QoBehaviorEventHelper::TrackFirstOperation("firsttime_buy_plane_quick", currentPlaneLevel);
    return;
  }
  // Reached only when coins are short. Each condition must hold, though either of the two earlier
  // guides is enough; at a highest level of 9, for instance, the tap does nothing more.
  if (UserDataManager::SceneMaxLevel() >= SHOP_INTRO_LEVEL && LevelManager::Instance().IsMainScene() &&
      !TutorialDone() &&
      (guide.CheckGuideHadShow(static_cast<int>(_GuideID::EquipFinishIntro_1)) ||
       guide.CheckGuideHadShow(static_cast<int>(_GuideID::MedalIntro_2)))) {
    guide.CheckGuideEnter(static_cast<int>(_GuideID::ShopIntro_1), true);
  }
}
