#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ads/AdPlaceName.h"
#include "online/CurrencyModel.h"
#include "progression/PropType.h"
#include "store/VIPBonusModel.h"
#include "ui/BaseWindowContextData.h"
#include "ui/WindowID.h"

// What the coin, diamond and experience ledgers, the apron positions and the
// plane inventory need of the subsystems around the board: quest progress,
// analytics events, the membership state, the owned equipment and prop cards
// of the board on screen, the free-upgrade offer, rewarded videos and the
// windows the board opens. The board reaches them only
// through this one seam, so its rules can be driven and watched headless.
//
// The base forwards every call to the game's own services; tests install a
// form of their own that records the calls.
class BoardNeighbours {
 public:
  using CardLevelUpHandler = std::function<void(PropType propType)>;

  virtual ~BoardNeighbours() = default;

  // The installed neighbours (the base until one is installed).
  static BoardNeighbours& Current();
  // None puts the base back.
  static void Install(std::shared_ptr<BoardNeighbours> neighbours);

  // Quests and medals.
  virtual void MSDoDailyMergeTask();
  virtual void MSDoDailyGetNewPlaneTask(int planeLevel);
  virtual void MSDoAchieveGetPlaneTask(int planeLevel);
  virtual void OnMaxPlaneLevelChange(int planeLevel);
  virtual void MSDoDailyCostDimaondTask(int diamonds);
  // The total-earnings achievement re-checks itself, when the achievements
  // have started.
  virtual void TotalEarningsChange();

  // Analytics and attribution.
  virtual void LogEventByScene(const std::string& event, const std::string& name, const std::string& value);
  virtual void LogEventTotal(const std::string& event, const std::string& name, const std::string& value);
  virtual void StartLevel(const std::string& level);
  virtual void TrackLevelEvent(int planeLevel);
  virtual void TrackUnlockNewPlane(int planeLevel);
  virtual void TrackFirstOperation(const std::string& name, int planeLevel);
  virtual void TrackMergeTimes(int merges);
  virtual void TrackGemsChange(const std::string& event, int count, const std::string& reason);
  virtual void TrackLevelUp(int userLevel);
  virtual void TrackSpeedUpGetRewardCoins(int rewardId);

  // Membership: the saved VIP flag and the extra apron cells and track slots
  // of a member (read even while not a member).
  virtual bool IsVip() const;
  virtual int AdditionPlanePlot() const;
  virtual int AdditionRunningPlot() const;
  // The member's bonus factors.
  virtual ::VIPBonusModel VipBonusModel() const;

  // Equipment and prop cards of the board on screen; 0 while the board has
  // none.
  virtual float CurOwnedCardEquipDiscount() const;
  virtual float CurOwnedTrackEquipMulti() const;
  // The PropValue of that card type at the card's current level.
  virtual float CurrentCardPropValue(PropType propType) const;
  // Calls the handler after every prop-card level-up of the board on screen,
  // with the card's type, for as long as the board lives.
  virtual void SubscribePropCardLevelUp(CardLevelUpHandler handler);
  // The next track equipment level on sale on the board on screen; a logic
  // error while the board has no equipment manager.
  virtual int CurCanBuyTrackEquipLevel() const;

  // The boosters of the board on screen: the factors of their owned levels,
  // each exactly 1 without one (see BoosterController).
  virtual float BoosterProfitOfSpeedMulti() const;
  virtual float BoosterTotalSpeedMuti() const;
  virtual float BoosterProfitOfOfflineMulti() const;
  // The flight speed factor of the speed booster row of the saved level
  // below the next one on sale: its value + 1, or 1 without such a row.
  virtual float SpeedBoosterFlightFactor() const;

  // Sends the diamond change log to the backend; exactly one of the callbacks
  // runs later, on the main thread. The caller checks for a user id first:
  // without one the backend client returns calling neither.
  virtual void UploadCurrencyLog(const CurrencyModel& log, std::function<void()> onSuccess,
                                 std::function<void()> onFail);

  // The free-upgrade offer of the board on screen: whether it is due for a
  // plane just bought at that level, and the stamp of its showing.
  virtual bool ShouldShowFreeUpgrade(int boughtPlaneLevel) const;
  virtual void UpdateFreeUpgradeShowTime();
  // A rewarded video is ready for that place (asking is logged).
  virtual bool CanShowVideoAd(AdPlaceName place) const;

  // The toast window.
  virtual bool IsToastShowing() const;
  virtual void CloseToast();
  virtual void ShowToast(const std::string& text);
  // Any other window, through the window facade (queued when it is a pop-up).
  virtual void ShowWindow(Varkel::WindowID windowID, std::shared_ptr<BaseWindowContextData> contextData);
};
