#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace UI::View::Activity {

// A bottom tab that can be locked: writing Locked shows or hides its lock.
// Part by name below it: "_lockedStatusObj".
class BottomItem : public engine::Component {
 public:
  bool Locked() const { return _locked; }
  void SetLocked(bool locked);

  // "locked"
  void ReadProperties(const engine::Json& props) override;

 protected:
  void Start() override { SetLocked(_locked); }

 private:
  bool _locked = false;
  engine::Ref<engine::GameObject> _lockedStatusObj;
};

}  // namespace UI::View::Activity
