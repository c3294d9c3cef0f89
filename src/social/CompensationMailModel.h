#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/BigNumber.h"
#include "ui/BaseWindowContextData.h"

// One local compensation mail (the context of WindowID_CompensationMailView):
// 50 diamonds for a holder of the old VIP membership, or coins for the
// stars an earlier version kept, by the star table's row of that count.
class CompensationMailModel : public BaseWindowContextData {
 public:
  enum class CompensationType { Diamond = 0, Coins = 1 };

  static constexpr const char* DiamondStr =
      "Dear Gold Membership user, we have adjusted some Membership functions in the latest version, this is the "
      "compensation for your loss, please accept it and enjoy the game\uFF01";
  static constexpr const char* MoneyStr =
      "Hello, captain! We have optimized the usage of medals in the latest version, and we are sorry for your medals "
      "have to be recycled. This is compensation for your coin loss, hope you can always enjoy the game!";
  static constexpr std::int32_t DIAMOND_NUM = 50;

  // Coins: from the stars kept now (NativeDataManager::UserOwnedStar).
  explicit CompensationMailModel(CompensationType type);

  // The coins of the first star-table row with floor <= stars <= upper;
  // none when no row holds the count.
  static std::optional<BigNumber> CoinsForStars(std::int32_t stars);

  CompensationType Type;
  std::string MailContent;
  std::int32_t DiamondNum = 0;
  BigNumber Coinsnum;
};
