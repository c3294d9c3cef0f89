/*
 * Finds the named object among the target window's objects, makes it the guide step's centre and
 * waits one frame; if the window, the name or the object is missing, the centre stays as it was.
 */
#include "quests/WindowButtonCtr.h"

#include "ui/GameUIUtils.h"

engine::Routine WindowButtonCtr::GuideStart(engine::GameObject& /*sender*/, int /*guideID*/) {
  if (const auto objects = GameUIUtils::GetWindowAllObjects(TargetWindow())) {
    const auto found = objects->find(TargetName());
    if (found != objects->end() && found->second.Get() != nullptr) {
      if (GuideStep* step = item.Get()) step->_TargetCenter = found->second;
    }
  }
  co_await engine::NextFrame{};
}
