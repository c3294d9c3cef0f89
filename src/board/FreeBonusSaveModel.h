#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The free bonus that is running on the board: since when (UTC seconds), for
// how long (seconds), how much it multiplies plane income, and which kind it
// is (1 profit, 2 gold box). The neutral record (rate 1, type -1) stands for
// "no bonus".
struct FreeBonusSaveModel {
  std::int64_t StartTime = 0;
  std::int32_t Time = 0;
  std::int32_t Rate = 1;
  std::int32_t Type = -1;

  bool IsProfitType() const { return Type == 1; }
  bool IsBoxType() const { return Type == 2; }
  bool IsValid() const { return Type != -1; }
  void ResetFreeBonus() { *this = FreeBonusSaveModel{}; }

  // {"StartTime":…,"Time":…,"Rate":…,"Type":…}
  nlohmann::ordered_json ToJson() const;
  // The saved text's record; none when it does not read as one (`problem`
  // then says why).
  static std::optional<FreeBonusSaveModel> FromText(const std::string& text, std::string* problem = nullptr);

  friend bool operator==(const FreeBonusSaveModel&, const FreeBonusSaveModel&) = default;
};
