#pragma once

#include <memory>

#include "ads/RewardPlaneContextData.h"
#include "engine/routine/Routine.h"
#include "ui/WindowBase.h"

namespace UI::View::Ads {

// The native-ad window (window 58): a reward plane, with a glow that comes
// half a second later, under a native ad the app's native side lays over it.
// When it goes, the remove-ads offer (window 60) opens if today's ad plays
// (the random-plane ads and the plane shop's interstitials) are a count the
// server lists. No game flow opens it in this version.
class NativeAdsView : public WindowBase {
 public:
  static constexpr const char* REWARD_PLANE_SPRITE = "_rewardPlaneSprite";
  static constexpr const char* EFFECT = "_effect";
  static constexpr const char* REWARD_CONTENT = "_rewardContent";
  static constexpr float EFFECT_DELAY_SECONDS = 0.5f;

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  engine::Routine ShowEffectLater(bool goodUserStyle);
  engine::Routine CloseAtEndOfFrame();
  void SetActive(const char* name, bool active) const;

  // Whether a reward plane was shown (a window opened by mistake offers nothing).
  bool shown = false;
};

}  // namespace UI::View::Ads
