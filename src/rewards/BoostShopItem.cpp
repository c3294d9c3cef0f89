/*
 * Fills one time-warp entry from its table row and carries out its purchase. InitView stores the
 * row, sets the texts and icon and prepares the reward with its coin amount; BuyBoost needs both
 * the row and that reward, so InitView must come first. The purchase hands three callbacks to the
 * currency manager: one opens the reward window, one leads to the diamond shop, and one reports
 * the spend to analytics. The coins themselves are not credited here.
 */
#include "rewards/BoostShopItem.h"

#include <string>

#include "board/CalculateMoneyUtil.h"
#include "board/CurrencyManager.h"
#include "board/MinusDiamondReason.h"
#include "board/UserDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/EntranceHelper.h"
#include "rewards/ClockRewardModel.h"
#include "rewards/ObtainConst.h"
#include "rewards/ObtainModel.h"
#include "ui/GameUIUtils.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"
#include "ui/UILocalize.h"
#include "ui/WidgetParts.h"

namespace {

using Varkel::WindowID;

struct ClockLook {
  float iconWidth;
  ClockRewardState state;
  const char* timeWarpName;
};

// An empty result marks an id without a reward; InitView then hides the entry and returns before
// it prepares one.
std::optional<ClockLook> LookOf(int boostId) {
  switch (boostId) {
    case 1: return ClockLook{160.0f, ClockRewardState::ClockOne, "4h_timewarp"};
    case 2: return ClockLook{166.0f, ClockRewardState::ClockTwo, "1d_timewarp"};
    case 3: return ClockLook{206.0f, ClockRewardState::ClockThree, "2d_timewarp"};
    default: return std::nullopt;
  }
}

// Converts channels of 0 to 255 into the engine's 0 to 1 range at full opacity: 255, 203, 25
// becomes about 1.0, 0.796, 0.098.
engine::Color Bytes(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

}  // namespace

// The cast gives this const method a mutable transform, because the object it hands back is
// mutable too. The result is null when nothing of that name is found, so callers test it before
// use.
engine::GameObject* BoostShopItem::Part(const char* name) const {
  engine::Transform* found = const_cast<BoostShopItem*>(this)->transform().FindDeep(name);
  return found != nullptr ? &found->gameObject() : nullptr;
}

engine::Label* BoostShopItem::LabelOf(const char* name) const {
  engine::GameObject* object = Part(name);
  return object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
}

void BoostShopItem::InitView(const BoostShopModel& model) {
  // The row is stored before its id is checked, so a stored row alone does not mean that the entry
  // can be sold. BuyBoost therefore tests the reward as well.
  boostShopModel = model;
  const std::optional<ClockLook> look = LookOf(model.boost_id);
  if (!look) {
    engine::Log::Error("The time-warp row " + std::to_string(model.boost_id) + " has no reward and is not sold");
    gameObject().SetActive(false);
    return;
  }
  if (engine::GameObject* decorations = Part("ClockList")) {
    engine::Transform& list = decorations->transform();
    // Ids start at 1 and children at 0: id 2 leaves only child 1 of the list visible.
    for (std::size_t index = 0; index < list.ChildCount(); ++index) {
      list.GetChild(index)->gameObject().SetActive(static_cast<int>(index) == model.boost_id - 1);
    }
  }
  // Hours for the smallest warp, whole days for the others.
  const int shown = model.boost_id == 1 ? model.time_hour : model.time_hour / ONE_DAY_HOURS;
  // Both texts receive the same number. The division by 24 is a whole-number one: for ids 2 and 3,
  // 48 hours shows 2, and 30 hours would show 1.
  const std::pair<const char*, const char*> texts[] = {{"_DiscripLabel", BOOST_DISP_LABEL_KEY},
                                                       {"_TimeLabel", BOOST_TIME_LABEL_KEY}};
  for (const auto& [name, key] : texts) {
    engine::GameObject* object = Part(name);
    if (object == nullptr) continue;
    // The key is the prefix followed by the row id, so id 2 ends in "2". It is set before the
    // number is put into the label.
    if (auto* localize = object->GetComponent<UILocalize>()) localize->key = key + std::to_string(model.boost_id);
    if (auto* label = object->GetComponent<engine::Label>()) LanguageStrUtil::SetText(*label, std::to_string(shown));
  }
  // The amount is computed from the full hours, not from the rounded days shown. The reward and
  // the money label both take this one value, so the entry pays what it displays even if the
  // board's earnings change while the shop is open.
  const BigNumber coins = CalculateMoneyUtil::GetBoostMoney(model.time_hour);
  successGetModel = std::make_shared<ClockRewardModel>(look->state, coins);

  if (engine::Label* price = LabelOf("_DiamondLabel")) price->SetText(std::to_string(model.diamond_price));
  if (engine::Label* money = LabelOf("_MoneyLabel")) money->SetText(BigNumber(coins).ToString());
  if (engine::GameObject* icon = Part("_ClockIcon")) {
    if (auto* sprite = icon->GetComponent<engine::Sprite>()) {
      sprite->SetSpriteName("Boost/Clock" + std::to_string(model.boost_id));
      sprite->SetWidth(look->iconWidth);
    }
  }
}

void BoostShopItem::OnItemStart() {
  widgets::SceneAtlas(transform(), "_SprList");
  widgets::OnTap(engine::Ref<engine::GameObject>(Part("_BuyButton")), *this, &BoostShopItem::BuyBoost);
  if (engine::Label* money = LabelOf("_MoneyLabel")) {
    LevelManager& levels = LevelManager::Instance();
    // A board that matches none of these tests keeps the label colour of the template.
    if (levels.IsMainScene()) money->SetColor(Bytes(255, 203, 25));
    if (levels.IsWarEvent()) money->SetColor(Bytes(255, 225, 25));
    if (levels.IsSpaceEvent()) money->SetColor(Bytes(0, 244, 253));
  }
  EventLogger::LogEventByScene("click_skiptime_buff", "action", "times");
}

void BoostShopItem::BuyBoost() {
  // Without a filled entry and a prepared reward the press does nothing, which also lets the
  // callbacks below use both members untested.
  if (!boostShopModel || !successGetModel) return;
  // A local copy, so the analytics after the purchase read no member of this entry, whatever the
  // callbacks have done to it by then.
  const BoostShopModel row = *boostShopModel;
  // The callbacks hold this reference instead of a bare pointer and ask it for the entry when they
  // run, so a call that finds the entry gone is skipped.
  engine::Ref<BoostShopItem> self(this);
  {
    // The spend and the time warp's pending record reach the disk together.
    SaveFlushHold hold;
    CurrencyManager::Instance().MinusUserDiamond(
        "BoostShop", row.diamond_price, MinusDiamondReason::buy_timewarp,
        [self] {
          if (BoostShopItem* item = self.Get()) item->BuyPlaneSuccess();
        },
        [self] {
          if (BoostShopItem* item = self.Get()) item->MinusDiamondFail();
        },
        [self] {
          if (BoostShopItem* item = self.Get()) item->OnDiamondEnough();
        });
  }
  ::UserDataManager* planes = InstanceManager::Instance().UserDataManager();
  // Level 1 stands in when the board has no user data manager.
  const int topLevel = planes != nullptr ? planes->MaxPlaneLevel() : 1;
  EventLogger::LogEventByScene("use_gems_for", "result", "skiptime");
  EventLogger::LogEventByScene("buy_skiptime_buff", "action", std::to_string(row.boost_id));
  // Joins the warp's id and the highest plane level: warp 2 at level 15 logs "2_15".
  EventLogger::LogEventByScene("buy_buff_level", "action", std::to_string(row.boost_id) + "_" + std::to_string(topLevel));
}

void BoostShopItem::OnDiamondEnough() {
  // The row is read without a test because only BuyBoost's callback leads here, after BuyBoost has
  // found a row, and nothing in this class clears it again.
  if (const std::optional<ClockLook> look = LookOf(boostShopModel->boost_id)) {
    QoBehaviorEventHelper::TrackBuyTimeWrap(look->timeWarpName);
  }
}

void BoostShopItem::BuyPlaneSuccess() {
  SoundManager::Instance().PlayBuyPlaneClip();
  // The reward window gets its own copy: the entry pays the same amount at
  // its next purchase.
  auto reward = std::make_shared<ClockRewardModel>(*successGetModel);
  // The window receives the reward inside its context data. It is opened before the two
  // notifications below, so their handlers run with the reward window already requested.
  GameUIUtils::OnShowWindow(WindowID::WindowID_ObtainTipViw, std::make_shared<ObtainModel>(ObtainConst::OBTAIN_CLOCK, reward));
  EventLogger::LogEventByScene("show_skiptime_page", "action", "times");
  Varkel::NotificationController& bus = Varkel::NotificationController::Instance();
  bus.SendNotification(NotifyConst::CMD_MONEY_CHANGED);
  bus.SendNotification(NotifyConst::CMD_GOT_REWARD_FROM_ACTIVITY, {1});
}

void BoostShopItem::MinusDiamondFail() {
  // A diamond shop that is already open is left alone, and the entrance recorded for it is not
  // overwritten.
  if (GameUIUtils::IsShowWindow(WindowID::WindowID_DiamondShopView)) return;
  // Set before the window opens, so code that runs during the opening already sees the time warp
  // as the entrance.
  EntranceHelper::DiamondEntrance = GemsEntrance::timewarp;
  GameUIUtils::OnShowWindow(WindowID::WindowID_DiamondShopView);
}
