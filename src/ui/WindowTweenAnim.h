#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "ui/WindowTweenModel.h"

// A window's open animation, authored in its template as a list of steps
// ("models", see WindowTweenModel). Every play adds one fresh tween component
// per step to the step's object, puts the object at the step's start value at
// once (so it waits there through its delay) and lets the tween remove itself
// when it ends. All steps start together; their delays order them. Tween
// components ignore the time scale.
//
// A callback registered for a step index runs every time that step finishes,
// for the life of the animation (re-shows included).
class WindowTweenAnim : public engine::Component {
 public:
  std::vector<WindowTweenModel> models;

  void Play();
  // Replaces the callback of that step index.
  void SetAnimaCallBakcByIndex(int index, std::function<void()> callback);
  // Resets every step to the authoring preset (WindowTweenModel::Init).
  void Init();

  // "models": [ step, ... ]
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Awake() override;

 private:
  void ResolveTargets();

  std::map<int, std::function<void()>> callbacks;
};
