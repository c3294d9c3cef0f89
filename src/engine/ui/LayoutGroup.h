#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {

enum class ChildSorting { None, ByName };

// Base of the layouts that place their active children (grids, tables):
// they lay out at their first frame and whenever asked, now or at the next
// frame's update (RepositionSoon). Subclasses place the children in Layout.
class LayoutGroup : public Component {
 public:
  LayoutGroup() = default;
  // A copy has no reposition handlers: they belong to the code that added them.
  LayoutGroup(const LayoutGroup& other) : Component(other), sorting_(other.sorting_) {}

  ChildSorting Sorting() const { return sorting_; }
  void SetSorting(ChildSorting s) { sorting_ = s; }

  void Reposition();
  void RepositionSoon() { repositionSoon_ = true; }
  // The active children, by name when sorted so, otherwise in child order.
  std::vector<GameObject*> LaidOutChildren() const;

  Delegate<void()> onReposition;

  // sorting ("None" / "ByName")
  void ReadProperties(const Json& props) override;

 protected:
  virtual void Layout(const std::vector<GameObject*>& children) = 0;
  void Start() override { Reposition(); }
  void Update() override;

 private:
  ChildSorting sorting_ = ChildSorting::None;
  bool repositionSoon_ = false;
};

}  // namespace engine
