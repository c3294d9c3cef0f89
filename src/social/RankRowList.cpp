/*
 * Builds the rows of a scrolling board and fades its pinned own row. The calls depend on each
 * other: Bind gives the objects, Build makes the rows and prepares recycling, and AfterFirstFrame
 * switches wrapping on and takes the geometry that UpdatePinned needs. One fill function serves
 * new and recycled rows alike, so a row's content follows from its index.
 */
#include "social/RankRowList.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/resource/Instantiate.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WrapList.h"
#include "foundation/resource/ResourcePool.h"
#include "social/SocialUi.h"

namespace {

// The row wrap list's place while it recycles.
constexpr float WRAP_Y = 12.0f;
constexpr const char* RANK_ITEM_PREFAB = "Item/RankItem";

template <typename T>
T* PartOf(const engine::Ref<engine::GameObject>& object) {
  return object.Get() != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void RankRowList::Bind(engine::GameObject* scrollObject, engine::GameObject* tableObject,
                       engine::GameObject* pinnedObject) {
  scroll = engine::Ref<engine::GameObject>(scrollObject);
  table = engine::Ref<engine::GameObject>(tableObject);
  pinned = engine::Ref<engine::GameObject>(pinnedObject);
}

void RankRowList::Build(const RankListRules::Plan& plan, const FillRow& fill) {
  // Replacing the pointer lets go of the previous fill function, so a callback left from an
  // earlier Build can no longer lock it and does nothing.
  fillRow = std::make_shared<FillRow>(fill);
  engine::GameObject* at = table.Get();
  if (at == nullptr) return;
  // The children are gathered first, because destroying them while walking the table would shift
  // the indexes.
  std::vector<engine::GameObject*> old;
  for (std::size_t i = 0; i < at->transform().ChildCount(); ++i) old.push_back(&at->transform().GetChild(i)->gameObject());
  for (engine::GameObject* row : old) engine::DestroyImmediate(*row);

  if (const auto prefab = ResourcePool::Instance().LoadPrefab(RANK_ITEM_PREFAB)) {
    for (int i = 0; i < plan.rowObjects; ++i) {
      if (engine::GameObject* made = engine::Instantiate(prefab, at)) fill(*made, i);
    }
  }
  if (auto* scrollView = PartOf<engine::ScrollView>(scroll)) scrollView->SetDisableDragIfFits(plan.disableDragIfFits);

  auto* wrap = at->GetComponent<engine::WrapList>();
  if (wrap == nullptr) return;
  // The rows are named by their index ("0" to "8"), so name order is list
  // order; the wrap list places them one row apart either way.
  wrap->SortAlphabetically();
  recycleRows = plan.recycle;
  if (!plan.recycle) {
    // Nothing to recycle: an earlier, longer list may have left a range and a callback behind, so
    // both are cleared and the rows stay as filled above.
    wrap->SetRange(0, 0);
    wrap->onInitializeItem.Clear();
    wrap->SetEnabled(false);
    return;
  }
  at->transform().SetLocalPosition({at->transform().LocalPosition().x, WRAP_Y});
  wrap->SetRange(plan.minIndex, 0);
  std::weak_ptr<FillRow> refill = fillRow;
  (void)wrap->onInitializeItem.Assign([refill](engine::GameObject& row, int /*index*/, int realIndex) {
    // The lock keeps the function alive until this call ends, even if it is replaced meanwhile.
    const auto fillAgain = refill.lock();
    if (!fillAgain) return;
    // Real indexes run from 0 down to minIndex, so -4 means list index 4. With 20 rows and
    // minIndex -20, index 20 can come up too, one past the last row; the fill function must handle
    // it as the spacer.
    const int i = std::abs(realIndex);
    row.SetName(std::to_string(i));
    (*fillAgain)(row, i);
  });
  // Enabled once the window's opening has given the list a real size (see
  // AfterFirstFrame): a wrap pass through a window scaled to nothing would
  // send the rows to the wrong ends.
}

engine::Routine RankRowList::AfterFirstFrame() {
  co_await engine::NextFrame{};
  while (table.Get() != nullptr && !SocialUi::HasUsableScale(table->transform())) co_await engine::NextFrame{};
  if (auto* scrollView = PartOf<engine::ScrollView>(scroll)) scrollView->ResetPosition();
  // If the table vanished during the wait, PartOf gives null and this step is skipped.
  if (auto* wrap = PartOf<engine::WrapList>(table); wrap != nullptr && recycleRows) wrap->SetEnabled(true);
  TakeGeometry();
}

void RankRowList::TakeGeometry() {
  auto* panel = PartOf<engine::Panel>(scroll);
  if (panel == nullptr) return;
  rankItemHeigh = RankListRules::RANKITEM_HEIGHT;
  // The position read here becomes the list's top, so ResetPosition has to come first; taken in
  // mid-scroll, the limits would be off by the scrolled distance. Top 0 with a clip height of 900
  // gives bottom -900.
  scrollTopPosY = scroll->transform().LocalPosition().y;
  scrollBottomPosY = scrollTopPosY - panel->FinalClipRegion().Height();
  _PersonalRankPanel = PartOf<engine::Panel>(pinned);
  isInitScrollMyRank = true;
}

void RankRowList::UpdatePinned(std::int64_t rank) {
  if (!isInitScrollMyRank || !_PersonalRankPanel || scroll.Get() == nullptr) return;
  // With top 0, bottom -900 and rank 4, a scroll of 300 gives y = 300 - 450 = -150: the own row is
  // in view and the pinned one hidden. At 525, y is 75 and the alpha 0.5.
  const float y = RankListRules::OwnRowY(scroll->transform().LocalPosition().y, rank);
  _PersonalRankPanel->SetAlpha(RankListRules::PinnedAlpha(y, scrollTopPosY, scrollBottomPosY, rankItemHeigh));
}
