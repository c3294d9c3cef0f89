#pragma once

#include "ads/PopUpAdsModel.h"

// Counts how often the remove-ads offer popped up today: made with the saved
// count (a new local day starts it at 0, saved at the next offer), and each
// ShowPopUpAds opens the offer (window 60) and saves the count. Nothing in
// this version makes one.
class PopUpAdsManager {
 public:
  PopUpAdsManager();

  void ShowPopUpAds();
  const PopUpAdsModel& Model() const { return popAdsModel; }

 private:
  PopUpAdsModel popAdsModel;
};
