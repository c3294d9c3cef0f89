/*
 * Places the coin icon and answers particle hits with a sparkle and a scale bump. The component
 * references are looked up once at start; the placement is worked out then and again on each
 * unlock notification.
 */
#include "progression/MoneyScale.h"

#include "board/UserDataManager.h"
#include "foundation/resource/ResourcePool.h"
#include "foundation/scene/InstanceManager.h"
#include "foundation/scene/LevelManager.h"
#include "ui/NotifyConst.h"

void MoneyScale::OnItemStart() {
  _MoneyScale = gameObject().GetComponent<engine::TweenScale>();
  _CoinSpr = gameObject().GetComponent<engine::Sprite>();
  if (engine::Transform* par = transform().FindDeep(COIN_ICON_PAR)) {
    _CoinIconPar = par->gameObject().GetComponent<engine::ParticleSystem>();
  }
  if (engine::Sprite* coin = _CoinSpr.Get()) ResourcePool::Instance().SetAtlas(*coin);
  UpdateLocalPostion();
}

std::vector<std::uint32_t>& MoneyScale::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_UNLOCK_NEW_PLANE);
  return notifyList;
}

void MoneyScale::HandleNoti(const Varkel::Notification& notification) {
  if (notification.name == NotifyConst::CMD_UNLOCK_NEW_PLANE) UpdateLocalPostion();
}

void MoneyScale::UpdateLocalPostion() {
  // Outside the main scene the height applies without asking about planes. In it, a missing
  // manager counts as "not yet seen" and the icon stays put. Just y changes; x is kept.
  if (LevelManager::Instance().IsMainScene()) {
    UserDataManager* planes = InstanceManager::Instance().UserDataManager();
    if (planes == nullptr || !planes->MaxsisPlaneEverShow()) return;
  }
  transform().SetLocalPosition({transform().LocalPosition().x, COUNTER_HEIGHT});
}

void MoneyScale::OnParticleCollision(engine::GameObject& /*other*/) {
  if (engine::ParticleSystem* sparkle = _CoinIconPar.Get()) sparkle->Play();
  engine::TweenScale* bump = _MoneyScale.Get();
  if (bump == nullptr) return;
  if (!bumpBackRegistered) {
    bumpBackRegistered = true;
    engine::Ref<engine::TweenScale> self(bump);
    (void)bump->AddOnFinished([self] {
      engine::TweenScale* tween = self.Get();
      // The handler also runs when the reverse half finishes. Without the IsForward test it would
      // start the reverse again each time.
      if (tween != nullptr && tween->IsForward()) tween->PlayReverse();
    });
  }
  bump->PlayForward();
}
