#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/SystemWindowFixture.h"
#include "engine/core/GameObject.h"
#include "ui/BaseWindowContextData.h"
#include "ui/WindowBase.h"
#include "ui/WindowID.h"

namespace setting_windows {

// A window opened in place of one the settings windows lead to (shop,
// quests, change name, log-out, debug), noting its id and open record.
class StubWindow : public WindowBase {
 public:
  struct Opening {
    Varkel::WindowID id;
    std::shared_ptr<BaseWindowContextData> context;
  };
  static std::vector<Opening>& Openings();

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override {}
};

// The system windows' fixture with the settings windows' types and stub
// windows for the windows they open. The shipped main board is built when
// the first window opens, so a test shapes its saves first.
class SettingWindowFixture : public system_windows::SystemWindowFixture {
 protected:
  SettingWindowFixture();
  ~SettingWindowFixture() override;

  // The main board, unless it is built already.
  void BuildBoard();
  // Shows the window (after the board) and lets its open animation end.
  void Open(Varkel::WindowID id);
  engine::GameObject& Find(Varkel::WindowID id, const std::string& name);
  template <typename T>
  T& Find(Varkel::WindowID id, const std::string& name) {
    T* component = Find(id, name).GetComponent<T>();
    EXPECT_NE(component, nullptr) << name;
    return *component;
  }
  // Taps the centre of the named object of the window.
  void Tap(Varkel::WindowID id, const std::string& name);
  std::string SpriteOf(Varkel::WindowID id, const std::string& name);
  std::string TextOf(Varkel::WindowID id, const std::string& name);
  static std::vector<Varkel::WindowID> StubsOpened();
};

}  // namespace setting_windows
