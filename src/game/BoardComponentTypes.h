#pragma once

// Registers the board's component types under their class names ("Airport",
// "AirportItem", "PlaneItem", "DragPlaneItem", "PlaneFixItem",
// "PlaneFlyItem", "TrackTransform", "TrackGrid", "AirportColliderCtr",
// "TrashAnimCtr", "OldTrashAnimCtr") and the merge state behaviour
// ("PlaneMergeAnimaBehaviour"), so templates can carry them. Calling again
// changes nothing.
void RegisterBoardComponentTypes();
