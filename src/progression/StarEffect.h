#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Widget.h"
#include "ui/Notification.h"

// A decorative field of twinkling stars: while enabled it places a star from
// its template at a random spot of its container every 0.2 to 0.5 s, at a
// random size; a star whose twinkle ended comes back (CMD_STAR_POOL) and
// waits in the pool, inactive, to be placed again. Template field:
// "starTemplate" (the star's object template by name, e.g. "Item/StarItem").
class StarEffect : public engine::Component {
 public:
  static constexpr std::size_t POOL_CAPACITY = 10;

  void ReadProperties(const engine::Json& props) override;

  // The container's children that are stars, active or pooled.
  std::size_t StarCount() const;
  std::size_t PooledCount() const;
  // Puts a star back in the pool (CMD_STAR_POOL's handler).
  void BackToPool(engine::Ref<engine::GameObject> star);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Spawn();
  engine::GameObject* TakeStar();
  void OnStarPool(const Varkel::Notification& notification);

  std::string starTemplate;
  engine::Ref<engine::Widget> _StarAnimationContainer;
  engine::RoutineHandle spawning;
  bool spawningRuns = false;
  // Shared by copies only until they start; each field keeps its own.
  std::shared_ptr<std::vector<engine::Ref<engine::GameObject>>> gameObjects;
  std::shared_ptr<std::mutex> poolLock = std::make_shared<std::mutex>();
};
