/*
 * Links the text names of the board's components to their C++ types, so that objects can be built
 * from templates that know only the name. Components go into ComponentRegistry, while the merge
 * animation's behaviour goes into the separate registry of animator states. It has to run before a
 * template naming one of these types is instantiated.
 */
#include "game/BoardComponentTypes.h"

#include "board/Airport.h"
#include "board/AirportColliderCtr.h"
#include "board/AirportItem.h"
#include "board/DragPlaneItem.h"
#include "board/OldTrashAnimCtr.h"
#include "board/PlaneFixItem.h"
#include "board/PlaneFlyItem.h"
#include "board/PlaneItem.h"
#include "board/PlaneMergeAnimaBehaviour.h"
#include "board/TrackGrid.h"
#include "board/TrackTransform.h"
#include "board/TrashAnimCtr.h"
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/resource/ComponentRegistry.h"
#include "progression/ExpAnimaBehaviour.h"

void RegisterBoardComponentTypes() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<Airport>("Airport");
  ComponentRegistry::Register<AirportItem>("AirportItem");
  ComponentRegistry::Register<PlaneItem>("PlaneItem");
  ComponentRegistry::Register<DragPlaneItem>("DragPlaneItem");
  ComponentRegistry::Register<PlaneFixItem>("PlaneFixItem");
  ComponentRegistry::Register<PlaneFlyItem>("PlaneFlyItem");
  ComponentRegistry::Register<TrackTransform>("TrackTransform");
  ComponentRegistry::Register<TrackGrid>("TrackGrid");
  ComponentRegistry::Register<AirportColliderCtr>("AirportColliderCtr");
  ComponentRegistry::Register<TrashAnimCtr>("TrashAnimCtr");
  ComponentRegistry::Register<OldTrashAnimCtr>("OldTrashAnimCtr");
  // This type belongs to the progression code rather than the board, so it is registered here only
  // if its name is not taken yet.
  if (!ComponentRegistry::IsRegistered("ExpAnimaBehaviour")) {
    ComponentRegistry::Register<ExpAnimaBehaviour>("ExpAnimaBehaviour");
  }
  engine::AnimatorStateBehaviour::Register<PlaneMergeAnimaBehaviour>("PlaneMergeAnimaBehaviour");
}
