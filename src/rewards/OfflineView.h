#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdResult.h"
#include "foundation/BigNumber.h"
#include "online/GetRewardMethod.h"
#include "ui/WindowBase.h"

// The offline earnings window (WindowID_OfflineView), a queued pop-up asked
// for by the return check after an absence of at least 70 s. It shows the
// coins earned while away and three ways to take them: close (x1), a video
// (the absence's multiple) or 5 diamonds (x3). Whatever ended it, the coins
// are added once, when it is destroyed.
//
// The coins wait in the pending-reward ledger meanwhile: the amount computed
// at the first show replaces the one of the request, a completed option
// replaces it by the multiplied amount in the same flush as its spend (or at
// the video's success), and the destruction pays the record and removes it
// together. A kill at any point pays the record at the next start.
class OfflineView : public WindowBase {
 public:
  static constexpr int OFFLINE_BOOSTER = 1;
  static constexpr double DiamondMultiplier = 3.0;
  static constexpr int OFFLINE_DIAMOND_COST_COUNT = 5;
  // Where the membership window was opened from.
  static constexpr std::uint32_t LOGIN_FROM_OFFLINE = 2;

  const BigNumber& OfflineMoney() const { return offlineMoney; }
  double Times() const { return times; }
  std::int64_t TimeInterval() const { return timeInterval; }
  bool IsVip() const { return isVip; }
  bool IsLEqualMaxLimitTime() const { return isLEqualMaxLimitTime; }

  void OnClickClose();
  void OnClickGetDouble();
  void OnClickGetDiamondMoney();
  void OnShowWindowVipView();

  // The multiple as the window writes it: "x2", "x1.5".
  static std::string TimesText(double multiple);

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void InitData();
  void InitView();
  void UpdateVipStatus();
  void UpdateViewScaleAndPosition();
  void UpdateTotalNumberOffline();
  void PlayVideoInfo(const std::string& platform, const std::string& placementId);
  void HandleAdResult(AdResult result, const std::string& network, const std::string& name,
                      const std::string& placementId);
  void OnPayDiamond();
  void OnCostDiamondFail();
  void OnDiamondEnough();
  // Multiplies the coins once and keeps the ledger's record to them.
  void MultiplyMoney(double factor);
  void KeepRecord();
  // The behaviour events, with the absence, coins and top plane price.
  void TrackOffline(const std::string& name);
  void TrackGetReward(GetRewardMethod method, BigNumber coins);
  void TrackVideo(const std::string& name, const std::string& platform, const std::string& placementId,
                  double useTime);

  void SetLabel(const char* objectName, const std::string& text);
  void Show(const char* objectName, bool shown);

  BigNumber offlineMoney;
  BigNumber maxPlaneLevelPrice;
  std::int64_t timeInterval = 0;
  double times = 0.0;
  bool isLEqualMaxLimitTime = false;
  bool isVip = false;
  bool multiplied = false;
  std::int64_t pendingRewardId = 0;
};
