#pragma once

#include <string>

#include "ads/AdLogStage.h"
#include "engine/time/DeviceClock.h"

namespace OrvoAdsHelper {

// One line of the ads debug log: what happened to which placement id of which
// network, and the finished line with its colour tags.
struct DebugLogModel {
  static constexpr const char* kVideo = "Video";
  static constexpr const char* kInterstitial = "Interstitial";

  std::string log;
  std::string platform;
  std::string placementId;
  AdLogStage status = AdLogStage::DEBUG;
  std::string error;
  bool hasRewardAfterClosed = false;
  std::string adType;
  std::string debugInfo;
  std::string textColor = "White";

  // Builds `log` (and `textColor`) from the other fields, stamped with the
  // local time given: "2020-01-31 09:05:07:042: Video: LoadOK, admob, id",
  // wrapped in "<color=...>...</color>".
  void BuildLog(const engine::CivilTime& localTime);

  // "yyyy-MM-dd HH:mm:ss:fff", a colon before the milliseconds.
  static std::string FormatTime(const engine::CivilTime& localTime);
};

}  // namespace OrvoAdsHelper
