/*
 * Turns the text of a template's "source" into a SourceOperate value by searching one table, first
 * by name and then by number.
 */
#include "quests/SourceOperate.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// The array size is fixed, so a new entry must raise the 13 as well. InVaild is left out because
// it is already the answer for no match.
constexpr std::array<std::pair<SourceOperate, std::string_view>, 13> kNames{{
    {SourceOperate::BuyPlane, "BuyPlane"},
    {SourceOperate::DragPlane, "DragPlane"},
    {SourceOperate::OpenBox, "OpenBox"},
    {SourceOperate::RetrunPlane, "RetrunPlane"},
    {SourceOperate::StarShow, "StarShow"},
    {SourceOperate::StarClick, "StarClick"},
    {SourceOperate::SpeedUp, "SpeedUp"},
    {SourceOperate::CostDiamondToSpeedUp, "CostDiamondToSpeedUp"},
    {SourceOperate::StartIntro, "StartIntro"},
    {SourceOperate::EvnetIntro, "EvnetIntro"},
    {SourceOperate::EquipIntro, "EquipIntro"},
    {SourceOperate::EquipFinishIntro, "EquipFinishIntro"},
    {SourceOperate::ClickDialyAirdropBoxBtn, "ClickDialyAirdropBoxBtn"},
}};

}  // namespace

// Names must match exactly, including upper and lower case.
SourceOperate SourceOperateFromName(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name) return value;
  }
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole text must be a number: "3" gives RetrunPlane, while "3x" stops early and is refused.
  // "13" parses but matches no entry, so it gives InVaild.
  if (error == std::errc{} && end == name.data() + name.size()) {
    for (const auto& [value, known] : kNames) {
      if (static_cast<int>(value) == number) return value;
    }
  }
  return SourceOperate::InVaild;
}
