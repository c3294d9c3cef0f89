#pragma once

#include <string>

namespace OrvoAdsHelper {

// The steps of mediation the debug log records; the names are the status
// texts of the log window.
enum class AdLogStage {
  WillRequest = 0,
  DidRequest = 1,
  LoadOK = 2,
  LoadFailed = 3,
  PlayOK = 4,
  PlayFailed = 5,
  Impression = 6,
  Click = 7,
  Close = 8,
  DEBUG = 9,
};

std::string AdLogStageName(AdLogStage stage);

}  // namespace OrvoAdsHelper
