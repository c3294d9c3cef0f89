#pragma once

#include "quests/GuideItemCtr.h"

// The step "merge two planes": the drag hint runs from the second plane to
// the first (cells 0 and 1 for the first merge; for the second, cell 0 and
// the cell the tutorial box was laid on), with the mask's hole between
// them. During the step's group a plane dragged onto another plane merges
// (or swaps) and ends the current step; a drag of cell 0's plane, or a drop
// anywhere but on a plane, snaps the plane back.
class MergePlaneItemCtr : public GuideItemCtr {
 public:
  static constexpr const char* AIRPORT_NAME = "Airport";

  bool GuideCtrItem(engine::Ref<engine::Object> sender, const std::vector<std::any>& objs) override;
  engine::Routine GuideStart(engine::GameObject& sender, int guideID) override;

  // Points the hint at the step's pair when both cells hold unboxed planes
  // of one level; false leaves the template's points.
  bool CheckCanMerge();

 private:
  // The step's pair (drop target, plane to drag); false for other steps.
  bool MergeCells(int& target, int& dragged) const;
};
