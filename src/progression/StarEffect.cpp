/*
 * Keeps a field of stars going with one endless routine and a pool of inactive stars. Enabling
 * starts the routine and listens for CMD_STAR_POOL; disabling undoes both. The routine takes a
 * star from the pool, or makes one from the template when the pool has none, and places it at
 * random. The notification brings a finished star back through BackToPool. The pool list is
 * reached only under poolLock.
 */
#include "progression/StarEffect.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Props.h"
#include "foundation/resource/ResourcePool.h"
#include "progression/StarItemAnimation.h"
#include "ui/NotificationController.h"
#include "ui/NotificationDelegate.h"
#include "ui/NotifyConst.h"

namespace {

constexpr const char* kContainer = "_StarAnimationContainer";

}  // namespace

void StarEffect::ReadProperties(const engine::Json& props) { engine::props::Read(props, "starTemplate", starTemplate); }

void StarEffect::Awake() {
  if (engine::Transform* container = gameObject().transform().Find(kContainer)) {
    _StarAnimationContainer = container->gameObject().GetComponent<engine::Widget>();
  }
}

void StarEffect::OnEnable() {
  // A routine still marked as running is stopped first, so two spawn loops never fill the same
  // field.
  if (spawningRuns) StopRoutine(spawning);
  spawning = StartRoutine(Spawn());
  spawningRuns = true;
  Varkel::NotificationController::Instance().RegisterNotify(
      NotifyConst::CMD_STAR_POOL, Varkel::NotificationDelegate::Bind(*this, &StarEffect::OnStarPool));
}

void StarEffect::OnDisable() {
  if (spawningRuns) StopRoutine(spawning);
  spawningRuns = false;
  Varkel::NotificationController::Instance().RemoveEventListener(
      NotifyConst::CMD_STAR_POOL, Varkel::NotificationDelegate::Bind(*this, &StarEffect::OnStarPool));
}

void StarEffect::OnStarPool(const Varkel::Notification& notification) {
  if (notification.param.empty()) return;
  // The pointer form of any_cast gives null for a parameter of another type, so such a
  // notification is ignored instead of throwing.
  if (const auto* star = std::any_cast<engine::Ref<engine::GameObject>>(&notification.param[0])) BackToPool(*star);
}

void StarEffect::BackToPool(engine::Ref<engine::GameObject> star) {
  {
    std::lock_guard<std::mutex> hold(*poolLock);
    // There is no list until Spawn has found its container; before that the star is only
    // deactivated.
    if (gameObjects) gameObjects->push_back(star);
  }
  if (engine::GameObject* alive = star.Get()) alive->SetActive(false);
}

engine::GameObject* StarEffect::TakeStar() {
  engine::Widget* container = _StarAnimationContainer.Get();
  if (container == nullptr) return nullptr;
  {
    std::lock_guard<std::mutex> hold(*poolLock);
    // The star returned last is taken first. References whose object is gone are dropped on the
    // way, so the loop ends with a live star or an empty pool.
    while (gameObjects && !gameObjects->empty()) {
      engine::Ref<engine::GameObject> star = gameObjects->back();
      gameObjects->pop_back();
      if (engine::GameObject* alive = star.Get()) {
        // The lock is still held here, so code run by the activation must not call BackToPool or
        // PooledCount: std::mutex is not recursive.
        alive->SetActive(true);
        return alive;
      }
    }
  }
  auto prefab = ResourcePool::Instance().LoadPrefab(starTemplate);
  return prefab ? engine::Instantiate(prefab, &container->gameObject()) : nullptr;
}

engine::Routine StarEffect::Spawn() {
  engine::Widget* container = _StarAnimationContainer.Get();
  if (container == nullptr) co_return;
  const engine::Vec2 size = container->Size();
  const engine::Vec2 pivot = container->Pivot();
  // The pivot is the origin of the local positions. A container of 200 by 100 with pivot 0.5, 0.5
  // gives x from -100 to 100 and y from -50 to 50.
  const float left = -size.x * pivot.x;
  const float bottom = -size.y * pivot.y;
  const float right = left + size.x;
  const float top = bottom + size.y;
  {
    std::lock_guard<std::mutex> hold(*poolLock);
    gameObjects = std::make_shared<std::vector<engine::Ref<engine::GameObject>>>();
    // This only reserves memory; the pool may grow past 10.
    gameObjects->reserve(POOL_CAPACITY);
  }
  while (true) {
    // The wait opens each pass, so a pass without a star still yields before the next try.
    co_await engine::WaitForSeconds{engine::Random::Range(0.2f, 0.5f)};
    engine::GameObject* star = TakeStar();
    if (star == nullptr) continue;
    star->transform().SetLocalPosition({engine::Random::Range(left, right), engine::Random::Range(bottom, top)});
    if (auto* twinkle = star->GetComponent<StarItemAnimation>()) twinkle->SetSpriteScale(engine::Random::Range(0.5f, 0.8f));
  }
}

std::size_t StarEffect::StarCount() const {
  const engine::Widget* container = _StarAnimationContainer.Get();
  return container ? container->gameObject().Children().size() : 0;
}

std::size_t StarEffect::PooledCount() const {
  std::lock_guard<std::mutex> hold(*poolLock);
  return gameObjects ? gameObjects->size() : 0;
}
