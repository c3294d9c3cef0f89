#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ads/PermissionManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TweenScale.h"
#include "quests/GuideID.h"
#include "engine/ui/Label.h"
#include "ui/WindowBase.h"

// The main window of every board (template "PlaneMainView"): the board with
// the runway, apron, track slots and trash; the HUD (coin and diamond
// counters, experience bar, next-plane progress, the player's name, the
// profit per second); in event scenes the way back to the main board.
//
// It conducts what pops up after progress:
//  - a new plane level (CMD_UNLOCK_NEW_PLANE) opens the unlock window 0.3 s
//    later, unless a level-up is pending: then the unlock waits until the
//    level-up window has closed and no pop-up shows;
//  - a user level (CMD_LEVEL_UP) is pending until its window has closed. Its
//    window opens 0.5 s after the experience star lands
//    (CMD_SHOW_LEVEL_UP_VIEW_AFTER_EXPANIM). The star flies when the unlock
//    window closes; a level reached with no unlock pending sends the star of
//    the last merge target at once (or, without one, announces the landing
//    itself on the next frame), so a level-up never waits for an unlock
//    that is not coming;
//  - closing the unlock window runs the tutorial check, the rate-us offer,
//    the event status check and the feature tips by the main board's highest
//    plane level (main scene only);
//  - after sign-in the consent gate, then the event status check.
// It also plays the coin burst and the runway-end pulse on every lap and
// counts the speed-up timer down every frame.
class MainView : public WindowBase {
 public:
  static constexpr int RATE_US_PLANE_LEVEL = 6;
  static constexpr const char* EQUIPMENT_ITEM = "Item/EquipmentItem";
  static constexpr float UNLOCK_VIEW_DELAY = 0.3f;
  static constexpr float LEVEL_UP_VIEW_DELAY = 0.5f;
  static constexpr float RATE_US_DELAY = 0.5f;
  static constexpr float CONSENT_DELAY = 0.3f;
  static constexpr float SPIN_REWARD_DELAY = 2.0f;
  static constexpr std::int64_t RESUME_QUERY_SECONDS = 60;

  static constexpr const char* BACKGROUND = "BackGround";
  static constexpr const char* PROFIT_LABEL = "ProfitPerSecLabel";
  static constexpr const char* TRACK_END = "RoadEnd";
  static constexpr const char* COIN_EXPLODE = "CoinExplode";
  static constexpr const char* COIN_EXPLODE_NEW = "CoinExplode_new";
  static constexpr const char* USER_ID = "Userid";
  static constexpr const char* USER_ID_LABEL = "UseridLabel";
  // The text key of the name plate's caption, shown until the player has a name.
  static constexpr const char* NAMELESS_CAPTION_KEY = "PlaneMainView/Userid/UseridLabel";
  static constexpr const char* OBTAIN_EFFECT = "ObtainEffect";
  static constexpr const char* FUNCTION_CONTENT = "FunctionContent";
  static constexpr const char* RETURN_BUTTON = "ReturnButton";
  static constexpr const char* RETURN_LABEL = "Returnlabel";

  // The player name: the career window in the main scene, the one-page
  // settings in an event.
  void OnClickSetting();
  void OnClickReturnBtn();
  void UpdateProfitLabel();

  bool IsShowLevelUp() const { return isShowLevelUp; }
  bool IsShowUnlockPlane() const { return isShowUnlockPlane; }
  // An unlock window is owed, waiting its delay, queued or showing.
  bool UnlockPending() const;
  const std::optional<PermissionManager>& PermissionGate() const { return permissionManger; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
  void WindowUpdate() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void OnApplicationPause(bool paused) override;

 private:
  void InitView();
  void InitData();
  void BindButton(const char* name, void (MainView::*handler)());
  void SetUserName();
  void StartUnlockView();
  engine::Routine ShowUnlockView();
  engine::Routine ShowLevelUpViewDelay();
  engine::Routine AnnounceLandingWithoutStar();
  engine::Routine SpinRewardAfterOpen();
  engine::Routine ShowRateUs();
  engine::Routine ShowConsent();
  void OnLevelUp();
  void OnCloseUnlockView();
  void OnSignUpFinish();
  void CheckEventStatus();
  void ShowFeatureTips();
  void GuideCheck();
  void GuideCheckByLevelUp();
  // The lessons the user level just reached starts.
  static std::vector<_GuideID> LevelUpLessons();
  void PlayLapCoins();
  void ShowObtainEffect();

  engine::Ref<engine::Label> _ProfitPerSecLabel;
  engine::Ref<engine::Label> _Userid;
  engine::Ref<engine::TweenScale> _TrackEnd;
  engine::Ref<engine::ParticleSystem> _CoinExplode;
  engine::Ref<engine::ParticleSystem> _CoinExplode_new;
  engine::Ref<engine::GameObject> _ObtainEffect;
  bool trackEndHandlerAdded = false;

  bool isShowUnlockPlane = false;
  bool isShowLevelUp = false;
  // The unlock routine is waiting its delay.
  bool unlockRoutineWaiting = false;
  std::optional<PermissionManager> permissionManger;
  std::int64_t _lastOnPauseTime = 0;
};
