#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoxType.h"
#include "board/UserOwnedPlane.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/routine/Routine.h"
#include "ui/ItemViewBase.h"

namespace engine {
class Animation;
class Animator;
class GameObject;
class Panel;
class ParticleSystem;
class Sprite;
class TweenAlpha;
class TweenRotation;
class TweenScale;
}  // namespace engine
class DragPlaneItem;
class PlaneFlyItem;

// The picture of one apron cell's plane: a parked plane, a plane still in
// its box, or the empty seat (with the recall icon) of a plane flying laps.
// Its parts are the draggable "PlaneItemFly" (which also flies) and the
// parked "PlaneItemFix", both in the group "Plane", and the box. The board
// shows, moves and animates it in answer to the inventory; it launches and
// recalls its plane only through the inventory's flag, and follows
// CMD_PLANE_STATE_CHANGED. While a plane is dragged it highlights itself
// when it could take the merge.
class PlaneItem : public ItemViewBase {
 public:
  static constexpr const char* PLANE_SPRITE_NAME = "plane";
  // The plane picture on the box (shown by the drop clip's DropBoxAnim).
  static constexpr const char* BOX_PLANE_NAME = "BoxPlane";
  static constexpr float CHANGE_POS_DURATION = 0.3f;
  static constexpr float FIX_SIZE = 86.0f;
  static constexpr float FLY_SIZE = 62.0f;
  // The flying part's scale: FLY_SIZE / FIX_SIZE.
  static constexpr float FLY_SCALE = 0.7209302f;
  static constexpr float BOX_LANDING_TIME = 1.03f;
  static constexpr float BOX_AUTO_OPEN_TIME = 8.0f;

  // Shows a plane here, in its box when `box` is one, popping in when it did
  // not come from the shop window.
  void UpdatePlane(std::shared_ptr<::UserOwnedPlane> plane, BoxType box, bool isFromBuyBtn);
  // Takes the plane record and shows its level.
  void UpdateData(std::shared_ptr<::UserOwnedPlane> plane);
  // Centres the item in its (new) cell and shows the plane in its state.
  void MovePlanePos(std::shared_ptr<::UserOwnedPlane> plane);
  // The swap flight of the draggable part from `start` to `end` (world
  // space); the item ends in its own cell showing `plane`.
  void ShowMovePlaneAnim(std::shared_ptr<::UserOwnedPlane> plane, bool isDragedPlane, engine::Vec2 start,
                         engine::Vec2 end);
  // Set the plane's flying flag through the inventory (which saves it and
  // posts CMD_PLANE_STATE_CHANGED).
  void ChangeItemToRun();
  void ChangeItemToStop();
  // Tap on the parked part: recalls a flying plane.
  void StopRun();
  // Tap on the box: opens a landed box.
  void OnClickBox();

  const std::shared_ptr<::UserOwnedPlane>& UserOwnedPlane() const { return userOwnedPlane; }
  BoxType CurrentBoxType() const { return currentBoxType; }
  bool IsBoxShow() const { return isBoxShow; }
  bool IsNeedPosAnim() const { return isNeedPosAnim; }
  engine::GameObject* FlyPlane() const;
  engine::GameObject* FixPlane() const;
  engine::GameObject* PlaneGroup() const;
  engine::GameObject* Box() const;
  engine::GameObject* BackIcon() const;
  engine::GameObject* ChoosenBg() const;
  PlaneFlyItem* Flight() const;

  // The box sprite of a box type ("" for none).
  static const char* BoxSpriteName(BoxType box);

 protected:
  void Awake() override { Bind(); }
  void OnItemStart() override;
  void OnItemDestroy() override {}
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

 private:
  void Bind();
  void CheckBoxState(BoxType box);
  void InitPlaneState();
  void FlyFromBuyButton(bool flag);
  engine::Routine OnPlaneDropDone();
  engine::Routine BoxExplode();
  engine::Routine ShowBoxAnim();
  void PlayFlyPlaneScale(bool toRun);
  void StartTrackAnima();
  void ResetPosition();
  engine::Routine ResetChooseState();
  void UpdateBackIconSpr();
  void ShowPlaneSprites(int level, bool includeFlyPart);
  void OnDragPlane(const std::shared_ptr<::UserOwnedPlane>& dragged);
  void OnReleasePlane();
  DragPlaneItem* Drag() const;

  bool bound = false;
  engine::Ref<engine::GameObject> _FlyPlane;
  engine::Ref<engine::GameObject> _FixPlane;
  engine::Ref<engine::GameObject> _Plane;
  engine::Ref<engine::GameObject> _Box;
  engine::Ref<engine::GameObject> _BackIcon;
  engine::Ref<engine::GameObject> _PlaneAnim;
  engine::Ref<engine::ParticleSystem> _TrackPar;
  engine::Ref<engine::ParticleSystem> _BoxExplode;
  engine::Ref<engine::ParticleSystem> _HighLevelBoxExplode;
  engine::Ref<engine::GameObject> _ChoosenBg;
  engine::Ref<engine::Animation> _DropBoxAnim;
  engine::Ref<engine::TweenScale> _ChoosenTweenScale;
  engine::Ref<engine::TweenAlpha> _ChoosenTweenAlpha;
  engine::Ref<engine::Sprite> _ChoosenBgSprite;
  engine::Ref<PlaneFlyItem> _PlaneFlyItem;

  std::shared_ptr<::UserOwnedPlane> userOwnedPlane;
  bool isBoxShow = false;
  BoxType currentBoxType = BoxType::NoBoxType;
  bool isNeedPosAnim = false;
};
