/*
 * Fills one limited offer in the shop and counts down its remaining time. OnItemStart loads the
 * rows and sets started; from then on OnEnable reloads them whenever the item is shown again. Both
 * go through InitView, which picks limitedPurchaseItem, the row that the countdown and the buy
 * button work on. Update refreshes the countdown, and the same calculation sends the close
 * notification once the offer is over.
 */
#include "store/SpecialOfferItem.h"

#include <any>
#include <limits>

#include "board/GameStateManager.h"
#include "devtools/DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "foundation/TimeUtils.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/scene/LevelManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "store/DiamondShopController.h"
#include "store/PurchaseDataManager.h"
#include "store/PurchaseLoading.h"
#include "ui/LanguageStrUtil.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/WidgetParts.h"

namespace UI::View::DIamondShopView {
namespace {

using engine::Color;

// Accepts null and may return null, so a layout that lacks an object or its label just skips that
// text or colour.
engine::Label* LabelOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
}

void Outline(engine::GameObject* object, Color colour) {
  if (engine::Label* label = LabelOf(object)) {
    label->SetEffect(engine::LabelEffect::Outline);
    label->SetEffectColor(colour);
  }
}

void Tint(engine::GameObject* object, Color colour) {
  if (engine::Label* label = LabelOf(object)) label->SetColor(colour);
}

}  // namespace

engine::GameObject* SpecialOfferItem::Object(const char* name) { return widgets::Find(transform(), name); }

void SpecialOfferItem::SetLabel(const char* name, const std::string& text) {
  if (engine::Label* label = LabelOf(Object(name))) label->SetText(text);
}

void SpecialOfferItem::OnItemStart() {
  limitedPurchaseItems = PurchaseDataManager::Instance().LimitedPurchaseItems();
  // Has to come before InitView, which already computes the countdown from the two durations set
  // here.
  DebugSetting();
  InitView();
  started = true;
}

void SpecialOfferItem::OnEnable() {
  // Shown again by a refill of the window after it was hidden: the ladder
  // may have moved meanwhile.
  if (!started) return;
  limitedPurchaseItems = PurchaseDataManager::Instance().LimitedPurchaseItems();
  InitView();
}

void SpecialOfferItem::DebugSetting() {
  if (!DebugManager::Instance().IsDebug() || !DebugManager::Instance().IsLimitOfferDebug()) return;
  OFFER_CONTINUOUS_TIME_SEC = DiamondShopController::kDebugShowSeconds;
  OFFER_WAIT_TIME_SEC = DiamondShopController::kDebugWaitSeconds;
}

// The list must not be empty, since the fallback indexes into it; InitView checks this first. The
// call also writes to the save: it marks the limited offer as shown and may store a new id.
std::shared_ptr<LimitedPurchaseItem> SpecialOfferItem::GetCurShowPurchaseItem() {
  NativeDataManager& saved = NativeDataManager::Instance();
  saved.SetIsShowLimitOffer(true);
  const std::string wanted = saved.NextShowLimitedOfferId();
  if (!wanted.empty()) {
    for (const auto& row : limitedPurchaseItems) {
      if (row->product_id == wanted) return row;
    }
  }
  // Reached when no id is saved or the saved one is no longer in the list. Index size / 2 gives
  // the third row of both four and five rows, and saving its id makes the next call return the
  // same row.
  const auto& middle = limitedPurchaseItems[limitedPurchaseItems.size() / 2];
  saved.SetNextShowLimitedOfferId(middle->product_id);
  return middle;
}

void SpecialOfferItem::InitView() {
  if (limitedPurchaseItems.empty()) return;
  limitedPurchaseItem = GetCurShowPurchaseItem();
  const LimitedPurchaseItem& row = *limitedPurchaseItem;
  EventLogger::LogEventByScene("show_limited_pack", "action", row.price);

  if (engine::Label* off = LabelOf(Object("_percentOff"))) LanguageStrUtil::SetText(*off, std::to_string(row.off) + "%");
  if (engine::Label* old = LabelOf(Object("_oldPrice"))) LanguageStrUtil::SetCurrencyText(*old, row.show_price);
  if (engine::Label* price = LabelOf(Object("_newPrice"))) LanguageStrUtil::SetCurrencyText(*price, row.price);
  SetLabel("_rewardCount", "x" + std::to_string(row.diamond));

  if (engine::Label* days = LabelOf(Object("_timeWarp")); days != nullptr && !row.props.empty()) {
    // Integer division shows whole days only: a prop_time of 72 gives 3, and 36 gives 1.
    LanguageStrUtil::SetText(*days, std::to_string(row.props.front().prop_time / 24));
  }
  SetLabel("_FrequencyLabel", "x" + std::to_string(row.props.size()));
  if (engine::GameObject* get = Object("_GetTexture")) {
    if (auto* texture = get->GetComponent<engine::TextureWidget>()) {
      texture->SetTexture(ResourcePool::Instance().LoadTexture(GET_TEXTURE));
    }
  }
  widgets::OnTap(engine::Ref<engine::GameObject>(Object("_buyButton")), *this, &SpecialOfferItem::OnClickBuyBtn);
  widgets::OnTap(engine::Ref<engine::GameObject>(Object("_ItemBtn")), *this, &SpecialOfferItem::OnClickBuyBtn);
  SetLabel("_endsInText", Varkel::TimeUtils::GetTimeHour(static_cast<double>(GetRealInterval())));
  ApplySceneColours();
}

// Outside the two events the labels keep their present colours. The war event is tested first, so
// it wins if both are running.
void SpecialOfferItem::ApplySceneColours() {
  const LevelManager& level = LevelManager::Instance();
  if (level.IsWarEvent()) {
    const Color brown = Color::FromBytes(120, 70, 0);
    Tint(Object("_newPrice"), Color::White());
    Outline(Object("_newPrice"), brown);
    Outline(Object("_FrequencyLabel"), brown);
  } else if (level.IsRevolutionEvent()) {
    const Color violet = Color::FromBytes(70, 62, 205);
    Tint(Object("_newPrice"), Color::White());
    Outline(Object("_newPrice"), violet);
    Tint(Object("_oldPrice"), violet);
    Outline(Object("_FrequencyLabel"), violet);
    Outline(Object("_endsInText"), Color::FromBytes(74, 0, 106));
    Outline(Object("_GetLabel"), violet);
  }
}

// Gives the seconds left in the current showing. When the offer is over it sends the close
// notification and returns 0, so calling it is more than a query.
std::int64_t SpecialOfferItem::GetRealInterval() {
  const std::int64_t now = GameStateManager::Instance().CurrentUTCTimeSeconds();
  std::int64_t left = -1;
  if (limitedPurchaseItem) {
    // The shown row's start: it agrees with the show test's (the first row's)
    // when all rows share one start time.
    if (auto start = DiamondShopController::StartTimeOf(*limitedPurchaseItem)) {
      // Showing and waiting alternate from the start time. With 3600 seconds of showing and 1800
      // of waiting the period is 5400: 6000 seconds after the start the remainder is 600 and 3000
      // are left, while after 5000 seconds the result is -1400, which means waiting. The cast
      // makes the sum 64-bit.
      const std::int64_t period = static_cast<std::int64_t>(OFFER_CONTINUOUS_TIME_SEC) + OFFER_WAIT_TIME_SEC;
      left = OFFER_CONTINUOUS_TIME_SEC - (now - *start) % period;
    }
  }
  // Without a saved purchase time this large value stands for a purchase long ago, so the test
  // below does not block the offer.
  std::int64_t sinceBuy = std::numeric_limits<std::int32_t>::max();
  const std::string bought = NativeDataManager::Instance().LastBuyLimitedOfferTime();
  if (!bought.empty()) sinceBuy = now - engine::NumberParse::Int64(bought).value_or(0);
  // A purchase hides the offer for the length of one showing. Exactly 0 seconds left still counts
  // as open.
  if (left >= 0 && sinceBuy >= OFFER_CONTINUOUS_TIME_SEC) return left;
  Varkel::NotificationController::Instance().SendNotification(NotifyConst::CMD_CLOSE_SPECIAL_OFFER_ITEM,
                                                              std::vector<std::any>{false});
  return 0;
}

void SpecialOfferItem::Update() {
  if (!limitedPurchaseItem) return;
  // Besides the text this repeats the check for the end, which is how an offer on screen gets
  // closed.
  SetLabel("_endsInText", Varkel::TimeUtils::GetTimeHour(static_cast<double>(GetRealInterval())));
}

void SpecialOfferItem::OnClickBuyBtn() {
  if (!limitedPurchaseItem) return;
  // Opened before the purchase is requested, so that even an immediate answer finds the window it
  // has to close.
  PurchaseLoading::Show();
  QoBehaviorEventHelper::TrackBuyLimitedOffler(limitedPurchaseItem->product_id, limitedPurchaseItem->price);
  EventLogger::LogEventByScene("click_limited_pack", "action", limitedPurchaseItem->price);
  PurchaseDataManager::Instance().OnPurchaseClicked(limitedPurchaseItem->product_id);
}

}  // namespace UI::View::DIamondShopView
