#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

// A component that appends "<name>.<Hook>" to a shared journal for every
// lifecycle call it gets, so tests can assert the exact order.
class EventRecorder : public engine::Component {
 public:
  EventRecorder() = default;
  EventRecorder(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  const std::string& Label() const { return name_; }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) {
    if (journal_) journal_->push_back(name_ + "." + hook);
  }

  std::vector<std::string>* journal_ = nullptr;
  std::string name_;
};

}  // namespace testing_support
