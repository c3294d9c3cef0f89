#pragma once

#include "engine/anim/ParticleCollisionReceiver.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Sprite.h"
#include "ui/ItemViewBase.h"

// The coin icon of the coin counter. Coins of a reward effect that fly to
// the counter hit its collider; every hit plays the icon's sparkle and one
// bump (the scale tween forward, then back). In the main scene the icon
// keeps its template place until the player has ever seen the top plane;
// from then on (and on every other board) it sits at the counter's height,
// y = 625 in its parent's frame, placed again on every new plane unlocked.
//
// Children by name: "CoinIconPar" (the sparkle), and the icon's own Sprite
// and TweenScale on this object.
class MoneyScale : public ItemViewBase, public engine::ParticleCollisionReceiver {
 public:
  static constexpr float COUNTER_HEIGHT = 625.0f;
  static constexpr const char* COIN_ICON_PAR = "CoinIconPar";

  void UpdateLocalPostion();
  void OnParticleCollision(engine::GameObject& other) override;

 protected:
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  engine::Ref<engine::TweenScale> _MoneyScale;
  engine::Ref<engine::ParticleSystem> _CoinIconPar;
  engine::Ref<engine::Sprite> _CoinSpr;
  bool bumpBackRegistered = false;
};
