#pragma once

// The object tags the drop rules and the lap count test.
struct TagConst {
  // Objects without a role, and the membership-offer cell.
  static constexpr const char* TAG_UNTAGGED = "Untagged";
  // The draggable part of a parked plane.
  static constexpr const char* PLANE = "Plane";
  // An apron cell that takes drops.
  static constexpr const char* CELL = "Cell";
  // The trash can's drop area.
  static constexpr const char* TRASH = "Trash";
  // The trigger a flying plane passes once per lap.
  static constexpr const char* TRACK_END = "TrackEnd";
};
