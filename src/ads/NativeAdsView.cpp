/*
 * Shows the won plane's sprite and hands the display settings to the platform layer, which draws
 * the ad. Opened without usable data, the window logs and closes itself; otherwise its destruction
 * may lead on to the remove-ads offer.
 */
#include "ads/NativeAdsView.h"

#include "foundation/platform/AdDisplayInfo.h"
#include "board/GameStateManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "foundation/platform/PlatformHepler.h"
#include "progression/PlaneShopView.h"
#include "ui/GameUIUtils.h"

namespace UI::View::Ads {

using Varkel::WindowID;

void NativeAdsView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  const auto reward = std::dynamic_pointer_cast<RewardPlaneContextData>(contextData);
  if (!reward) {
    // A caller's mistake: there is no plane to show.
    engine::Log::Error("the native ad window was opened without its reward plane; it closes");
    // The close waits for the end of the frame, so the window isn't closed from inside its own
    // set-up.
    StartRoutine(CloseAtEndOfFrame());
    return;
  }
  shown = true;
  if (engine::GameObject* object = GetObject(REWARD_PLANE_SPRITE)) {
    if (auto* sprite = object->GetComponent<engine::Sprite>()) {
      sprite->SetSpriteName("plane/plane" + std::to_string(reward->plane_level));
    }
  }
  SetActive(EFFECT, false);
  // With good_user_style set, both the content and the glow stay hidden; without it the content
  // shows at once and the glow follows.
  SetActive(REWARD_CONTENT, !reward->good_user_style);
  StartRoutine(ShowEffectLater(reward->good_user_style));
  DataBase::DataModel::AdDisplayInfo display;
  display.ad_place = reward->ad_place;
  display.good_user_style = reward->good_user_style;
  display.dismiss_get_it_now_button = reward->dismiss_get_it_now_button;
  PlatformHepler::Instance().ShowNativeAd(display);
}

engine::Routine NativeAdsView::ShowEffectLater(bool goodUserStyle) {
  co_await engine::WaitForSeconds{EFFECT_DELAY_SECONDS};
  SetActive(EFFECT, !goodUserStyle);
}

void NativeAdsView::SetActive(const char* name, bool active) const {
  if (engine::GameObject* object = GetObject(name)) object->SetActive(active);
}

engine::Routine NativeAdsView::CloseAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  GameUIUtils::OnCloseWindow(WindowID::WindowID_NativeAdsView);
}

void NativeAdsView::OnDestroyWindow() {
  if (!shown) return;
  // An exact match is needed: with 3 and 6 listed, the third play brings the offer and the fourth
  // doesn't.
  if (GameStateManager::Instance().ShowNoAdTimeList().count(PlaneShopView::AdsPlayedToday()) != 0) {
    GameUIUtils::OnShowWindow(WindowID::WindowID_RemoveAdsView);
  }
}

}  // namespace UI::View::Ads
