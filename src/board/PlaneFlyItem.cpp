/*
 * Flies a plane round the track and turns its laps into coins. ChangeState stores the shared plane
 * record and goes to Launch or Land; Launch reads the level's table row, and StartMove builds the
 * looping path tween. UpdateSpeed sets the tween's speed from the VIP, timer and booster state,
 * while SpeedUpRoutine doubles and later halves the speed it finds. The trigger at the track's end
 * pays the lap and shows the label. These paths share doPath, isInAdSpeedUp and isSpeedUp, so a
 * change to one must respect the others.
 */
#include "board/PlaneFlyItem.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <string>

#include "board/BoardObjects.h"
#include "board/CalculateMoneyUtil.h"
#include "board/CurrentBoard.h"
#include "board/DragPlaneItem.h"
#include "board/MakeUpTimeManager.h"
#include "board/MoneyManager.h"
#include "board/PathTimeScale.h"
#include "board/TagConst.h"
#include "board/UserDataManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "foundation/tables/CSVModelManager.h"
#include "progression/BoosterController.h"
#include "store/PurchaseDataManager.h"
#include "ui/NotificationController.h"
#include "ui/NotifyConst.h"
#include "ui/SoundManager.h"

namespace {

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kTrailTimePerLevel = 0.005f;
constexpr float kShortestTrailTime = 0.1f;
constexpr int kTrailSortingOrder = 3;
// A tap doubles the flight and the income factor for PLANE_SPEED_UP_TIME.
constexpr double kTapBoostFactor = 2.0;
constexpr float kScoreRiseFrom = 40.0f;
constexpr float kScoreRiseTo = 90.0f;
const engine::Color kDraggedOverTint = engine::Color::FromBytes(205, 205, 205, 255);

// Runs its undo step unless told the work finished: the routine holding it
// was stopped midway (its object hidden or destroyed).
class UndoUnlessFinished {
 public:
  explicit UndoUnlessFinished(std::function<void()> undo) : undo_(std::move(undo)) {}
  // A copy would run the undo step a second time.
  UndoUnlessFinished(const UndoUnlessFinished&) = delete;
  UndoUnlessFinished& operator=(const UndoUnlessFinished&) = delete;
  ~UndoUnlessFinished() {
    if (undo_) undo_();
  }
  void Finished() { undo_ = nullptr; }

 private:
  std::function<void()> undo_;
};

}  // namespace

// Higher levels get shorter trails down to a floor: level 10 gives 0.3 - 0.05 = 0.25 seconds, and
// from level 40 on the result stays at 0.1.
float PlaneFlyItem::TrailTime(int level) {
  return std::max(BASE_TRAIL_RENDER_TIME - kTrailTimePerLevel * static_cast<float>(level), kShortestTrailTime);
}

void PlaneFlyItem::Awake() { Bind(); }

void PlaneFlyItem::Bind() {
  // Awake and ChangeState both call this, so the parts are found whichever comes first, and the
  // later call returns at once.
  if (bound) return;
  bound = true;
  engine::GameObject& self = gameObject();
  _Sprite = self.GetComponent<engine::Sprite>();
  _Trail = BoardObjects::Child(self, "Trail");
  _TrailRenderer = BoardObjects::ComponentOf<engine::TrailRenderer>(_Trail.Get());
  _Gas = BoardObjects::ComponentOf<engine::ParticleSystem>(BoardObjects::Child(self, "Gas"));
  _ExplodeTrail = BoardObjects::ComponentOf<engine::ParticleSystem>(BoardObjects::Child(self, "ExplodeTrail"));
  // The label lives beside the flying part, in the space of its parent, so
  // that it rises from wherever the plane is.
  engine::GameObject* group = self.Parent();
  _ScoreAnim = group ? BoardObjects::Child(*group, "ScoreAnim") : nullptr;
  _ScoreLabel = BoardObjects::ComponentOf<engine::Label>(_ScoreAnim ? BoardObjects::Child(*_ScoreAnim, "ScoreLabel") : nullptr);
  if (engine::Label* label = _ScoreLabel.Get()) {
    _ScorePosition = label->gameObject().GetComponent<engine::TweenPosition>();
    _ScoreAlpha = label->gameObject().GetComponent<engine::TweenAlpha>();
    _ScoreScale = label->gameObject().GetComponent<engine::TweenScale>();
  }
}

std::vector<std::uint32_t>& PlaneFlyItem::AddNotify() {
  notifyList.push_back(NotifyConst::CMD_SPEED_UP_START);
  notifyList.push_back(NotifyConst::CMD_SPEED_UP_STOP);
  notifyList.push_back(NotifyConst::CMD_VIP_STATUS_CHANGE);
  notifyList.push_back(NotifyConst::CMD_BUY_BOOSTER);
  return notifyList;
}

// The path tween loops without end, so it has to be killed with the item.
void PlaneFlyItem::OnItemDestroy() { KillPath(); }

void PlaneFlyItem::ChangeState(std::shared_ptr<::UserOwnedPlane> ownedPlane, bool putBack) {
  Bind();
  // The record is shared, so IsFlying sees a change of IsInPlay made elsewhere at once, even
  // before the next ChangeState.
  userOwnedPlane = std::move(ownedPlane);
  if (!userOwnedPlane) return;
  if (userOwnedPlane->IsInPlay) {
    Launch(putBack);
  } else {
    Land();
  }
}

void PlaneFlyItem::Launch(bool putBack) {
  const int level = userOwnedPlane->OwnedPlaneLevel;
  // A flying plane has its own picture: level 7 shows "plane7_f" in flight and "plane7" when
  // parked.
  if (_Sprite) _Sprite->SetSpriteName(PLANE_SPRITE_NAME + std::to_string(level) + "_f");
  // Without the plane tag and the drag component the flying part can't be dragged, and the drag
  // handlers that check the tag ignore it.
  gameObject().SetTag(TagConst::TAG_UNTAGGED);
  if (auto* drag = gameObject().GetComponent<DragPlaneItem>()) drag->SetEnabled(false);

  // Levels count from 1 and rows from 0. A level without a row makes at() throw.
  const PlanesDataModel& row = *CurrentBoard::Tables().PlanesDataList().at(static_cast<std::size_t>(level - 1));
  // Income of one full lap before any factor: 5 coins a second over a 4-second lap make 20.
  profitPerCircle.SetNumber(row.ProfitPerSec).Times(row.OneCircleTime);

  if (engine::TrailRenderer* trail = _TrailRenderer.Get()) {
    trail->SetEnabled(true);
    trail->SetSortingOrder(kTrailSortingOrder);
    trail->SetTime(TrailTime(level));
  }
  SetTrailColour(level);
  StartMove(static_cast<float>(row.OneCircleTime), putBack ? PutBackLapShare() : 0.0f);
}

// Planes put back on the track together would all start at the lap's
// beginning, and those of one level, flying at one speed, would stay on top
// of each other with their income labels: the k-th of n such planes (by
// cell) starts k/n of a lap along.
float PlaneFlyItem::PutBackLapShare() const {
  int ahead = 0;
  int sameLevel = 0;
  for (const auto& [cell, plane] : CurrentBoard::Planes().UserOwnedPlaneDic()) {
    // This plane's own entry counts towards sameLevel but never towards ahead.
    if (!plane || !plane->IsInPlay || plane->OwnedPlaneLevel != userOwnedPlane->OwnedPlaneLevel) continue;
    ++sameLevel;
    if (plane->OwnedPlanePos < userOwnedPlane->OwnedPlanePos) ++ahead;
  }
  // Three flying planes of one level in cells 2, 5 and 9 start at 0, 1/3 and 2/3 of the lap. A
  // plane alone at its level starts at 0.
  return sameLevel > 1 ? static_cast<float>(ahead) / static_cast<float>(sameLevel) : 0.0f;
}

void PlaneFlyItem::SetTrailColour(int level) {
  const std::vector<ColorModel> colours = CurrentBoard::Tables().GetPlaneTrailModels();
  // A level beyond the colour table leaves the trail's colours as they are.
  if (static_cast<int>(colours.size()) < level) return;
  const ColorModel& row = colours[static_cast<std::size_t>(level - 1)];
  const engine::Color colour(row.R, row.G, row.B, 1.0f);
  if (engine::TrailRenderer* trail = _TrailRenderer.Get()) trail->SetColors(colour, colour);
  if (engine::ParticleSystem* burst = _ExplodeTrail.Get()) {
    burst->Settings().trailColorOverLifetime = engine::ColorGradient::Constant(colour);
  }
}

void PlaneFlyItem::StartMove(float duration, float lapShare) {
  const std::vector<engine::Vec2>& path = CurrentBoard::Planes().TrackPath;
  if (path.size() < 2) throw std::logic_error("The track has no path to fly");
  // The old tween goes first, or two tweens would move the same object.
  KillPath();
  transform().SetWorldPosition(path.front());
  engine::PathOptions options;
  options.type = engine::PathType::CatmullRom;
  options.resolution = 10;
  doPath = engine::Tweens::Path(gameObject(), path, duration, options);
  doPath->SetLoops(-1, engine::LoopType::Restart);
  doPath->SetEase(engine::Ease::Linear);
  // With a 6-second lap and a share of 1/3 the tween jumps to second 2, and the first arrival then
  // pays the remaining 2/3 of the lap.
  if (lapShare > 0.0f) doPath->Goto(lapShare * duration, true);
  lapShareToPay = 1.0f - lapShare;
  // Taken after the jump along the lap, so that the first Update doesn't turn the plane along that
  // jump.
  lastPositon = transform().LocalPosition();
  // A plane launched while the timer runs was not flying when CMD_SPEED_UP_START came, so it asks
  // the timer itself.
  if (CurrentBoard::SpeedUpTimer().IsSpeedUp()) {
    isInAdSpeedUp = true;
    ShowTrail(true);
    PlayGas(false);
  } else {
    ShowTrail(false);
    PlayGas(true);
  }
  // Comes last because it needs the new tween and the flag set just above.
  UpdateSpeed();
}

void PlaneFlyItem::Land() {
  isInAdSpeedUp = false;
  // Must run before KillPath: without a tween UpdateSpeed returns at once and the profit change is
  // not announced.
  UpdateSpeed();
  PlayGas(false, true);
  ShowTrail(false);
  gameObject().SetTag(TagConst::PLANE);
  if (auto* drag = gameObject().GetComponent<DragPlaneItem>()) drag->SetEnabled(true);
  if (_Sprite) _Sprite->SetSpriteName(PLANE_SPRITE_NAME + std::to_string(userOwnedPlane->OwnedPlaneLevel));
  KillPath();
}

void PlaneFlyItem::KillPath() {
  if (doPath) doPath->Kill(false);
  // A null doPath is how the other methods know there is no flight to speed up or to pay.
  doPath.reset();
}

void PlaneFlyItem::UpdateSpeed() {
  if (!doPath) return;
  float factor = PathTimeScale::NORMAL_SCALE;
  if (PurchaseDataManager::Instance().IsVip()) {
    factor = isInAdSpeedUp ? PathTimeScale::VIP_SPEED_UP_SCALE : PathTimeScale::VIP_NORMAL_SCALE;
  } else if (isInAdSpeedUp) {
    factor = PathTimeScale::NORMAL_SPEED_UP_SCALE;
  }
  // Kept apart from the booster and tap factors, which go to the tween alone, because
  // OnTriggerEnter hands exactly this factor to GetRealProfit.
  calculateMoneyPathScale = factor;
  // A tap boost running meanwhile keeps its doubling, so its end (which
  // halves the speed) leaves the plane at the new factor.
  const float boost = isSpeedUp ? 2.0f : 1.0f;
  // A tapped VIP plane during the timer gets 1.8 * 2 = 3.6 times the booster's multiplier.
  doPath->SetSpeed(factor * BoosterController().BoosterQuarterSpeedMultiplier() * boost);
  BoardObjects::Send(NotifyConst::CMD_PROFIT_PERSEC_CHANGED);
}

void PlaneFlyItem::ShowTrail(bool shown) {
  if (engine::GameObject* trail = _Trail.Get()) trail->SetActive(shown);
}

void PlaneFlyItem::PlayGas(bool playing, bool clear) {
  engine::ParticleSystem* gas = _Gas.Get();
  if (!gas) return;
  if (playing) {
    gas->Play();
  } else {
    gas->Stop(clear);
  }
}

void PlaneFlyItem::HandleNoti(const Varkel::Notification& notification) {
  switch (notification.name) {
    case NotifyConst::CMD_SPEED_UP_START:
      // A repeated start changes nothing. A parked plane skips the message and picks up the
      // timer's state at its next launch.
      if (IsFlying() && !isInAdSpeedUp) {
        isInAdSpeedUp = true;
        UpdateSpeed();
        ShowTrail(true);
        PlayGas(false);
      }
      break;
    case NotifyConst::CMD_SPEED_UP_STOP:
      if (IsFlying() && isInAdSpeedUp) {
        isInAdSpeedUp = false;
        UpdateSpeed();
        ShowTrail(false);
        PlayGas(true);
      }
      break;
    case NotifyConst::CMD_VIP_STATUS_CHANGE:
    case NotifyConst::CMD_BUY_BOOSTER:
      // A bought speed booster takes effect on the planes already flying.
      UpdateSpeed();
      break;
    default:
      break;
  }
}

void PlaneFlyItem::OnClick() {
  // While a boost runs further taps are dropped, so the doubling never stacks.
  if (!IsFlying() || isSpeedUp || !doPath) return;
  StartRoutine(SpeedUpRoutine());
}

engine::Routine PlaneFlyItem::SpeedUpRoutine() {
  UserDataManager& planes = CurrentBoard::Planes();
  // The board's planes are keyed by cell number written as text. With no entry for the cell there
  // is no boost.
  auto entry = planes.UserOwnedPlaneDic().Find(std::to_string(userOwnedPlane->OwnedPlanePos));
  if (entry == nullptr) co_return;
  // The routine holds on to this record for the whole boost: userOwnedPlane may be replaced during
  // the wait, and EndBoost has to reach the record that StartBoost changed.
  std::shared_ptr<::UserOwnedPlane> boosted = *entry;

  SoundManager::Instance().PlaySpeedUpClip();
  if (engine::ParticleSystem* burst = _ExplodeTrail.Get()) burst->Play();
  ShowTrail(true);
  PlayGas(false);
  // Tells an UpdateSpeed during the boost to keep the factor 2, so that halving at the end still
  // gives the right speed: 1.5 becomes 3, then 1.5 again.
  isSpeedUp = true;
  if (doPath) doPath->SetSpeed(doPath->Speed() * 2.0f);
  boosted->StartBoost(kTapBoostFactor);
  // A boost cut short (a shake-sort destroys every plane item) must not leave
  // the plane doubled for the rest of the process.
  UndoUnlessFinished undo([boosted, self = engine::Ref<PlaneFlyItem>(this)] {
    boosted->EndBoost(kTapBoostFactor);
    // The plane record can outlive the item, so the record is always restored and the speed only
    // if the item still exists.
    if (PlaneFlyItem* flight = self.Get()) {
      flight->isSpeedUp = false;
      if (flight->doPath) flight->doPath->SetSpeed(flight->doPath->Speed() * 0.5f);
    }
  });
  BoardObjects::Send(NotifyConst::CMD_PROFIT_PERSEC_CHANGED);

  // The plane may land or start anew during the wait, so the tween and the flying state are read
  // again afterwards.
  co_await engine::WaitForSeconds{PLANE_SPEED_UP_TIME};

  // The lines below do the undo's work. Left armed, it would end the boost and halve the speed a
  // second time when the routine ends.
  undo.Finished();
  if (doPath) doPath->SetSpeed(doPath->Speed() * 0.5f);
  boosted->EndBoost(kTapBoostFactor);
  // While the timer runs the trail stays on and the exhaust off, as that state wants them.
  if (!isInAdSpeedUp) {
    ShowTrail(false);
    if (IsFlying()) PlayGas(true);
  }
  if (engine::ParticleSystem* burst = _ExplodeTrail.Get()) burst->Stop();
  isSpeedUp = false;
  BoardObjects::Send(NotifyConst::CMD_PROFIT_PERSEC_CHANGED);
}

void PlaneFlyItem::OnTriggerEnter(engine::Collider& other) {
  if (!IsFlying() || !other.gameObject().CompareTag(TagConst::TRACK_END) || !doPath) return;
  BigNumber income = CalculateMoneyUtil::GetRealProfit(profitPerCircle, calculateMoneyPathScale);
  // A plane put back a third of the way along pays 2/3 of its first lap, so 300 coins become about
  // 200. Every later lap pays in full.
  if (lapShareToPay < 1.0f) income.Times(lapShareToPay);
  lapShareToPay = 1.0f;
  CurrentBoard::Money().AddUserMoney(income, true);
  ShowScore(income);
  BoardObjects::Send(NotifyConst::CMD_PLANE_ARRIVE_TO_END);
}

void PlaneFlyItem::ShowScore(const BigNumber& income) {
  engine::Label* label = _ScoreLabel.Get();
  engine::TweenPosition* position = _ScorePosition.Get();
  if (!label || !position || !_ScoreAnim) return;
  BigNumber shown;
  shown.SetNumber(income);
  label->SetText("+" + shown.ToString());
  // Label and plane share a parent, so local positions match: a plane at height 100 sends the
  // label from 140 to 190.
  const engine::Vec2 at = transform().LocalPosition();
  position->SetFrom({at.x, at.y + kScoreRiseFrom});
  position->SetTo({at.x, at.y + kScoreRiseTo});
  // The handler is registered once per item rather than once per lap, so handlers don't pile up on
  // the tween.
  if (!isAnimInit) {
    isAnimInit = true;
    (void)position->AddOnFinished([self = engine::Ref<PlaneFlyItem>(this)] {
      if (PlaneFlyItem* flight = self.Get()) flight->HideScore();
    });
  }
  _ScoreAnim->SetActive(true);
  for (engine::TweenComponent* tween : std::initializer_list<engine::TweenComponent*>{
           position, _ScoreAlpha.Get(), _ScoreScale.Get()}) {
    if (!tween) continue;
    // The previous lap's label may still be rising, so each tween starts over.
    tween->ResetToBeginning();
    tween->PlayForward();
  }
}

void PlaneFlyItem::HideScore() {
  if (engine::GameObject* holder = _ScoreAnim.Get()) holder->SetActive(false);
  for (engine::TweenComponent* tween : std::initializer_list<engine::TweenComponent*>{
           _ScorePosition.Get(), _ScoreAlpha.Get(), _ScoreScale.Get()}) {
    if (tween) tween->ResetToBeginning();
  }
}

void PlaneFlyItem::Update() {
  if (!IsFlying()) return;
  currentPostion = transform().LocalPosition();
  // Without movement there is no direction: atan2(0, 0) is 0, which would turn the plane to 90
  // degrees.
  if (currentPostion == lastPositon) return;
  // The angle runs from the new position back to the last one, plus a quarter turn. Flying
  // straight up gives -90 + 90 = 0, flying right 180 + 90 = 270.
  rotation = std::atan2(lastPositon.y - currentPostion.y, lastPositon.x - currentPostion.x) * kRadiansToDegrees + 90.0f;
  transform().SetLocalRotation(rotation);
  lastPositon = currentPostion;
}

void PlaneFlyItem::OnDragOver(engine::GameObject& dragged) {
  // Only a parked plane answers, and only to an object with the plane tag, which Launch takes off
  // and Land puts back.
  if (IsFlying() || !userOwnedPlane || !dragged.CompareTag(TagConst::PLANE)) return;
  BoardObjects::Send(NotifyConst::CMD_PLANE_DRAG_OVER, {userOwnedPlane->OwnedPlanePos});
  if (_Sprite) _Sprite->SetColor(kDraggedOverTint);
}

void PlaneFlyItem::OnDragOut(engine::GameObject& dragged) {
  if (IsFlying() || !userOwnedPlane || !dragged.CompareTag(TagConst::PLANE)) return;
  BoardObjects::Send(NotifyConst::CMD_PLANE_DRAG_OUT, {userOwnedPlane->OwnedPlanePos});
  if (_Sprite) _Sprite->SetColor(engine::Color::White());
}
