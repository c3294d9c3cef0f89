#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// What the coin, diamond and experience ledgers, the apron positions and the
// plane inventory need of the subsystems around the board: quest progress,
// analytics events, the membership state, the owned equipment and prop cards
// and the toast window. The board reaches them only through this one seam, so
// its rules can be driven and watched headless.
//
// The base answers like a game whose neighbours hold nothing: no task counts,
// no event goes out, the player is no member, owns no equipment or card, and
// no toast shows. The game installs the forwarding form at start-up; tests
// install a recording one.
class BoardNeighbours {
 public:
  using CardLevelUpHandler = std::function<void(int propType)>;

  virtual ~BoardNeighbours() = default;

  // The installed neighbours (the base until one is installed).
  static BoardNeighbours& Current();
  static void Install(std::shared_ptr<BoardNeighbours> neighbours);

  // Quests and medals.
  virtual void MSDoDailyMergeTask() {}
  virtual void MSDoDailyGetNewPlaneTask(int /*planeLevel*/) {}
  virtual void MSDoAchieveGetPlaneTask(int /*planeLevel*/) {}
  virtual void OnMaxPlaneLevelChange(int /*planeLevel*/) {}
  virtual void MSDoDailyCostDimaondTask(int /*diamonds*/) {}
  // The total-earnings achievement re-checks itself, when the achievements
  // have started.
  virtual void TotalEarningsChange() {}

  // Analytics and attribution.
  virtual void LogEventByScene(const std::string& /*event*/, const std::string& /*name*/,
                               const std::string& /*value*/) {}
  virtual void LogEventTotal(const std::string& /*event*/, const std::string& /*name*/,
                             const std::string& /*value*/) {}
  virtual void StartLevel(const std::string& /*level*/) {}
  virtual void TrackLevelEvent(int /*planeLevel*/) {}
  virtual void TrackUnlockNewPlane(int /*planeLevel*/) {}
  virtual void TrackFirstOperation(const std::string& /*name*/, int /*planeLevel*/) {}
  virtual void TrackMergeTimes(int /*merges*/) {}
  virtual void TrackGemsChange(const std::string& /*event*/, int /*count*/, const std::string& /*reason*/) {}
  virtual void TrackLevelUp(int /*userLevel*/) {}

  // Membership: the saved VIP flag and the extra apron cells and track slots
  // of a member (read even while not a member).
  virtual bool IsVip() const { return false; }
  virtual int AdditionPlanePlot() const { return 2; }
  virtual int AdditionRunningPlot() const { return 2; }

  // Equipment and prop cards of the board on screen.
  virtual float CurOwnedCardEquipDiscount() const { return 0.0f; }
  virtual float CurOwnedTrackEquipMulti() const { return 0.0f; }
  // The PropValue of that card type at the card's current level.
  virtual float CurrentCardPropValue(int /*propType*/) const { return 0.0f; }
  // Calls the handler after every prop-card level-up, with the card's type,
  // for as long as the board lives.
  virtual void SubscribePropCardLevelUp(CardLevelUpHandler /*handler*/) {}

  // The toast window.
  virtual bool IsToastShowing() const { return false; }
  virtual void CloseToast() {}
  virtual void ShowToast(const std::string& /*text*/) {}
};
