/*
 * Turns entrance enum values into the strings the analytics send, by giving each overload its own
 * fixed table and letting Pick index it with the enumerator's number.
 */
#include "progression/EntranceHelper.h"

#include <array>
#include <cstddef>

namespace {

// The tables must follow the numeric order of their enums, so a new enumerator needs its string at
// the same position. A value past the end comes back as its number: 9 against the 8 sub-entrance
// names gives "9". A negative value turns into a huge index and ends the same way.
template <std::size_t N, typename Enum>
std::string Pick(const std::array<const char*, N>& names, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::to_string(static_cast<int>(value));
}

}  // namespace

std::string EntranceHelper::NameOf(::SubEntrance entrance) {
  static constexpr std::array<const char*, 8> names{"unkown", "offline",   "icon",     "add_arpon",
                                                    "launch", "lady_user", "reactive", "first_launch"};
  return Pick(names, entrance);
}

std::string EntranceHelper::NameOf(GemsEntrance entrance) {
  static constexpr std::array<const char*, 11> names{"unkonwn", "icon",  "spin",      "timewarp", "speed",      "ufo",
                                                     "offline", "planeshop", "skip", "freeupgrade", "airdrop"};
  return Pick(names, entrance);
}

std::string EntranceHelper::NameOf(::AirdropEntrance entrance) {
  static constexpr std::array<const char*, 3> names{"unkown", "material", "cards"};
  return Pick(names, entrance);
}

std::string EntranceHelper::NameOf(::OpenAirdropEntrance entrance) {
  static constexpr std::array<const char*, 7> names{"unknown",      "buy_rare_airdrop",     "buy_epic_airdrop", "ad",
                                                    "free_per_12h", "complete_achievement", "complete_dailyquests"};
  return Pick(names, entrance);
}
