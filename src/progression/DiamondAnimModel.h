#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ui/BaseWindowContextData.h"

// Diamonds a feature grants with the diamond shower (WindowID_DiamondAnimaView):
// the reason for the diamond ledger, the reason tag for analytics and the
// number. The reason "GuideSpeedUp" also resumes the speed-up tutorial.
class DiamondAnimModel : public BaseWindowContextData {
 public:
  DiamondAnimModel(std::string reason, std::string reasonQoTrack, int diamondNumber)
      : Reason(std::move(reason)), ReasonQoTrack(std::move(reasonQoTrack)), DiamondNumber(diamondNumber) {}

  std::string Reason;
  std::string ReasonQoTrack;
  int DiamondNumber = 0;
  // Set when the diamonds went to the ledger, by whichever came first: the
  // shower's landing moment, the window's end, or a close-all dropping the
  // request from the queue. A model pays once.
  bool isGranted = false;
  // The pending-reward record these diamonds settle (0: none); it is
  // removed in the flush that credits them.
  std::int64_t pendingRewardId = 0;
};
