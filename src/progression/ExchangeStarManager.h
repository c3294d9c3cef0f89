#pragma once

#include <cstdint>

#include "foundation/BigNumber.h"

class MoneyManager;
class UserDataManager;

// The event stars of one board: a second currency bought with coins at a
// fixed price per star (lowered by the exchange booster) and spent on
// equipment. It keeps the stars owned (saved per board), the count the
// player is about to exchange and its price (neither saved: the count starts
// at 1 with each board and returns to 1 after each exchange). One per board,
// in the board's container, made after the plane inventory; it finds the
// board's coins and planes there when it needs them.
class ExchangeStarManager {
 public:
  static constexpr std::int32_t ONE_NUMBER = 1;
  static constexpr std::int32_t TEN_NUMBER = 10;
  static constexpr std::int32_t UNIT_PRICE = 10000;

  // Reads the exchange booster's discount (announcing the lowered price
  // with CMD_STAR_CHANGED when there is one), then the saved stars.
  ExchangeStarManager();

  // Takes the owned exchange booster's value off the unit price; without an
  // owned exchange booster nothing changes.
  void UpdateBoosterDiscount();
  float BoosterDiscount() const { return boosterDiscount; }
  // A new number holding the unit price.
  BigNumber ExchangeRate() const;
  // Price = unit price x count; announces CMD_STAR_CHANGED.
  void UpdateExchangePrice();

  // Pays the price in coins and adds the count to the stars owned. The
  // caller checks IsMoneyEnough first.
  void ExchangeStar();
  void ResetToOneNumber();
  // Stars from rewards: saved, then CMD_TWOLEVEL_MONEY_CHANGED and CMD_STAR_CHANGED.
  void AddStars(const BigNumber& number);
  // The live stars owned: readers compare or show it and do not change it.
  BigNumber& UserOwnedEventStarNum() { return ownedEventStarNum; }

  // One step of the plus button: times 1 adds a star unchecked; 2 to 9 add
  // one star, and from 10 on 10^((times - 10) / 10) stars, each only while
  // the raised count costs strictly less than the coins owned.
  void PlusNumber(std::int32_t plusTimes);
  // Whether (count + 10^rate) stars cost strictly less than the coins owned.
  bool IsCouldPlusStar(std::int32_t rate) const;
  // One step of the minus button (the mirror of PlusNumber's steps), never
  // below 1; nothing happens below a count of 2.
  void MinusNumber(std::int32_t minusTimes);
  // Takes the count as it is given.
  void InputSubmitNum(const BigNumber& number);
  // As many whole stars as the coins buy, at least 1.
  void ExchangeMaxNum();
  void ExchangeMinNum();
  // Coins owned >= price.
  bool IsMoneyEnough() const;
  BigNumber& CurrentExchangePrice() { return currentExchangePrice; }
  BigNumber& CurrentExchangeNum() { return exchangeNumber; }

  // Pays stars for equipment (EquipPrice at PriceUnit) and saves; the
  // equipment manager announces the purchase.
  void BuyEquip(std::int64_t cost, std::int32_t unit);
#ifdef GAME_DEV_TOOLS
  // Developer shortcut: buys `number` stars at once (developer builds only).
  void DebugExchangeStar(std::int32_t number);
#endif

 private:
  // boosterDiscount x 10000 in single precision, used as a double.
  double UnitPrice() const;
  void SaveStars();
  static MoneyManager& Money();
  static void Send(std::uint32_t id);

  BigNumber ownedEventStarNum;
  BigNumber exchangeNumber;
  BigNumber currentExchangePrice;
  BigNumber oneBigNumber;
  float boosterDiscount = 1.0f;
};
