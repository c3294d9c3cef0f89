#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Vec2.h"
#include "engine/ui/Grid.h"

namespace engine {

// Lays its active children out by their own sizes (the bounds of their
// widgets): in rows of `columns` cells (0: all in one row), each cell as wide
// as the widest child of its column and each row as tall as its tallest
// child, with padding around every cell; the first cell's top-left corner at
// the table's origin, rows going down.
class Table : public Component {
 public:
  Table() = default;
  // A copy has no reposition handlers: they belong to the code that added them.
  Table(const Table& other);

  int Columns() const { return columns_; }
  void SetColumns(int columns) { columns_ = columns; }
  Vec2 Padding() const { return padding_; }
  void SetPadding(Vec2 padding) { padding_ = padding; }
  ChildSorting Sorting() const { return sorting_; }
  void SetSorting(ChildSorting s) { sorting_ = s; }

  void Reposition();
  void RepositionSoon() { repositionSoon_ = true; }
  std::vector<GameObject*> LaidOutChildren() const { return LayoutChildren(gameObject(), sorting_); }

  Delegate<void()> onReposition;

  // columns, padding, sorting
  void ReadProperties(const Json& props) override;

 protected:
  void Start() override { Reposition(); }
  void Update() override;

 private:
  int columns_ = 1;
  Vec2 padding_{};
  ChildSorting sorting_ = ChildSorting::None;
  bool repositionSoon_ = false;
};

}  // namespace engine
