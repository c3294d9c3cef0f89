#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vec2.h"

namespace engine {

enum class GridArrangement {
  Horizontal,  // fills a row, then the next one below
  Vertical     // fills a column, then the next one to the right
};
enum class ChildSorting { None, ByName };

// Lays its active children out in fixed cells, the first with its origin at
// the grid's origin, rows going down and columns to the right. Repositions
// at its first frame and whenever asked (now, or at the next frame's update
// through RepositionSoon).
class Grid : public Component {
 public:
  Grid() = default;
  // A copy has no reposition handlers: they belong to the code that added them.
  Grid(const Grid& other);

  GridArrangement Arrangement() const { return arrangement_; }
  void SetArrangement(GridArrangement a) { arrangement_ = a; }
  Vec2 CellSize() const { return cell_; }
  void SetCellSize(Vec2 size) { cell_ = size; }
  // Cells per row (or column); 0: no limit.
  int MaxPerLine() const { return maxPerLine_; }
  void SetMaxPerLine(int cells) { maxPerLine_ = cells; }
  ChildSorting Sorting() const { return sorting_; }
  void SetSorting(ChildSorting s) { sorting_ = s; }

  void Reposition();
  void RepositionSoon() { repositionSoon_ = true; }
  // The children in layout order.
  std::vector<GameObject*> LaidOutChildren() const;

  Delegate<void()> onReposition;

  // arrangement, cellWidth, cellHeight, maxPerLine, sorting
  void ReadProperties(const Json& props) override;

 protected:
  void Start() override { Reposition(); }
  void Update() override;

 private:
  GridArrangement arrangement_ = GridArrangement::Horizontal;
  Vec2 cell_{200.0f, 200.0f};
  int maxPerLine_ = 0;
  ChildSorting sorting_ = ChildSorting::None;
  bool repositionSoon_ = false;
};

// The active children of a layout, by name when asked, otherwise in child order.
std::vector<GameObject*> LayoutChildren(const GameObject& parent, ChildSorting sorting);
// Reads "sorting" ("None" / "ByName") from template props.
void ReadChildSorting(const Json& props, ChildSorting& out);

}  // namespace engine
