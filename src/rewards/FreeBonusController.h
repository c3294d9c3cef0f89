#pragma once

#include <cstdint>
#include <vector>

#include "board/FreeBonusSaveModel.h"

struct FreeBonusModel;

// One offer of the free bonus and its grant, made for a window or a spin win
// and then dropped. A new controller always holds an offer: the profit row,
// or a weighted pick while no gold-box planes wait, and the gold box whenever
// a profit bonus is running (one is never offered twice).
//
// A profit grant from the free-bonus window restarts the running bonus at the
// offer's full time; one from the spin wheel adds the offer's time to what is
// left, at the running rate. A gold box appends four high-level planes to the
// board's saved waiting list.
class FreeBonusController {
 public:
  static constexpr int PROFIT_ID = 0;
  static constexpr int GOLDEN_BOX_ID = 1;
  static constexpr int PRESENT_BOX_NUM = 4;

  FreeBonusController();

  // Picks the offer again.
  void InitFreeBonus();
  // The window's grant; `isRewardFromAd` only chooses the reported method.
  void SaveFreeBonus(bool isRewardFromAd);
  // The spin wheel's grant.
  void SaveSpinFreeBonus(bool isRewardFromAd);
  // Makes `record` the running bonus (saved); a profit record then posts
  // CMD_FREE_BONUS_PROFIT_CHANGE and CMD_PROFIT_MULTIFY_CHANGED.
  static void UpdateBonusStatus(FreeBonusSaveModel record);

  FreeBonusSaveModel& FreeBonusViewModel() { return freeBonusViewModel; }
  const FreeBonusSaveModel& FreeBonusViewModel() const { return freeBonusViewModel; }

  // The row of the board's FreeBonus table; a missing row is a configuration
  // fault (ConfigTableError).
  static const FreeBonusModel& Row(int id);
  // The offer of a row (StartTime 0).
  static FreeBonusSaveModel OfferOf(const FreeBonusModel& row);

 private:
  // Appends four planes, each drawn by weight for the highest plane level,
  // to the saved waiting list and returns the four levels; the caller saves.
  static std::vector<int> GoldBoxPlanes(std::vector<int>& waiting);
  static double AverageLevel(const std::vector<int>& levels);

  FreeBonusSaveModel freeBonusViewModel;
};
