/*
 * Lets a few row objects stand for a long list by moving rows left behind by the view to the far
 * end and handing them out to be refilled. Start orders and places the children, subscribes to the
 * view's movement and makes a first pass that reports rows whether or not they moved; later
 * movements run WrapContent again. A row's position is the only record of its real index, so
 * moving a row changes which entry it stands for. JumpTo shifts the view and repeats the pass
 * until the rows settle or a cap is reached.
 */
#include "engine/ui/WrapList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Props.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {
namespace {
// Bounds the loop in JumpTo, where each pass moves a row by one full extent at most.
constexpr int kMostPassesOfAJump = 1000;
}  // namespace

// The rows, scroll view and subscription token are left empty too, since they refer to the
// original's objects; the copy gets its own in Start.
WrapList::WrapList(const WrapList& other)
    : Component(other),
      itemSize_(other.itemSize_),
      minIndex_(other.minIndex_),
      maxIndex_(other.maxIndex_),
      cull_(other.cull_) {}

void WrapList::SetRange(int minIndex, int maxIndex) {
  minIndex_ = minIndex;
  maxIndex_ = maxIndex;
}

bool WrapList::Horizontal() const {
  const ScrollView* scroll = scroll_.Get();
  // Callers may come before Start has set scroll_, so the parent is searched then. Without any
  // scroll view the list counts as vertical.
  if (!scroll) scroll = gameObject().GetComponentInParent<ScrollView>();
  return scroll && scroll->Movement() == ScrollMovement::Horizontal;
}

void WrapList::Start() {
  if (ScrollView* scroll = gameObject().GetComponentInParent<ScrollView>()) {
    scroll_ = scroll;
    // The handler holds a Ref instead of a bare pointer, so it can check that the list still
    // exists before using it.
    Ref<WrapList> self(this);
    moved_ = scroll->onMoved.Add([self] {
      if (WrapList* list = self.Get(); list && list->IsActiveAndEnabled()) list->WrapContent();
    });
  }
  SortBasedOnScrollMovement();
  // Makes the pass below report rows that are already in place; without it they would keep their
  // template content until they wrapped.
  firstTime_ = true;
  WrapContent();
  firstTime_ = false;
  onInitialized.Invoke();
}

void WrapList::OnDestroy() {
  if (ScrollView* scroll = scroll_.Get()) scroll->onMoved.Remove(moved_);
}

void WrapList::TakeChildren() {
  rows_.clear();
  for (const auto& child : gameObject().Children()) {
    if (!child->IsDestroyed()) rows_.emplace_back(child.get());
  }
}

std::vector<GameObject*> WrapList::Rows() const {
  std::vector<GameObject*> out;
  for (const auto& r : rows_) {
    if (GameObject* o = r.Get()) out.push_back(o);
  }
  return out;
}

void WrapList::SortBasedOnScrollMovement() {
  TakeChildren();
  auto rows = Rows();
  const bool horizontal = Horizontal();
  // y grows upwards, so the vertical order is descending. The stable sort keeps child order for
  // rows at equal positions.
  std::stable_sort(rows.begin(), rows.end(), [horizontal](const GameObject* a, const GameObject* b) {
    const Vec2 pa = a->transform().LocalPosition(), pb = b->transform().LocalPosition();
    return horizontal ? pa.x < pb.x : pa.y > pb.y;
  });
  rows_.assign(rows.begin(), rows.end());
  ResetChildPositions();
}

void WrapList::SortAlphabetically() {
  TakeChildren();
  auto rows = Rows();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GameObject* a, const GameObject* b) { return a->Name() < b->Name(); });
  rows_.assign(rows.begin(), rows.end());
  ResetChildPositions();
}

void WrapList::ResetChildPositions() {
  const bool horizontal = Horizontal();
  const auto rows = Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // With an item size of 100, the third row lands at (200, 0) or (0, -200).
    const float at = static_cast<float>(i) * static_cast<float>(itemSize_);
    rows[i]->transform().SetLocalPosition(horizontal ? Vec2{at, 0.0f} : Vec2{0.0f, -at});
  }
}

std::pair<Vec2, Vec2> WrapList::ClipCorners() const {
  Vec2 worldMin, worldMax;
  const Panel* panel = Panel::Of(gameObject());
  if (panel && panel->HasClip()) {
    const Rect clip = panel->FinalClipRegion();
    worldMin = panel->transform().TransformPoint({clip.xMin, clip.yMin});
    worldMax = panel->transform().TransformPoint({clip.xMax, clip.yMax});
  } else {
    worldMin = Screen::ScreenToWorld({0.0f, 0.0f});
    worldMax = Screen::ScreenToWorld(Screen::Size());
  }
  // Converted on each call because the list moves relative to the clip as the view scrolls.
  return {transform().InverseTransformPoint(worldMin), transform().InverseTransformPoint(worldMax)};
}

int WrapList::RealIndexOf(const GameObject& row) const {
  const Vec2 p = row.transform().LocalPosition();
  // Rounding absorbs small offsets: at size 100, a row at y = -230 has real index -2. The item
  // size must not be 0 here.
  return static_cast<int>(std::round((Horizontal() ? p.x : p.y) / static_cast<float>(itemSize_)));
}

void WrapList::UpdateItem(GameObject& row, int index) { onInitializeItem.Invoke(row, index, RealIndexOf(row)); }

bool WrapList::WrapContent() {
  // Also keeps the index divisions below from dividing by zero.
  if (itemSize_ <= 0) return false;
  const auto rows = Rows();
  // Half the length of all rows together. Six rows of 100 give 300: with the clip's centre at y =
  // -350, a row at 0 is 350 away, so it moves by 600 to -600 and gets real index -6.
  const float extents = static_cast<float>(itemSize_) * static_cast<float>(rows.size()) * 0.5f;
  const auto [low, high] = ClipCorners();
  const Vec2 center = Vec2::Lerp(low, high, 0.5f);
  const bool horizontal = Horizontal();
  const bool unlimited = minIndex_ == maxIndex_;
  const UIEventSystem* events = UIEventSystem::Current();
  bool allWithinRange = true;
  bool movedAny = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    GameObject& row = *rows[i];
    Vec2 pos = row.transform().LocalPosition();
    // Refers into the local copy pos, so a move refused by the range check leaves the row's
    // transform untouched.
    float& along = horizontal ? pos.x : pos.y;
    const float centerAlong = horizontal ? center.x : center.y;
    float distance = along - centerAlong;
    if (distance < -extents || distance > extents) {
      along += distance < -extents ? extents * 2.0f : -extents * 2.0f;
      const int realIndex = static_cast<int>(std::round(along / static_cast<float>(itemSize_)));
      if (unlimited || (minIndex_ <= realIndex && realIndex <= maxIndex_)) {
        row.transform().SetLocalPosition(pos);
        // Must follow SetLocalPosition, because UpdateItem works out the real index from the row's
        // position.
        UpdateItem(row, static_cast<int>(i));
        movedAny = true;
      } else {
        allWithinRange = false;
        // It stays where it is, past the end of the range: the first layout
        // still has to fill it, or it shows the template until it wraps.
        if (firstTime_) UpdateItem(row, static_cast<int>(i));
      }
    } else if (firstTime_) {
      UpdateItem(row, static_cast<int>(i));
    }
  }
  // At an end of the range the view restricts to the rows' bounds, which
  // count active rows only: culling one there would shrink the content and
  // let the spring pull the last row up to the clip's top.
  if (cull_) {
    for (GameObject* row : rows) {
      // A row that is itself the pressed object keeps its active state until a later pass finds it
      // released.
      if (events && events->Pressed() == row) continue;
      const float at = horizontal ? row->transform().LocalPosition().x : row->transform().LocalPosition().y;
      // One item size of margin on both sides: a clip from -500 to 0 with size 100 keeps rows
      // strictly between -600 and 100 active.
      const float lowAlong = (horizontal ? low.x : low.y) - static_cast<float>(itemSize_);
      const float highAlong = (horizontal ? high.x : high.y) + static_cast<float>(itemSize_);
      const bool visible = !allWithinRange || (at > lowAlong && at < highAlong);
      if (row->ActiveSelf() != visible) row->SetActive(visible);
    }
  }
  // Rows refused a move mean an end of the range is near, so the view is held to its bounds; once
  // all fit again it is freed. Unlimited lists leave the view's setting alone.
  if (ScrollView* scroll = scroll_.Get(); scroll && !unlimited) scroll->SetRestrictWithinPanel(!allWithinRange);
  return movedAny;
}

void WrapList::JumpTo(int realIndex) {
  ScrollView* scroll = scroll_.Get();
  if (!scroll) scroll = gameObject().GetComponentInParent<ScrollView>();
  if (!scroll) return;
  const auto [low, high] = ClipCorners();
  const bool horizontal = Horizontal();
  const float rowAt = static_cast<float>(realIndex) * static_cast<float>(itemSize_);
  const float half = static_cast<float>(itemSize_) * 0.5f;
  // Local movement of the list that brings the row to the clip's start.
  const Vec2 local = horizontal ? Vec2{(low.x + half) - rowAt, 0.0f} : Vec2{0.0f, (high.y - half) - rowAt};
  // The shift is taken as the difference of two converted points, so scale and rotation apply but
  // the parent's own position cancels out.
  const Transform* parent = scroll->transform().Parent();
  const Vec2 from = transform().TransformPoint({0.0f, 0.0f});
  const Vec2 to = transform().TransformPoint(local);
  const Vec2 delta = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
  scroll->StopMoving();
  scroll->MoveRelative(delta);
  // Six rows of 100 move 600 per pass, so a jump of 6000 needs about ten passes.
  for (int pass = 0; pass < kMostPassesOfAJump && WrapContent(); ++pass) {
  }
}

void WrapList::ReadProperties(const Json& props) {
  props::Read(props, "itemSize", itemSize_);
  props::Read(props, "minIndex", minIndex_);
  props::Read(props, "maxIndex", maxIndex_);
  props::Read(props, "cullContent", cull_);
}

}  // namespace engine
