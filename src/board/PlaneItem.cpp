/*
 * Runs one plane item in its cell: pictures, box, launch and recall, swap flight and the highlight
 * for equal planes. UpdatePlane and MovePlanePos store a plane record and pass through
 * InitPlaneState, which brings the board's data, the flight part and the visuals to the record's
 * state; later changes arrive as CMD_PLANE_STATE_CHANGED. A box is a chain of routines from
 * OnPlaneDropDone through BoxExplode or a tap to ShowBoxAnim, with isBoxShow letting it open once.
 * The draggable part is shared by flight, recall and swap, so each of them first clears what
 * another may have left running on it.
 */
#include "board/PlaneItem.h"

#include <any>
#include <string>
#include <utility>

#include "board/BoardObjects.h"
#include "board/CurrentBoard.h"
#include "board/DragPlaneItem.h"
#include "board/GameStateManager.h"
#include "board/PlaneFlyItem.h"
#include "board/UserDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenRotation.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Sprite.h"
#include "foundation/resource/ResourcePool.h"
#include "online/QoBehaviorEventHelper.h"
#include "quests/GuideManager_S.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

constexpr float kPopInDuration = 0.2f;
constexpr float kPopInFrom = 0.2f;
constexpr float kRunScaleDuration = 0.4f;
constexpr float kLandScaleDuration = 0.2f;
constexpr float kHomeDuration = 0.2f;
constexpr float kSwapSwellDuration = 0.2f;
constexpr float kSwapSwell = 1.8f;
constexpr float kChoosenScale = 1.2f;
constexpr float kChoosenScaleDuration = 0.5f;
constexpr float kBoxScaleWait = 0.08f;
constexpr float kBoxBurstWait = 0.5f;

void SetSprite(engine::GameObject* object, const std::string& name) {
  if (auto* sprite = BoardObjects::ComponentOf<engine::Sprite>(object)) sprite->SetSpriteName(name);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// The curve overshoots before it settles: at 70% of the time it stands at 1.3, so a pop-in from
// 0.2 to 1 reaches 0.2 + 0.8 * 1.3 = 1.24 and then falls back to 1.
const engine::Easing& PopInEasing() {
  static const engine::Easing easing(engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {0.7f, 1.3f}, {1.0f, 1.0f}}));
  return easing;
}

const engine::Easing& SmoothEasing() {
  static const engine::Easing easing(engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {1.0f, 1.0f}}));
  return easing;
}

// Runs out and back: halfway through, the swap's swell stands at its full 1.8, and at the end it
// is at 1 again.
const engine::Easing& SwellEasing() {
  static const engine::Easing easing(engine::AnimationCurve::Smooth({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
  return easing;
}

}  // namespace

const char* PlaneItem::BoxSpriteName(BoxType box) {
  switch (box) {
    case BoxType::NormalType: return "Box_Normal";
    case BoxType::HighLevelType: return "GoldBox";
    case BoxType::BuyPlaneType: return "Box_BuyPlane";
    case BoxType::AdType: return "Box_Normal";
    // There is no picture for this type. CheckBoxState returns before it would ask for one.
    case BoxType::NoBoxType: break;
  }
  return "";
}

void PlaneItem::Bind() {
  // The methods that hand the item a plane call this first, so the parts are there even if nothing
  // else has run yet. Later calls return at once.
  if (bound) return;
  bound = true;
  engine::GameObject& self = gameObject();
  _FlyPlane = BoardObjects::Child(self, "PlaneItemFly");
  _FixPlane = BoardObjects::Child(self, "PlaneItemFix");
  _Plane = BoardObjects::Child(self, "Plane");
  _Box = BoardObjects::Child(self, "Box");
  _BackIcon = BoardObjects::Child(self, "BackIcon");
  _PlaneAnim = BoardObjects::Child(self, "PlaneAnim");
  _TrackPar = BoardObjects::ComponentOf<engine::ParticleSystem>(BoardObjects::Child(self, "TrackPar"));
  _BoxExplode = BoardObjects::ComponentOf<engine::ParticleSystem>(BoardObjects::Child(self, "BoxExplode"));
  _HighLevelBoxExplode = BoardObjects::ComponentOf<engine::ParticleSystem>(BoardObjects::Child(self, "HighLevelBoxExplode"));
  _ChoosenBg = BoardObjects::Child(self, "ChoosenBg");
  _ChoosenTweenAlpha = BoardObjects::ComponentOf<engine::TweenAlpha>(_ChoosenBg.Get());
  _ChoosenBgSprite = BoardObjects::ComponentOf<engine::Sprite>(_ChoosenBg.Get());
  _DropBoxAnim = self.GetComponent<engine::Animation>();
  _PlaneFlyItem = BoardObjects::ComponentOf<PlaneFlyItem>(_FlyPlane.Get());
}

engine::GameObject* PlaneItem::FlyPlane() const { return _FlyPlane.Get(); }
engine::GameObject* PlaneItem::FixPlane() const { return _FixPlane.Get(); }
engine::GameObject* PlaneItem::PlaneGroup() const { return _Plane.Get(); }
engine::GameObject* PlaneItem::Box() const { return _Box.Get(); }
engine::GameObject* PlaneItem::BackIcon() const { return _BackIcon.Get(); }
engine::GameObject* PlaneItem::ChoosenBg() const { return _ChoosenBg.Get(); }

PlaneFlyItem* PlaneItem::Flight() const { return _PlaneFlyItem.Get(); }

// Looked up on each call and null when the part or the component is missing, so callers check the
// result.
DragPlaneItem* PlaneItem::Drag() const { return BoardObjects::ComponentOf<DragPlaneItem>(_FlyPlane.Get()); }

void PlaneItem::OnItemStart() {
  if (engine::Sprite* sprite = _ChoosenBgSprite.Get()) ResourcePool::Instance().SetAtlas(*sprite);
}

std::vector<std::uint32_t>& PlaneItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_ONDRAG_PLANE);
  notifyList.push_back(NotifyConst::CMD_ON_RELEASE_PLANE);
  notifyList.push_back(NotifyConst::CMD_PLANE_STATE_CHANGED);
  notifyList.push_back(NotifyConst::CMD_UPDATE_PLANE_TRAIL_STATE);
  return notifyList;
}

void PlaneItem::UpdatePlane(std::shared_ptr<::UserOwnedPlane> plane, BoxType box, bool isFromBuyBtn) {
  Bind();
  // The item has to be active before CheckBoxState starts the box routines, since hiding an object
  // stops them.
  gameObject().SetActive(true);
  transform().SetLocalPosition({});
  currentBoxType = box;
  // Bind searches only once, so a flight component put on the part since then is picked up here.
  _PlaneFlyItem = BoardObjects::ComponentOf<PlaneFlyItem>(_FlyPlane.Get());
  // The record goes in first: the box picture and the state step below both read it.
  UpdateData(std::move(plane));
  CheckBoxState(box);
  InitPlaneState();
  if (engine::GameObject* fix = _FixPlane.Get()) {
    // A tap on the parked picture recalls the plane, and StopRun ignores it when the plane is not
    // flying. The reference turns null if the item is gone by then.
    engine::EventListener::Get(*fix).onClick.Assign([self = engine::Ref<PlaneItem>(this)](engine::GameObject&) {
      if (PlaneItem* item = self.Get()) item->StopRun();
    });
  }
  FlyFromBuyButton(isFromBuyBtn);
}

void PlaneItem::UpdateData(std::shared_ptr<::UserOwnedPlane> plane) {
  Bind();
  userOwnedPlane = std::move(plane);
  if (userOwnedPlane) ShowPlaneSprites(userOwnedPlane->OwnedPlaneLevel, true);
  // Cleared before ResetPosition, so that the part is put home at once instead of gliding there
  // from the last plane's place.
  isNeedPosAnim = false;
  ResetPosition();
}

void PlaneItem::ShowPlaneSprites(int level, bool includeFlyPart) {
  const std::string name = PLANE_SPRITE_NAME + std::to_string(level);
  // A swap leaves the flying part's picture alone, because that part still shows the plane that is
  // travelling.
  if (includeFlyPart) SetSprite(_FlyPlane.Get(), name);
  SetSprite(_FixPlane.Get(), name);
  SetSprite(_PlaneAnim.Get(), name);
}

void PlaneItem::MovePlanePos(std::shared_ptr<::UserOwnedPlane> plane) {
  Bind();
  transform().SetLocalPosition({});
  UpdateData(std::move(plane));
  InitPlaneState();
}

void PlaneItem::InitPlaneState() {
  if (!userOwnedPlane) return;
  if (userOwnedPlane->IsInPlay) {
    // Comes before ChangeState, because PutBackLapShare counts only planes already marked as in
    // play.
    ChangeItemToRun();
  } else {
    isNeedPosAnim = false;
    ChangeItemToStop();
  }
  // The true marks a plane put back on the track, which spreads planes of one level along the lap.
  if (PlaneFlyItem* flight = _PlaneFlyItem.Get()) flight->ChangeState(userOwnedPlane, true);
  if (userOwnedPlane->IsInPlay) {
    StartTrackAnima();
  } else {
    ResetPosition();
  }
}

// Marks the plane as flying in its record and in the board's data. The path tween itself is
// started by PlaneFlyItem::ChangeState.
void PlaneItem::ChangeItemToRun() {
  if (!userOwnedPlane) return;
  userOwnedPlane->IsInPlay = true;
  CurrentBoard::Planes().ChangePlaneState(true, userOwnedPlane->OwnedPlanePos);
}

void PlaneItem::ChangeItemToStop() {
  if (!userOwnedPlane) return;
  userOwnedPlane->IsInPlay = false;
  CurrentBoard::Planes().ChangePlaneState(false, userOwnedPlane->OwnedPlanePos);
}

void PlaneItem::FlyFromBuyButton(bool flag) {
  if (!flag) return;
  engine::GameObject& self = gameObject();
  self.transform().SetLocalScale({kPopInFrom, kPopInFrom});
  engine::TweenScale* scale = engine::TweenScale::Begin(self, kPopInDuration, {1.0f, 1.0f});
  scale->SetFrom({kPopInFrom, kPopInFrom});
  scale->SetEasing(PopInEasing());
  // The fade also starts at 0.2 but uses the curve without overshoot, so alpha stays within its
  // range.
  engine::TweenAlpha* alpha = engine::TweenAlpha::Begin(self, kPopInDuration, 1.0f);
  alpha->SetFrom(kPopInFrom);
  alpha->SetEasing(SmoothEasing());
  // Both tweens last 0.2 seconds, and either may finish first. Setting scale and alpha to 1 here
  // makes the end state the same in both cases.
  scale->SetOnFinished([self = engine::Ref<PlaneItem>(this), alpha = engine::Ref<engine::TweenAlpha>(alpha)] {
    PlaneItem* item = self.Get();
    if (!item) return;
    item->transform().SetLocalScale({1.0f, 1.0f});
    if (engine::TweenAlpha* fade = alpha.Get()) {
      fade->SetEnabled(false);
      fade->SetValue(1.0f);
    }
  });
}

void PlaneItem::CheckBoxState(BoxType box) {
  if (box == BoxType::NoBoxType) return;
  // The plane stays hidden behind the box until ShowBoxAnim shows it again.
  SetActive(_Plane.Get(), false);
  // The picture of the plane inside the box: the drop clip shows it once the
  // box has landed.
  if (engine::GameObject* inside = BoardObjects::Child(gameObject(), BOX_PLANE_NAME)) {
    inside->SetActive(false);
    if (userOwnedPlane) SetSprite(inside, PLANE_SPRITE_NAME + std::to_string(userOwnedPlane->OwnedPlaneLevel));
  }
  if (engine::Animation* drop = _DropBoxAnim.Get()) drop->Play();
  SetSprite(_Box.Get(), BoxSpriteName(box));
  StartRoutine(OnPlaneDropDone());
}

engine::Routine PlaneItem::OnPlaneDropDone() {
  engine::GameObject* box = _Box.Get();
  SetActive(box, true);
  // An earlier opening left the spin and the pop at their ends, so both are rewound before the box
  // is seen again.
  if (auto* spin = BoardObjects::ComponentOf<engine::TweenRotation>(box)) spin->ResetToBeginning();
  if (auto* pop = BoardObjects::ComponentOf<engine::TweenScale>(box)) pop->ResetToBeginning();
  if (userOwnedPlane) BoardObjects::Send(NotifyConst::CMD_RECOVER_AIRPORT_TAG, {userOwnedPlane->OwnedPlanePos});
  co_await engine::WaitForSeconds{BOX_LANDING_TIME};

  // Fetched again after the wait: the box may have been destroyed meanwhile, and the pointer taken
  // above would then dangle.
  if (engine::GameObject* landed = _Box.Get()) {
    engine::EventListener::Get(*landed).onClick.Assign([self = engine::Ref<PlaneItem>(this)](engine::GameObject&) {
      if (PlaneItem* item = self.Get()) item->OnClickBox();
    });
  }
  // From here on either a tap or the timer may open the box. Before the landing both are refused.
  isBoxShow = true;
  StartRoutine(BoxExplode());
}

engine::Routine PlaneItem::BoxExplode() {
  co_await engine::WaitForSeconds{BOX_AUTO_OPEN_TIME};
  // A tap may have opened the box during the wait, in which case the flag is already false and
  // nothing more happens.
  if (isBoxShow) StartRoutine(ShowBoxAnim());
}

void PlaneItem::OnClickBox() {
  if (isBoxShow) StartRoutine(ShowBoxAnim());
}

engine::Routine PlaneItem::ShowBoxAnim() {
  // Cleared before the first wait, so that a tap during the spin can't start a second opening.
  isBoxShow = false;
  BoardObjects::Send(NotifyConst::CMD_NORMAL_BOX_DESTROY);
  SoundManager::Instance().PlayExplodeChestClip();
  if (auto* spin = BoardObjects::ComponentOf<engine::TweenRotation>(_Box.Get())) {
    spin->PlayForward();
    // Waits for the spin's own length. A box without a spin goes straight on to show the plane.
    co_await engine::WaitForSeconds{spin->Duration()};
  }
  // The plane appears while the box is still there: the burst follows after 0.08 seconds, and the
  // box goes 0.5 seconds later, 0.58 in all.
  SetActive(_Plane.Get(), true);
  if (auto* pop = BoardObjects::ComponentOf<engine::TweenScale>(_Box.Get())) pop->PlayForward();
  co_await engine::WaitForSeconds{kBoxScaleWait};
  if (engine::ParticleSystem* burst = _BoxExplode.Get()) burst->Play();
  co_await engine::WaitForSeconds{kBoxBurstWait};
  SetActive(_Box.Get(), false);
  currentBoxType = BoxType::NoBoxType;
}

void PlaneItem::StartTrackAnima() {
  PlayFlyPlaneScale(true);
  SetActive(_BackIcon.Get(), true);
  UpdateBackIconSpr();
  engine::ParticleSystem* launch = _TrackPar.Get();
  engine::GameObject* fly = _FlyPlane.Get();
  if (launch && fly) {
    // The launch effect plays where the flying part is now, so this has to come after ChangeState,
    // which moves the part onto the track.
    launch->transform().SetWorldPosition(fly->transform().WorldPosition());
    launch->Play();
  }
}

void PlaneItem::PlayFlyPlaneScale(bool toRun) {
  engine::GameObject* fly = _FlyPlane.Get();
  if (!fly) return;
  const engine::Vec2 small{FLY_SCALE, FLY_SCALE};
  const engine::Vec2 full{1.0f, 1.0f};
  // Begin is given only the target, so the starting scale is set first. A launch shrinks the part
  // over 0.4 seconds, a landing grows it back over 0.2.
  fly->transform().SetLocalScale(toRun ? full : small);
  engine::TweenScale::Begin(*fly, toRun ? kRunScaleDuration : kLandScaleDuration, toRun ? small : full);
}

void PlaneItem::ResetPosition() {
  engine::GameObject* fly = _FlyPlane.Get();
  if (!fly) return;
  engine::GameObject* fixParent = _FixPlane ? _FixPlane->Parent() : nullptr;
  // The flight turned the part along the track. Parked, it takes the tilt of the fixed picture's
  // parent again.
  fly->transform().SetLocalRotation(fixParent ? fixParent->transform().LocalRotation() : 0.0f);
  // A launch's shrink still running would otherwise shrink the parked plane.
  if (auto* shrink = fly->GetComponent<engine::TweenScale>()) shrink->SetEnabled(false);
  fly->transform().SetLocalScale({1.0f, 1.0f});
  SetActive(_BackIcon.Get(), false);
  // After a recall the part glides to its cell in 0.2 seconds. In the other cases it is placed
  // there directly.
  if (isNeedPosAnim) {
    engine::TweenPosition::Begin(*fly, kHomeDuration, {});
  } else {
    // A glide still running would overwrite the position set on the next line.
    if (auto* home = fly->GetComponent<engine::TweenPosition>()) home->SetEnabled(false);
    fly->transform().SetLocalPosition({});
  }
}

void PlaneItem::StopRun() {
  if (!userOwnedPlane || !userOwnedPlane->IsInPlay) return;
  QoBehaviorEventHelper::TrackFirstOperation("firsttime_recall_plane", userOwnedPlane->OwnedPlaneLevel);
  // When the guide answers true the recall ends here: the plane keeps flying and the count stays
  // as it is.
  if (GuideManager_S::Instance().CheckGuideLogic(engine::Ref<engine::Object>(&gameObject()), SourceOperate::RetrunPlane,
                                                 {})) {
    return;
  }
  // Set before the state change, so that a ResetPosition caused by it already finds the flag and
  // lets the plane glide home.
  isNeedPosAnim = true;
  ChangeItemToStop();
  PlayFlyPlaneScale(false);
  SetActive(_BackIcon.Get(), false);
  UserDataManager& planes = CurrentBoard::Planes();
  // The check of IsInPlay at the top keeps a second tap from lowering the count again.
  planes.SetCurrentPlaneInPlay(planes.CurrentPlaneInPlay() - 1);
}

void PlaneItem::UpdateBackIconSpr() {
  // Other users keep the atlas the icon already has.
  if (!GameStateManager::Instance().IsNewTypeUser()) return;
  if (auto* icon = BoardObjects::ComponentOf<engine::Sprite>(_BackIcon.Get())) {
    icon->SetAtlas(ResourcePool::Instance().LoadAtlas("NewTypeAtlas"));
  }
}

void PlaneItem::ShowMovePlaneAnim(std::shared_ptr<::UserOwnedPlane> plane, bool /*isDragedPlane*/, engine::Vec2 start,
                                  engine::Vec2 end) {
  Bind();
  engine::GameObject* fly = _FlyPlane.Get();
  if (!fly) return;
  // Dragging stays off during the swap, and the finish handler below turns it back on.
  if (DragPlaneItem* drag = Drag()) drag->SetEnabled(false);
  fly->transform().SetLocalPosition({});
  userOwnedPlane = std::move(plane);
  // The fixed picture changes to the new plane at once, while the flying part keeps the old
  // picture until it arrives.
  if (userOwnedPlane) ShowPlaneSprites(userOwnedPlane->OwnedPlaneLevel, false);

  fly->transform().SetLocalScale({1.0f, 1.0f});
  engine::TweenScale* swell = engine::TweenScale::Begin(*fly, kSwapSwellDuration, {kSwapSwell, kSwapSwell});
  swell->SetFrom({1.0f, 1.0f});
  swell->SetEasing(SwellEasing());
  fly->transform().SetWorldPosition(start);
  // The last argument selects world space, since start and end are given as world positions.
  engine::TweenPosition* flight = engine::TweenPosition::Begin(*fly, CHANGE_POS_DURATION, end, true);
  flight->SetFrom(start);
  flight->SetEasing(DragPlaneItem::BackEasing());
  flight->SetOnFinished([self = engine::Ref<PlaneItem>(this)] {
    PlaneItem* item = self.Get();
    engine::GameObject* part = item ? item->_FlyPlane.Get() : nullptr;
    if (!part) return;
    if (item->userOwnedPlane) SetSprite(part, PLANE_SPRITE_NAME + std::to_string(item->userOwnedPlane->OwnedPlaneLevel));
    // ResetPosition uses the same component for its glide to local zero. Left in world space, that
    // glide would head for the world's origin instead of the cell.
    if (auto* moved = part->GetComponent<engine::TweenPosition>()) moved->SetWorldSpace(false);
    part->transform().SetLocalPosition({});
    if (auto* swollen = part->GetComponent<engine::TweenScale>()) swollen->SetEnabled(false);
    part->transform().SetLocalScale({1.0f, 1.0f});
    if (DragPlaneItem* drag = item->Drag()) drag->SetEnabled(true);
  });
}

void PlaneItem::HandleNoti(const Varkel::Notification& notification) {
  // A hidden item takes no part in drags or state changes.
  if (!gameObject().ActiveInHierarchy()) return;
  switch (notification.name) {
    case NotifyConst::CMD_ONDRAG_PLANE:
      OnDragPlane(notification.Param<std::shared_ptr<::UserOwnedPlane>>(0));
      break;
    case NotifyConst::CMD_ON_RELEASE_PLANE:
      OnReleasePlane();
      break;
    case NotifyConst::CMD_PLANE_STATE_CHANGED: {
      const bool flying = notification.Param<bool>(0);
      const int position = notification.Param<int>(1);
      // Every listening item gets this message, so all but the one in the named cell drop it.
      if (!userOwnedPlane || userOwnedPlane->OwnedPlanePos != position) break;
      userOwnedPlane->IsInPlay = flying;
      // No put-back here: the plane starts at the beginning of the lap and its first lap pays in
      // full.
      if (PlaneFlyItem* flight = _PlaneFlyItem.Get()) flight->ChangeState(userOwnedPlane);
      if (flying) {
        StartTrackAnima();
      } else {
        ResetPosition();
      }
      break;
    }
    case NotifyConst::CMD_UPDATE_PLANE_TRAIL_STATE:
      UpdateBackIconSpr();
      break;
    default:
      break;
  }
}

void PlaneItem::OnDragPlane(const std::shared_ptr<::UserOwnedPlane>& dragged) {
  // Dragging a level 4 plane out of cell 2 highlights the parked level 4 planes in the other
  // cells. Flying planes, other levels and cell 2 itself stay plain.
  if (!userOwnedPlane || !dragged || userOwnedPlane->IsInPlay) return;
  if (userOwnedPlane->OwnedPlaneLevel != dragged->OwnedPlaneLevel) return;
  if (userOwnedPlane->OwnedPlanePos == dragged->OwnedPlanePos) return;
  engine::GameObject* highlight = _ChoosenBg.Get();
  if (!highlight) return;
  highlight->SetActive(true);
  if (engine::TweenAlpha* fade = _ChoosenTweenAlpha.Get()) fade->PlayForward();
  // The pulse lives from the drag to its release, and its presence also tells OnReleasePlane that
  // this item was highlighted.
  if (!_ChoosenTweenScale) {
    auto* pulse = highlight->AddComponent<engine::TweenScale>();
    _ChoosenTweenScale = pulse;
  }
  engine::TweenScale* pulse = _ChoosenTweenScale.Get();
  highlight->transform().SetLocalScale({1.0f, 1.0f});
  pulse->SetFrom({1.0f, 1.0f});
  pulse->SetTo({kChoosenScale, kChoosenScale});
  pulse->SetDuration(kChoosenScaleDuration);
  pulse->SetStyle(engine::TweenStyle::PingPong);
  pulse->ResetToBeginning();
  pulse->PlayForward();
}

void PlaneItem::OnReleasePlane() {
  engine::TweenScale* pulse = _ChoosenTweenScale.Get();
  // No pulse means this item was not highlighted, so there is nothing to take back.
  if (!pulse) return;
  pulse->SetEnabled(false);
  engine::Destroy(*pulse);
  // Cleared at once, so that the next drag adds a new pulse instead of driving the one being
  // destroyed.
  _ChoosenTweenScale = nullptr;
  if (engine::GameObject* highlight = _ChoosenBg.Get()) highlight->transform().SetLocalScale({1.0f, 1.0f});
  if (engine::TweenAlpha* fade = _ChoosenTweenAlpha.Get()) fade->ResetToBeginning();
  StartRoutine(ResetChooseState());
}

engine::Routine PlaneItem::ResetChooseState() {
  // The highlight is hidden after the length of its fade, or without a fade after a wait of 0.
  const float wait = _ChoosenTweenAlpha ? _ChoosenTweenAlpha->Duration() : 0.0f;
  co_await engine::WaitForSeconds{wait};
  if (engine::TweenAlpha* fade = _ChoosenTweenAlpha.Get()) fade->SetEnabled(false);
  SetActive(_ChoosenBg.Get(), false);
}
