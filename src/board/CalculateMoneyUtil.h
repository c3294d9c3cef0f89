#pragma once

#include <cstdint>

#include "foundation/BigNumber.h"

// Where the board's coin income is worked out: the coins of one lap of a
// flying plane, the income per second the HUD shows, the offline earnings,
// and the boosts that pay a number of seconds or hours of income. Stateless:
// every call reads the board on screen afresh (its planes, the ten-plane
// bonus, the free bonus, the speed-up timer, equipment, cards, boosters and
// the membership) and returns a new number, never changing the numbers it is
// given. Factors are single precision where the game's economy has always
// computed them so, which the results depend on to the last digit.
//
// Every operation needs the board's managers: asking before the board is
// built throws std::logic_error.
class CalculateMoneyUtil {
 public:
  // Hours of offline income before the offline card's extra hours.
  static constexpr float DEFAULT_OFFLINE_TIME_HOUR = 2.0f;
  // The HUD factor of the speed-up timer.
  static constexpr int SPEED_UP_VALUE = 2;

  // The coins of a lap worth `money` at the flight factor `pathScale`.
  static BigNumber GetRealProfit(const BigNumber& money, float pathScale);
  // The income factor that makes up for a flight factor's shorter lap (and
  // the speed booster's share of it).
  static float GetProfitPerPath(float pathScale);
  // The income addition of the track equipment and the track-profit card.
  static float GetEquipAddition();
  // The board's income per second as the HUD shows it.
  static BigNumber GetTotalProfitPerSec();
  // The income per second of every owned plane, parked or flying.
  static BigNumber GetBaseProfitPerSec();
  static BigNumber GetOfflineMoney(std::int64_t timeInterval);
  // The seconds of income paid for that many hours away.
  static float QuivalentRevenueSecond(float revenueHour);
  static float NewQuivalentRevenueSecond(float revenueHour);
  static float OldQuivalentRevenueSecond(float revenueHour);
  // The offline cap in seconds.
  static float GetOfflineMaxLimitTime();
  // The income per second a boost pays: the ten best planes (twelve for a
  // member).
  static BigNumber GetBoostProfitPerPec();
  static BigNumber GetBoostMoney(int intervalInHour);
  static BigNumber GetSecondsBoostMoney(int totalSecond);
};
