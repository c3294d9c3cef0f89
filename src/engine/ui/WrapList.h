#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vec2.h"

namespace engine {

class ScrollView;

// Recycles a fixed number of row objects (its children) as its scroll view
// moves, so a long list needs only the rows that fit on screen. Rows sit one
// item size apart (downwards for a vertical view, to the right for a
// horizontal one); a row that leaves the extent of all rows on one side is
// moved by that extent to the other side and reported through
// onInitializeItem(row, index among the rows, real index). The real index is
// the row's position in item sizes from the list's origin: 0, -1, -2 ...
// going down, 0, 1, 2 ... going right. With a minimum below the maximum,
// rows are only moved to real indices in that range, and the scroll view then
// restricts within its bounds so the ends stop the content. With both equal
// there is no limit. Rows far outside the clip are deactivated (culling).
class WrapList : public Component {
 public:
  WrapList() = default;
  // A copy has no handlers: they belong to the code that added them.
  WrapList(const WrapList& other);

  int ItemSize() const { return itemSize_; }
  void SetItemSize(int size) { itemSize_ = size; }
  int MinIndex() const { return minIndex_; }
  int MaxIndex() const { return maxIndex_; }
  void SetRange(int minIndex, int maxIndex);
  bool CullContent() const { return cull_; }
  void SetCullContent(bool cull) { cull_ = cull; }

  // Takes the children in order of their position along the scroll direction
  // (top or left first) and puts them one item size apart from the origin.
  void SortBasedOnScrollMovement();
  // The same, taking the children in name order.
  void SortAlphabetically();
  // One pass: every row beyond the extent moves once. True when one moved.
  bool WrapContent();
  // Moves the view so the row of that real index shows at the top (or left)
  // of the clip, re-wrapping as often as the jump needs.
  void JumpTo(int realIndex);
  // The real index a row stands at now.
  int RealIndexOf(const GameObject& row) const;
  std::vector<GameObject*> Rows() const;

  Delegate<void(GameObject&, int, int)> onInitializeItem;
  // After the first layout at the first frame.
  Delegate<void()> onInitialized;

  // itemSize, minIndex, maxIndex, cullContent
  void ReadProperties(const Json& props) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool Horizontal() const;
  void ResetChildPositions();
  void TakeChildren();
  void UpdateItem(GameObject& row, int index);
  // The clip's bottom-left and top-right corners in the list's space.
  std::pair<Vec2, Vec2> ClipCorners() const;

  int itemSize_ = 100;
  int minIndex_ = 0;
  int maxIndex_ = 0;
  bool cull_ = true;
  bool firstTime_ = false;
  std::vector<Ref<GameObject>> rows_;
  Ref<ScrollView> scroll_;
  DelegateToken moved_;
};

}  // namespace engine
