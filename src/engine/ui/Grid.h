#pragma once

#include "engine/core/Vec2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridArrangement {
  Horizontal,  // fills a row, then the next one below
  Vertical     // fills a column, then the next one to the right
};

// Lays its active children out in fixed cells, the first with its origin at
// the grid's origin, rows going down and columns to the right.
class Grid : public LayoutGroup {
 public:
  GridArrangement Arrangement() const { return arrangement_; }
  void SetArrangement(GridArrangement a) { arrangement_ = a; }
  Vec2 CellSize() const { return cell_; }
  void SetCellSize(Vec2 size) { cell_ = size; }
  // Cells per row (or column); 0: no limit.
  int MaxPerLine() const { return maxPerLine_; }
  void SetMaxPerLine(int cells) { maxPerLine_ = cells; }

  // arrangement, cellWidth, cellHeight, maxPerLine, sorting
  void ReadProperties(const Json& props) override;

 protected:
  void Layout(const std::vector<GameObject*>& children) override;

 private:
  GridArrangement arrangement_ = GridArrangement::Horizontal;
  Vec2 cell_{200.0f, 200.0f};
  int maxPerLine_ = 0;
};

}  // namespace engine
