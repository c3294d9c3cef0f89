/*
 * Turns coins into event stars and keeps the count being bought, its price and the stars owned in
 * step. After construction each change of the count ends in UpdateExchangePrice, which multiplies
 * the discounted unit price by the count and announces the result, so the stored price is derived
 * from the count. ExchangeStar spends that stored price and count, then puts the count back to 1.
 * Each later change of the stars owned is followed by SaveStars. The coins belong to the board's
 * MoneyManager, which is looked up on each use.
 */
#include "progression/ExchangeStarManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "board/MoneyManager.h"
#include "board/UserDataManager.h"
#include "engine/json/JsonText.h"
#include "foundation/save/CommonDataManager.h"
#include "foundation/save/NativeDataManager.h"
#include "foundation/save/SaveDamage.h"
#include "foundation/scene/InstanceManager.h"
#include "online/EventLogger.h"
#include "online/QoBehaviorEventHelper.h"
#include "progression/BoosterController.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"

namespace {

constexpr const char* kStarsKey = "user_owned_event_star_num";

// Saved text that yields no amount gives a default BigNumber, so the constructor still ends with a
// usable star count.
BigNumber ReadStars(const std::string& text) {
  return SaveDamage::ReadJson(kStarsKey, text, BigNumber::FromSavedAmount).value_or(BigNumber());
}

// 10^n as the count steps compute it, in single precision.
double PowerOfTen(std::int32_t n) { return static_cast<double>(std::pow(10.0f, static_cast<float>(n))); }

}  // namespace

// The count and the undiscounted price are set before UpdateBoosterDiscount runs, because an owned
// booster makes it multiply the unit price by the count at once.
ExchangeStarManager::ExchangeStarManager() {
  oneBigNumber.SetNumber(1.0);
  boosterDiscount = 1.0f;
  currentExchangePrice.SetNumber(static_cast<double>(UNIT_PRICE));
  exchangeNumber.SetNumber(static_cast<double>(ONE_NUMBER));
  UpdateBoosterDiscount();
  ownedEventStarNum = ReadStars(NativeDataManager::Instance().UserOwnedEventStar());
}

// Throws instead of returning null, so a method that reads or spends coins can be called only
// while the board's coins are loaded.
MoneyManager& ExchangeStarManager::Money() {
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  if (money == nullptr) throw std::logic_error("No board's coins are loaded for the star exchange");
  return *money;
}

void ExchangeStarManager::Send(std::uint32_t id) { Varkel::NotificationController::Instance().SendNotification(id); }

void ExchangeStarManager::UpdateBoosterDiscount() {
  // The save holds the level that can be bought next, so the owned booster is one level below it.
  // BoosterId 0 stands for no booster, and then neither the discount nor the price is touched.
  const auto owned = BoosterController::GetBooster(BoosterController::BOOSTER_TYPE_EEXCHANGE,
                                                   NativeDataManager::Instance().CurCanBuyExchangeBoosterLevel() - 1);
  if (owned->BoosterId == 0) return;
  boosterDiscount = static_cast<float>(1.0 - owned->BoosterValue);
  UpdateExchangePrice();
}

// A booster value of 0.1 leaves a discount factor of 0.9 and a unit price of 9000. The product is
// taken in float and only then widened, so ExchangeRate, the price and the coin checks all work
// from the same rounded number.
double ExchangeStarManager::UnitPrice() const {
  const float unit = boosterDiscount * static_cast<float>(UNIT_PRICE);
  return static_cast<double>(unit);
}

BigNumber ExchangeStarManager::ExchangeRate() const { return BigNumber().SetNumber(UnitPrice()); }

void ExchangeStarManager::UpdateExchangePrice() {
  currentExchangePrice.SetNumber(UnitPrice());
  currentExchangePrice.Times(exchangeNumber);
  Send(NotifyConst::CMD_STAR_CHANGED);
}

void ExchangeStarManager::SaveStars() {
  NativeDataManager::Instance().SetUserOwnedEventStar(engine::JsonText::Write(ownedEventStarNum.ToJson()));
}

// Payment, star count and tracking must all come before ResetToOneNumber, which overwrites both
// the price and the count they read. The stars are saved before the money notification, so
// listeners see the finished exchange.
void ExchangeStarManager::ExchangeStar() {
  CommonDataManager& common = CommonDataManager::Instance();
  if (common.IsFirstExchangeBadge()) {
    common.SetIsFirstExchangeBadge(false);
    const UserDataManager* planes = InstanceManager::Instance().UserDataManager();
    EventLogger::LogEventByScene("first_exbadge_level", "action", std::to_string(planes ? planes->MaxPlaneLevel() : 1));
  }
  Money().MinusUserMoney(currentExchangePrice, "", true);
  ownedEventStarNum.Add(exchangeNumber);
  SaveStars();
  QoBehaviorEventHelper::TrackExchangeMedal(exchangeNumber.number, exchangeNumber.units);
  ResetToOneNumber();
  Send(NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED);
}

void ExchangeStarManager::ResetToOneNumber() {
  exchangeNumber.SetNumber(static_cast<double>(ONE_NUMBER));
  UpdateExchangePrice();
}

// Saves before announcing, and leaves the count and price of a pending exchange alone.
void ExchangeStarManager::AddStars(const BigNumber& number) {
  ownedEventStarNum.Add(number);
  SaveStars();
  Send(NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED);
  Send(NotifyConst::CMD_STAR_CHANGED);
}

// The sum is built in a fresh BigNumber, since Add and Times change the number they are called on
// and exchangeNumber must stay as it is. Having exactly enough is refused: at 10000 a star, a
// count of 1 and 20000 coins, one more star would cost 20000 and the answer is false.
bool ExchangeStarManager::IsCouldPlusStar(std::int32_t rate) const {
  BigNumber cost = BigNumber().SetNumber(exchangeNumber).Add(BigNumber().SetNumber(PowerOfTen(rate)));
  cost.Times(BigNumber().SetNumber(UnitPrice()));
  BigNumber coins = BigNumber().SetNumber(Money().CurrentUserMoney());
  return coins.IsBiggerAndNotEquals(cost);
}

void ExchangeStarManager::PlusNumber(std::int32_t plusTimes) {
  if (plusTimes >= TEN_NUMBER) {
    // Integer division makes the step grow once every ten times: 10 to 19 give rate 0 and 1 star,
    // 20 to 29 give rate 1 and 10 stars, 30 to 39 give 100 stars.
    const std::int32_t rate = (plusTimes - TEN_NUMBER) / TEN_NUMBER;
    if (!IsCouldPlusStar(rate)) return;
    exchangeNumber.Add(BigNumber().SetNumber(PowerOfTen(rate)));
  } else if (plusTimes >= 2) {
    if (!IsCouldPlusStar(0)) return;
    exchangeNumber.Add(oneBigNumber);
  } else {
    exchangeNumber.Add(oneBigNumber);
  }
  UpdateExchangePrice();
}

void ExchangeStarManager::MinusNumber(std::int32_t minusTimes) {
  BigNumber two = BigNumber().SetNumber(2.0);
  if (!BigNumber().SetNumber(exchangeNumber).IsBiggerThan(two)) return;
  // Uses the same scale as PlusNumber, so at 30 times the step is 10^2 = 100.
  const double step = minusTimes >= TEN_NUMBER ? PowerOfTen((minusTimes - TEN_NUMBER) / TEN_NUMBER) : 1.0;
  exchangeNumber.Minus(BigNumber().SetNumber(step));
  BigNumber one = BigNumber().SetNumber(oneBigNumber);
  // A large step can pass the minimum: taking 100 from a count of 50 ends here at 1.
  if (!BigNumber().SetNumber(exchangeNumber).IsBiggerThan(one)) exchangeNumber.SetNumber(oneBigNumber);
  UpdateExchangePrice();
}

void ExchangeStarManager::InputSubmitNum(const BigNumber& number) {
  exchangeNumber.SetNumber(number);
  UpdateExchangePrice();
}

// With 25000 coins at 10000 a star the quotient is 2.5 and the count becomes 2. With fewer coins
// than one star costs the count is still 1, so IsMoneyEnough has to be asked before exchanging.
void ExchangeStarManager::ExchangeMaxNum() {
  BigNumber most = BigNumber().SetNumber(Money().CurrentUserMoney());
  most.Times(1.0 / UnitPrice());
  exchangeNumber.SetIntegerNumber(most);
  BigNumber one = BigNumber().SetNumber(oneBigNumber);
  if (!BigNumber().SetNumber(exchangeNumber).IsBiggerThan(one)) exchangeNumber.SetNumber(oneBigNumber);
  UpdateExchangePrice();
}

void ExchangeStarManager::ExchangeMinNum() { ResetToOneNumber(); }

bool ExchangeStarManager::IsMoneyEnough() const {
  BigNumber coins = BigNumber().SetNumber(Money().CurrentUserMoney());
  BigNumber price = BigNumber().SetNumber(currentExchangePrice);
  return coins.IsBiggerThan(price);
}

// Expects the caller to have compared the price with the stars owned.
void ExchangeStarManager::BuyEquip(std::int64_t cost, std::int32_t unit) {
  BigNumber price(static_cast<double>(cost), unit);
  price.FixNumber();
  ownedEventStarNum.Minus(price);
  SaveStars();
}

#ifdef GAME_DEV_TOOLS
// Works out its own price from the unit price and leaves the first-exchange flag and the exchange
// tracking untouched.
void ExchangeStarManager::DebugExchangeStar(std::int32_t number) {
  BigNumber price = BigNumber().SetNumber(UnitPrice());
  price.Times(static_cast<double>(number));
  Money().MinusUserMoney(price, "", true);
  ownedEventStarNum.Add(BigNumber().SetNumber(static_cast<double>(number)));
  SaveStars();
  ResetToOneNumber();
  Send(NotifyConst::CMD_TWOLEVEL_MONEY_CHANGED);
  Send(NotifyConst::CMD_STAR_CHANGED);
}
#endif
