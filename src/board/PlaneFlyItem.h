#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/BigNumber.h"
#include "board/UserOwnedPlane.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerHandler.h"
#include "ui/ItemViewBase.h"

namespace engine {
class GameObject;
class Label;
class ParticleSystem;
class PathTween;
class Sprite;
class TrailRenderer;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace engine

// The flight of one plane: sits on the draggable part of a plane item and,
// while the plane is on the track, flies that part along the track path in
// an endless loop, pays every lap it completes, shows the "+" income label,
// turns the part along its way and draws its trail or exhaust. A tap while
// it flies speeds it up for a second. On the apron it only tints itself when
// another plane is dragged over it. The plane item switches it between the
// two states (ChangeState); it never decides on its own.
class PlaneFlyItem : public ItemViewBase, public engine::PointerHandler, public engine::TriggerReceiver {
 public:
  static constexpr const char* PLANE_SPRITE_NAME = "plane";
  static constexpr float PLANE_SPEED_UP_TIME = 1.0f;
  static constexpr float BASE_TRAIL_RENDER_TIME = 0.3f;

  // Starts the flight when the plane is in play, lands it otherwise.
  // `putBack`: the plane flew already and is put back on the track with
  // others (the board's start, a re-sort), not launched by the player.
  void ChangeState(std::shared_ptr<::UserOwnedPlane> ownedPlane, bool putBack = false);
  const std::shared_ptr<::UserOwnedPlane>& UserOwnedPlane() const { return userOwnedPlane; }

  bool IsInAdSpeedUp() const { return isInAdSpeedUp; }
  bool IsSpeedUp() const { return isSpeedUp; }
  float CalculateMoneyPathScale() const { return calculateMoneyPathScale; }
  const BigNumber& ProfitPerCircle() const { return profitPerCircle; }
  // The running path tween; null on the apron and before the first launch.
  const std::shared_ptr<engine::PathTween>& DoPath() const { return doPath; }

  // The trail's length in seconds for a plane level.
  static float TrailTime(int level);

 protected:
  void Awake() override;
  void Update() override;
  void OnItemStart() override {}
  void OnItemDestroy() override;
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

  void OnClick() override;
  void OnDragOver(engine::GameObject& dragged) override;
  void OnDragOut(engine::GameObject& dragged) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  bool IsFlying() const { return userOwnedPlane && userOwnedPlane->IsInPlay; }
  void Bind();
  void Launch(bool putBack);
  // How far along its lap a plane put back on the track starts.
  float PutBackLapShare() const;
  void Land();
  void SetTrailColour(int level);
  void StartMove(float duration, float lapShare = 0.0f);
  void KillPath();
  void UpdateSpeed();
  void ShowTrail(bool shown);
  void PlayGas(bool playing, bool clear = false);
  void ShowScore(const BigNumber& income);
  void HideScore();
  engine::Routine SpeedUpRoutine();

  std::shared_ptr<::UserOwnedPlane> userOwnedPlane;
  std::shared_ptr<engine::PathTween> doPath;
  bool isInAdSpeedUp = false;
  bool isSpeedUp = false;
  float calculateMoneyPathScale = 1.0f;
  // The part of a lap the plane flies before its next pay: less than one
  // for a plane put back part way along, so its first lap pays no more than
  // it flew.
  float lapShareToPay = 1.0f;
  BigNumber profitPerCircle;
  engine::Vec2 lastPositon{};
  engine::Vec2 currentPostion{};
  float rotation = 0.0f;
  bool isAnimInit = false;

  bool bound = false;
  engine::Ref<engine::Sprite> _Sprite;
  engine::Ref<engine::GameObject> _ScoreAnim;
  engine::Ref<engine::Label> _ScoreLabel;
  engine::Ref<engine::TweenPosition> _ScorePosition;
  engine::Ref<engine::TweenAlpha> _ScoreAlpha;
  engine::Ref<engine::TweenScale> _ScoreScale;
  engine::Ref<engine::GameObject> _Trail;
  engine::Ref<engine::TrailRenderer> _TrailRenderer;
  engine::Ref<engine::ParticleSystem> _Gas;
  engine::Ref<engine::ParticleSystem> _ExplodeTrail;
};
