#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/FreeBonusSaveModel.h"
#include "engine/core/Delegate.h"
#include "foundation/Singleton.h"

// The run-time game state most subsystems share: the plane levels at which
// features unlock and the queries on them, the top plane level, the
// server-corrected current time, the running free bonus, the plane levels
// waiting to drop as boxes, the pending free-plane offer, the switches of the
// remote configuration, and the callbacks through which the merge rules and
// the coin ledger announce planes created, merged and bought, videos watched
// and a new top level. Lives for the whole process; the free bonus and the
// waiting boxes belong to the board on screen and are dropped at every scene
// switch (ClearDataForScene); the present boxes then read the new board's
// waiting list from its save.
//
// The unlock queries read the highest plane level of the main scene in every
// scene, so a feature unlocked there stays unlocked inside event scenes.
class GameStateManager : public Singleton<GameStateManager> {
 public:
  static constexpr int UNLOCK_BOTTOM_LEVEL = 3;
  static constexpr int LEVEL_UNLOCK_QUESTS = 8;
  static constexpr int LEVEL_UNLOCK_SUPPLIES_GUIDE = 8;
  static constexpr int LEVEL_UNLOCK_SPIN = 9;
  static constexpr int LEVEL_UNLOCK_NEW_TASK = 10;
  static constexpr int LEVEL_UNLOCK_BOOSTS = 11;
  static constexpr int LEVEL_UNLOCK_BOOSTER = 16;
  static constexpr int LEVEL_UNLOCK_SPEED_UP_GUIDE = 3;
  static constexpr int LEVEL_UNLOCK_FREEBONUS_GUIDE = 5;
  static constexpr int LEVEL_UNLOCK_EQUIP_GUIDE = 10;
  static constexpr int LEVEL_UNLOCK_SHOP_GUIDE = 10;
  static constexpr int LEVEL_UNLOCK_BUY_NEW_PALEN_TIP = 8;

  static constexpr int INVALID_FREE_PLANE = -1;

  // Callback slots: handlers are added (Add) by most listeners and assigned
  // (Assign) by the deferred quest start; raising an empty slot does nothing.
  engine::Delegate<void(int level)> OnNewPlaneCreatedAction;
  engine::Delegate<void()> OnPlaneMergedAction;
  engine::Delegate<void()> OnPurchasedPlaneAction;
  engine::Delegate<void()> OnWatchedAdAction;
  engine::Delegate<void(int level)> OnMaxPlaneLevelChangedAction;

  // The server-corrected current UTC time, written every frame by the clock.
  std::int64_t currentUTCTimeSeconds = 0;

  // Switches of the remote configuration, set at sign-in.
  bool IsLimitedOfferClose = false;
  bool isSubOpen = false;
  bool IsSpinClose = false;
  bool IsLegalVipPageShow = false;
  bool IsLegalVideoBtnShow = false;
  // 0: no local notifications; 2: the newer offline-earnings notification;
  // anything else: the older one.
  int LocalNotificationIndex = 0;

  // True from the moment an ad is shown until the offline-earnings check
  // after the return clears it: the pause it causes is not a departure. A
  // show that ends without pausing the app clears it (ads/AdScreenMark).
  bool IsInAd = false;
  // While the reward window of an ad box is on screen.
  bool IsAdBoxInScene = false;
  // Id of the airdrop box the box-opening window opens next.
  int CurrentOpenAirdropID = 1;
  // Set once the clock agreed with the server in this run.
  bool HasSyncTimeSuccess = false;
  // The task window shows its achievement tab rather than its daily tab.
  bool isUnSelectedDailyTaskView = false;
  // Length of a device vibration; not saved, 10 ms at every start.
  std::int64_t HandheldVibrateMillSeconds = 10;

  // The top plane level: the row count of the plane-info table of the board
  // on screen. Wired up by the configuration tables (SetMaxPlaneLevelSource);
  // asking before that is a logic_error.
  int MaxPlaneLevel() const;
  static void SetMaxPlaneLevelSource(std::function<int()> source);

  std::int64_t CurrentUTCTimeSeconds() const { return currentUTCTimeSeconds; }

  const FreeBonusSaveModel& CurrentFreeBonus() const { return currentFreeBonus; }
  // Keeps the record and saves it for the board on screen.
  void SetCurrentFreeBonus(const FreeBonusSaveModel& bonus);

  // The plane levels waiting to drop as boxes; none until the box controller
  // loads the board's list.
  const std::optional<std::vector<int>>& WaitToPresentBox() const { return waitToPresentBox; }
  // Keeps the list and saves it ("" for an empty one). None is refused with
  // std::invalid_argument, after the field was cleared.
  void SetWaitToPresentBox(std::optional<std::vector<int>> levels);
  // True while the board's saved waiting list is empty.
  bool CouldAddBoxUFO() const;

  // The pending free-plane offer of the board on screen; -1 when none.
  int FreePlaneLevel() const;
  // Saves the level and posts CMD_FREE_PLANE_STATE_CHANGE (also when unchanged).
  void SetFreePlaneLevel(int level);
  bool IsFreePlaneValid() const { return FreePlaneLevel() != INVALID_FREE_PLANE; }
  void ChangeFreePlaneToInvailid() { SetFreePlaneLevel(INVALID_FREE_PLANE); }

  // The medal-system quests and card upgrades instead of the legacy quests
  // and equipment (an account-wide saved flag).
  bool UseNewQuestAndUpgradeVersion() const;
  void SetUseNewQuestAndUpgradeVersion(bool value);
  bool IsNewTypeUser() const;

  bool UnlockMainBottomContent() const;
  bool IsQuestsUnlocked() const;
  bool IsNewMSTaskUnlocked() const;
  bool IsSpinUnlocked() const;
  bool IsSuppliesUnlocked() const;

  // The game's language for the device's system language: "Chinese",
  // "Japanese", "German", "French", or "English" for every other one.
  static std::string CurrentLanguage();
  static std::string LanguageForSystemLanguage(const std::string& systemLanguage);

  // Whether the UI's current localisation language is that one. The
  // localisation wires its current language up (SetUiLanguageSource); until
  // then the UI speaks English.
  bool IsUseChineseLanguage() const;
  bool IsUseJapaneseLanguage() const;
  bool IsUseEnglishLan() const;
  static void SetUiLanguageSource(std::function<std::string()> source);

  const std::set<int>& ShowNoAdTimeList() const { return showNoAdTimeList; }
  void AddNoAdTimeItem(int count) { showNoAdTimeList.insert(count); }

  // Before a scene switch selects the next board: a neutral free bonus (not
  // saved) and no waiting list.
  void ClearDataForScene();

 private:
  friend class foundation::BasicSingleton<GameStateManager, foundation::GameSingletonFamily>;
  GameStateManager() = default;

  static int MainSceneMaxPlaneLevel();

  FreeBonusSaveModel currentFreeBonus;
  std::optional<std::vector<int>> waitToPresentBox;
  std::set<int> showNoAdTimeList;
};
