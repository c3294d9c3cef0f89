#pragma once

#include <memory>

#include "board/RewardMoneyModel.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "progression/ParticlePath.h"
#include "ui/WindowBase.h"

// Coins that burst out and fly to the coin counter (WindowID_CoinsTopParticleView,
// a queued effect window), crediting the coins of its RewardMoneyModel when
// the first of them arrives; every batch that arrives lights the sparkle at
// the counter, and the window closes when the coin effect has ended. A
// window that ends before any coin arrived (its coins all died, an early
// close, a close-all) credits at its end, and a request dropped from the
// queue by a close-all credits there (GrantCoins); each model pays once.
//
// Objects by name: "CoinsParticle" (the coins, with a ParticlePath),
// "StarParticle" (the sparkle), "MoneyPos" (laid over the main window's coin
// counter: both windows sit in the UI root's space).
class CoinsTopParticleView : public WindowBase {
 public:
  static constexpr float START_DELAY = 0.1f;
  static constexpr const char* COINS_PARTICLE = "CoinsParticle";
  static constexpr const char* STAR_PARTICLE = "StarParticle";
  static constexpr const char* MONEY_POS = "MoneyPos";

  // The credit, once per model, animated on the coin counter.
  static void GrantCoins(RewardMoneyModel& model);

  void AddUserMone(int count);
  void CloseWindow();

  bool HadAddUserMoney() const { return hadAddUserMoney; }

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;

 private:
  engine::Routine BeginFlight();
  void Grant();

  engine::Ref<engine::GameObject> _CoinsParticle;
  engine::Ref<engine::ParticleSystem> _StarParticle;
  engine::Ref<engine::GameObject> _MoneyPos;
  std::shared_ptr<RewardMoneyModel> _rewardMoneyModel;
  bool hadAddUserMoney = false;
};
