#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/host/HeadlessHost.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SortedRenderer.h"
#include "ui/BaseWindowContextData.h"
#include "ui/UICenterMasterManager.h"
#include "ui/WindowBase.h"

namespace window_tests {

// Everything the test windows did, as "<window id name>.<step>".
std::vector<std::string>& Journal();
// Journal entries that begin with the prefix.
std::vector<std::string> JournalOf(const std::string& prefix);
// The same without the notifications the window handled.
std::vector<std::string> LifeCycleOf(const std::string& prefix);

// The notification every test window listens to, and one a window sends
// during its own InitWindow.
constexpr std::uint32_t kPing = 9001;
constexpr std::uint32_t kSentDuringInit = 9002;

// An open record that carries a text.
struct TextContext : BaseWindowContextData {
  explicit TextContext(std::string t) : text(std::move(t)) {}
  std::string text;
};

// A window that writes each life-cycle step to the journal.
class TestWindow : public WindowBase {
 public:
  int updates = 0;
  std::string lastContext;

 protected:
  void InitWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnWindowHideShow(std::shared_ptr<BaseWindowContextData> contextData) override;
  void OnDestroyWindow() override;
  void WindowUpdate() override { ++updates; }
  std::vector<std::uint32_t>& AddNotify() override;
  void HandleNoti(const Varkel::Notification& notification) override;

  void Note(const std::string& step);
};

// A window that takes part in back navigation and hides the others.
class NavigationTestWindow : public TestWindow {
 public:
  NavigationTestWindow();
};

// A window the manager puts a collider background behind.
class ColliderTestWindow : public TestWindow {
 public:
  ColliderTestWindow();
  engine::Ref<engine::GameObject> colliderBg;

 protected:
  void OnAddColliderBg(engine::GameObject& bg) override { colliderBg = &bg; }
};

class TestParticles : public engine::SortedRenderer {
 public:
  TestParticles() : SortedRenderer(engine::RendererKind::Particles) {}
};

// A headless runtime with the window manager, the framework's component
// types and the test windows, whose templates come from
// tests/fixtures/windows/Prefabs/Main through the resource pool.
struct WindowStack {
  WindowStack();
  ~WindowStack();

  Varkel::UICenterMasterManager& Manager() const { return *manager; }
  // The live window of an id (shown or hidden), as a test window.
  TestWindow* Window(Varkel::WindowID id) const;
  // Depths and sorting orders of every panel of a window, inactive included,
  // in tree order.
  static std::vector<int> Depths(const engine::GameObject& root);
  static std::vector<int> SortingOrders(const engine::GameObject& root);

  engine::HeadlessHost host;
  Varkel::UICenterMasterManager* manager = nullptr;
};

}  // namespace window_tests
