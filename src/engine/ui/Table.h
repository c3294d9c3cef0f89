#pragma once

#include "engine/core/Vec2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays its active children out by their own sizes (the bounds of their
// widgets): in rows of `columns` cells (0: all in one row), each cell as wide
// as the widest child of its column and each row as tall as its tallest
// child, with padding around every cell; the first cell's top-left corner at
// the table's origin, rows going down.
class Table : public LayoutGroup {
 public:
  int Columns() const { return columns_; }
  void SetColumns(int columns) { columns_ = columns; }
  Vec2 Padding() const { return padding_; }
  void SetPadding(Vec2 padding) { padding_ = padding; }

  // columns, padding, sorting
  void ReadProperties(const Json& props) override;

 protected:
  void Layout(const std::vector<GameObject*>& children) override;

 private:
  int columns_ = 1;
  Vec2 padding_{};
};

}  // namespace engine
