/*
 * Pays a coin reward in step with a particle flight to the counter. InitWindow finds the objects
 * and keeps the model, BeginFlight starts the path after a short delay, and the arrival callback
 * leads through AddUserMone and Grant to GrantCoins. The window's flag limits it to one attempt,
 * while the flag on the model also covers callers outside the window.
 */
#include "progression/CoinsTopParticleView.h"

#include "board/MoneyManager.h"
#include "foundation/save/SaveFlushHold.h"
#include "foundation/scene/InstanceManager.h"
#include "progression/CoinsMaterial.h"
#include "progression/RewardPayment.h"
#include "rewards/PendingRewardLedger.h"
#include "ui/GameUIUtils.h"

void CoinsTopParticleView::GrantCoins(RewardMoneyModel& model) {
  if (model.isGranted) return;
  MoneyManager* money = InstanceManager::Instance().MoneyDataManager();
  // Leaving before the model is marked keeps it payable by a later call.
  if (money == nullptr) return;
  model.isGranted = true;
  // The hold spans the credit and the removal of the pending record, so that both belong to the
  // same flush and a saved credit does not leave its record behind.
  SaveFlushHold hold;
  money->AddUserMoney(model.rewardCount, true);
  if (model.pendingRewardId != 0) PendingRewardLedger::Instance().Remove(model.pendingRewardId);
  SaveRewardToDisk();
}

void CoinsTopParticleView::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  _CoinsParticle = GetObject(COINS_PARTICLE);
  _MoneyPos = GetObject(MONEY_POS);
  if (engine::GameObject* star = GetObject(STAR_PARTICLE)) _StarParticle = star->GetComponent<engine::ParticleSystem>();
  if (engine::GameObject* coins = _CoinsParticle.Get()) SetCoinsMaterial(*coins);
  // A null context or one of another type gives null here, and the window then plays without
  // paying.
  _rewardMoneyModel = std::dynamic_pointer_cast<RewardMoneyModel>(contextData);
  (void)StartRoutine(BeginFlight());
}

engine::Routine CoinsTopParticleView::BeginFlight() {
  co_await engine::WaitForSeconds{START_DELAY};
  engine::GameObject* target = _MoneyPos.Get();
  if (target == nullptr) co_return;
  const engine::Vec2 at = target->transform().WorldPosition();
  if (engine::ParticleSystem* star = _StarParticle.Get()) star->transform().SetWorldPosition(at);
  engine::GameObject* coins = _CoinsParticle.Get();
  ParticlePath* path = coins != nullptr ? coins->GetComponent<ParticlePath>() : nullptr;
  if (path == nullptr) co_return;
  engine::Ref<CoinsTopParticleView> self(this);
  path->BeginParticlePath(at, [self] {
    if (CoinsTopParticleView* view = self.Get()) view->CloseWindow();
  });
  path->OnParticleArriveTarget = [self](int count) {
    if (CoinsTopParticleView* view = self.Get()) view->AddUserMone(count);
  };
}

void CoinsTopParticleView::Grant() {
  // Set even without a model, so later batches just play the sparkle and the window's end does not
  // try again.
  hadAddUserMoney = true;
  if (_rewardMoneyModel) GrantCoins(*_rewardMoneyModel);
}

void CoinsTopParticleView::AddUserMone(int /*count*/) {
  if (!hadAddUserMoney) Grant();
  if (engine::ParticleSystem* star = _StarParticle.Get()) star->Play();
}

void CoinsTopParticleView::CloseWindow() { GameUIUtils::OnCloseWindow(Varkel::WindowID::WindowID_CoinsTopParticleView); }

void CoinsTopParticleView::OnDestroyWindow() {
  if (!hadAddUserMoney) Grant();
}
