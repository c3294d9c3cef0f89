#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdResult.h"
#include "ads/OrvoVideoAdType.h"
#include "engine/routine/Routine.h"
#include "foundation/tables/UpgradeModel.h"
#include "ui/WindowBase.h"

// The free-upgrade offer (WindowID_FreeUpgradeView), opened by a plane
// purchase in the shop together with CMD_FREE_UPGRADE_PLANE (the bought
// level): the bought plane goes at once on a free cell reserved for it, and
// a video or 3 diamonds upgrade it by its row's levels. The upgrade plays,
// the window closes itself 2.5 s later, and on destruction the plane of the
// final level takes the reserved cell. A granted upgrade is kept in the
// pending-reward ledger until then, so a kill during the animation still
// upgrades the plane at the next start.
class FreeUpgradeView : public WindowBase {
 public:
  static constexpr const char* PLANE_NAME = "plane";
  static constexpr const char* ANIMA_ONE = "FreeUpgradeAnimation1";
  static constexpr const char* ANIMA_TWO = "FreeUpgradeAnimation2";
  static constexpr int FREEUPGRADE_COST_COUNT = 3;
  // The visible "No thanks" under the two offers; it closes like the panel.
  static constexpr const char* NO_THANKS_BUTTON = "_NoThanksBtn";
  static constexpr float DATA_BAR_SECONDS = 0.25f;

  bool GainUpgrade() const { return gainUpgrade; }
  int CurrentPlanePos() const { return currentPlanePos; }
  int CurrentPlaneLevel() const { return currentPlaneLevel; }
  const std::string& UpgradePlaneStr() const { return upgradePlaneStr; }
  const std::optional<UpgradeModel>& Row() const { return upgradeModel; }

  // The video button: the video before the upgrade, the close after it.
  void OnClickVideoButton();
  void OnClickWatchAd();
  void OnClickDiamond();
  void OnClickClose();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;
  void ShowOpenWindowAnima() override;
  void OnDisable() override;

 private:
  void PlaceBoughtPlane(int level);
  void InitBlockView();
  void PlayVideoInfo(const std::string& platform, const std::string& placementId);
  void HandleAdResult(AdResult result, OrvoVideoAdType network, const std::string& name, const std::string& placementId);
  void EarnRewardFromVideo();
  void EarnRewardFromDiamond();
  void OnCostDiamondFail();
  void EarnReward();
  void Closewindow();
  void LogShow(const std::string& action) const;
  int AddedLevel() const { return upgradeModel ? upgradeModel->added_level : 0; }
  void SetPlaneSprite(const char* objectName, int level);
  void SetLabel(const char* objectName, const std::string& text);
  void PlayClip(const char* clip);

  engine::Routine UpgradeAnimationOne();
  engine::Routine UpgradeAnimationTwo();

  bool gainUpgrade = false;
  // Set once the upgrade plays: the video button then closes the window.
  bool videoButtonCloses = false;
  int currentPlanePos = -1;
  std::optional<UpgradeModel> upgradeModel;
  std::optional<engine::RoutineHandle> animationOne;
  std::optional<engine::RoutineHandle> animationTwo;
  std::string upgradePlaneStr;
  int currentPlaneLevel = 0;
  bool placed = false;
  // The ledger record of the granted upgrade (0: none).
  std::int64_t pendingRewardId = 0;
};
