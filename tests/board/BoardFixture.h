#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardNeighbours.h"
#include "board/ExpManager.h"
#include "board/MoneyManager.h"
#include "board/PositionManager.h"
#include "board/UserDataManager.h"
#include "foundation/tables/CSVModelManager.h"
#include "support/SaveStoreFixture.h"
#include "support/SavedPlanes.h"

namespace board_testing {

// Neighbours that write every call into the shared journal, in the order the
// board makes them, beside the bus notifications the fixture records.
class RecordingNeighbours : public BoardNeighbours {
 public:
  explicit RecordingNeighbours(std::vector<std::string>& journal) : journal(journal) {}

  bool isVip = false;
  int additionPlanePlot = 2;
  int additionRunningPlot = 2;
  float cardEquipDiscount = 0.0f;
  float trackEquipMulti = 0.0f;
  float trackProfitCard = 0.0f;
  float planeDiscountCard = 0.0f;
  float offlineTimeCard = 0.0f;
  VIPBonusModel vipBonus;
  bool freeUpgradeDue = false;
  bool videoReady = false;
  std::shared_ptr<BaseWindowContextData> lastWindowContext;
  bool toastShowing = false;
  CardLevelUpHandler cardLevelUp;

  void MSDoDailyMergeTask() override { Note("MSDoDailyMergeTask()"); }
  void MSDoDailyGetNewPlaneTask(int level) override { Note("MSDoDailyGetNewPlaneTask(" + std::to_string(level) + ")"); }
  void MSDoAchieveGetPlaneTask(int level) override { Note("MSDoAchieveGetPlaneTask(" + std::to_string(level) + ")"); }
  void OnMaxPlaneLevelChange(int level) override { Note("OnMaxPlaneLevelChange(" + std::to_string(level) + ")"); }
  void MSDoDailyCostDimaondTask(int diamonds) override {
    Note("MSDoDailyCostDimaondTask(" + std::to_string(diamonds) + ")");
  }
  void TotalEarningsChange() override { Note("TotalEarningsChange()"); }
  void LogEventByScene(const std::string& event, const std::string& name, const std::string& value) override {
    Note("LogEventByScene(" + event + "," + name + "," + value + ")");
  }
  void LogEventTotal(const std::string& event, const std::string& name, const std::string& value) override {
    Note("LogEventTotal(" + event + "," + name + "," + value + ")");
  }
  void StartLevel(const std::string& level) override { Note("StartLevel(" + level + ")"); }
  void TrackLevelEvent(int level) override { Note("TrackLevelEvent(" + std::to_string(level) + ")"); }
  void TrackUnlockNewPlane(int level) override { Note("TrackUnlockNewPlane(" + std::to_string(level) + ")"); }
  void TrackFirstOperation(const std::string& name, int level) override {
    Note("TrackFirstOperation(" + name + "," + std::to_string(level) + ")");
  }
  void TrackMergeTimes(int merges) override { Note("TrackMergeTimes(" + std::to_string(merges) + ")"); }
  void TrackGemsChange(const std::string& event, int count, const std::string& reason) override {
    Note("TrackGemsChange(" + event + "," + std::to_string(count) + "," + reason + ")");
  }
  void TrackLevelUp(int level) override { Note("TrackLevelUp(" + std::to_string(level) + ")"); }
  void TrackSpeedUpGetRewardCoins(int rewardId) override {
    Note("TrackSpeedUpGetRewardCoins(" + std::to_string(rewardId) + ")");
  }

  bool IsVip() const override { return isVip; }
  int AdditionPlanePlot() const override { return additionPlanePlot; }
  int AdditionRunningPlot() const override { return additionRunningPlot; }
  ::VIPBonusModel VipBonusModel() const override { return vipBonus; }
  float CurOwnedCardEquipDiscount() const override { return cardEquipDiscount; }
  float CurOwnedTrackEquipMulti() const override { return trackEquipMulti; }
  float CurrentCardPropValue(PropType propType) const override {
    return propType == PropType::TrackProfitUp   ? trackProfitCard
           : propType == PropType::PlaneDiscount ? planeDiscountCard
           : propType == PropType::OfflineTimeUp ? offlineTimeCard
                                                 : 0.0f;
  }
  void SubscribePropCardLevelUp(CardLevelUpHandler handler) override { cardLevelUp = std::move(handler); }

  // Each upload waits here until the test answers it.
  struct Upload {
    CurrencyModel log;
    std::function<void()> onSuccess;
    std::function<void()> onFail;
  };
  std::vector<Upload> uploads;
  void UploadCurrencyLog(const CurrencyModel& log, std::function<void()> onSuccess,
                         std::function<void()> onFail) override {
    uploads.push_back({log, std::move(onSuccess), std::move(onFail)});
    Note("UploadCurrencyLog(" + std::to_string(log.record_count) + ")");
  }

  bool IsToastShowing() const override { return toastShowing; }
  void CloseToast() override {
    toastShowing = false;
    Note("CloseToast()");
  }
  void ShowToast(const std::string& text) override {
    toastShowing = true;
    Note("ShowToast(" + text + ")");
  }
  void ShowWindow(Varkel::WindowID windowID, std::shared_ptr<BaseWindowContextData> contextData) override {
    lastWindowContext = std::move(contextData);
    Note("ShowWindow(" + std::to_string(static_cast<int>(windowID)) + ")");
  }

  bool ShouldShowFreeUpgrade(int level) const override {
    Note("ShouldShowFreeUpgrade(" + std::to_string(level) + ")");
    return freeUpgradeDue;
  }
  void UpdateFreeUpgradeShowTime() override { Note("UpdateFreeUpgradeShowTime()"); }
  bool CanShowVideoAd(AdPlaceName place) const override {
    Note("CanShowVideoAd(" + std::to_string(static_cast<int>(place)) + ")");
    return videoReady;
  }

 private:
  void Note(std::string entry) const { journal.push_back(std::move(entry)); }

  std::vector<std::string>& journal;
};

// One row of the plane-level table.
struct PlaneRow {
  int level;
  int mergeExp;
  double price;
  double coefficient;
  int canBuyLevel;
  double profitPerSec = 2.0;
};

// One row of the user-level table.
struct UserLevelRow {
  int level;
  std::int64_t levelUpExp;
  int cells;
  int trackSlots;
};

// A headless game with a save store, the board's tables written to its
// assets, recording neighbours, and the board's managers built on demand in
// the container's order. Bus notifications of the board's ids go into the
// same journal as the neighbours' calls.
class BoardFixture : public testing_support::SaveStoreFixture {
 protected:
  BoardFixture();
  ~BoardFixture() override;

  // Replace the tables before the board is built (the defaults: eight plane
  // levels, level n priced 1000 * n, merge experience 10 * n, each level
  // buyable up to level - 2; four user levels with 12 cells and 10 slots).
  void WritePlaneLevels(const std::vector<PlaneRow>& rows);
  void WriteUserLevels(const std::vector<UserLevelRow>& rows);
  // Any table of the main board: its header, the type line, then the lines.
  static void WriteTable(const std::string& name, const std::string& header, const std::vector<std::string>& lines);
  // The main board's card table (the medal-system folder): lines of
  // "ID,card_type,card_name,card_value,card_level,levelup_cost_card,levelup_cost_medal".
  static void WriteCardTable(const std::vector<std::string>& lines);
  // A number as a table cell: no trailing zeros.
  static std::string Number(double value);

  CSVModelManager& Tables();
  MoneyManager& Money();
  PositionManager& Positions();
  ExpManager& Exp();
  UserDataManager& Inventory();
  // Builds the whole board now (as a new process would after a restart).
  void BuildBoard();
  // Drops the board's managers, so the next access reads the saves again.
  void ForgetBoard();

  // Saves planes as the given JSON text of "user_owned_plane_dic".
  void SavePlanesText(const std::string& json);
  // {level, cell, flying} triples saved in that order.
  using SavedPlane = testing_support::SavedPlane;
  void SavePlanes(const std::vector<SavedPlane>& planes);

  // The planes of the inventory as "level@cell" (with "*" when flying), in
  // dictionary order.
  std::vector<std::string> PlaneList();
  // The journal entries that begin with `prefix`.
  std::vector<std::string> Entries(const std::string& prefix) const;
  void ClearJournal() { journal.clear(); }

  std::vector<std::string> journal;
  std::shared_ptr<RecordingNeighbours> neighbours;

 private:
  void RecordBus();

  std::unique_ptr<CSVModelManager> tables;
  std::unique_ptr<MoneyManager> money;
  std::unique_ptr<PositionManager> positions;
  std::unique_ptr<ExpManager> exp;
  std::unique_ptr<UserDataManager> inventory;
};

// "L5@3" (with "*" when flying) for a plane record.
std::string Describe(const UserOwnedPlane& plane);

}  // namespace board_testing
