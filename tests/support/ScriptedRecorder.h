#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/EventRecorder.h"

namespace testing_support {

// What a ScriptedRecorder does in its hooks, after journaling them; each
// script gets the component itself.
struct HookScripts {
  std::function<void(engine::Component&)> awake;
  std::function<void(engine::Component&)> onEnable;
  std::function<void(engine::Component&)> update;
  std::function<void(engine::Component&)> onDisable;
  std::function<void(engine::Component&)> onDestroy;
};

// An EventRecorder that also runs a script in some hooks, for tests of what
// callbacks may do to the tree.
class ScriptedRecorder : public EventRecorder {
 public:
  ScriptedRecorder(std::vector<std::string>* journal, std::string name, HookScripts scripts)
      : EventRecorder(journal, std::move(name)), scripts_(std::move(scripts)) {}

 protected:
  void Awake() override {
    EventRecorder::Awake();
    Run(scripts_.awake);
  }
  void OnEnable() override {
    EventRecorder::OnEnable();
    Run(scripts_.onEnable);
  }
  void Update() override {
    EventRecorder::Update();
    Run(scripts_.update);
  }
  void OnDisable() override {
    EventRecorder::OnDisable();
    Run(scripts_.onDisable);
  }
  void OnDestroy() override {
    EventRecorder::OnDestroy();
    Run(scripts_.onDestroy);
  }

 private:
  void Run(const std::function<void(engine::Component&)>& script) {
    if (script) script(*this);
  }

  HookScripts scripts_;
};

}  // namespace testing_support
