/*
 * Ties two component classes to the names by which templates ask for them.
 */
#include "board/PresentBoxComponentTypes.h"

#include "board/DropBoxAnim.h"
#include "board/PresentBoxCounter.h"
#include "engine/resource/ComponentRegistry.h"

void RegisterPresentBoxComponentTypes() {
  engine::ComponentRegistry::Register<PresentBoxCounter>("PresentBoxCounter");
  engine::ComponentRegistry::Register<DropBoxAnim>("DropBoxAnim");
}
