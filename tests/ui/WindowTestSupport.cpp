/*
 * Gives the window tests a running window manager whose windows record what happens to them. Each
 * hook of a TestWindow appends an entry to one process-wide journal, which tests read whole or
 * filtered by prefix. WindowStack clears that journal, registers the component types and replaces
 * the prefab loader with one that reads JSON fixtures, and only then creates the manager.
 */
#include "WindowTestSupport.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/resource/ComponentRegistry.h"
#include "foundation/resource/ResourcePool.h"
#include "support/Fixtures.h"
#include "ui/NotificationController.h"
#include "ui/UIComponentTypes.h"
#include "ui/WindowIDName.h"

namespace window_tests {

std::vector<std::string>& Journal() {
  // One vector lives for the whole process, so entries carry over between tests until the next
  // WindowStack clears them.
  static std::vector<std::string> journal;
  return journal;
}

std::vector<std::string> JournalOf(const std::string& prefix) {
  std::vector<std::string> matching;
  for (const std::string& entry : Journal()) {
    if (entry.starts_with(prefix)) matching.push_back(entry);
  }
  return matching;
}

std::vector<std::string> LifeCycleOf(const std::string& prefix) {
  std::vector<std::string> steps = JournalOf(prefix);
  std::erase_if(steps, [](const std::string& step) { return step.find(".HandleNoti") != std::string::npos; });
  return steps;
}

void TestWindow::Note(const std::string& step) { Journal().push_back(Varkel::WindowIDName(_WindowID) + "." + step); }

void TestWindow::InitWindow(std::shared_ptr<BaseWindowContextData> contextData) {
  // The cast gives null both for a missing record and for one of another type, so either case is
  // noted as "InitWindow()" with an empty text.
  auto text = std::dynamic_pointer_cast<TextContext>(contextData);
  lastContext = text ? text->text : "";
  Note("InitWindow(" + lastContext + ")");
  // Sent after the note above, so if this window handles it, its HandleNoti(9002) entry follows
  // its InitWindow entry.
  Varkel::NotificationController::Instance().SendNotification(kSentDuringInit);
}

void TestWindow::OnWindowHideShow(std::shared_ptr<BaseWindowContextData> contextData) {
  auto text = std::dynamic_pointer_cast<TextContext>(contextData);
  lastContext = text ? text->text : "";
  Note("OnWindowHideShow(" + lastContext + ")");
}

void TestWindow::OnDestroyWindow() { Note("OnDestroyWindow"); }

std::vector<std::uint32_t>& TestWindow::AddNotify() {
  notifyList.push_back(kPing);
  notifyList.push_back(kSentDuringInit);
  return notifyList;
}

void TestWindow::HandleNoti(const Varkel::Notification& notification) {
  Note("HandleNoti(" + std::to_string(notification.name) + ")");
}

NavigationTestWindow::NavigationTestWindow() {
  windowData.navigationMode = Varkel::UIWindowNavigationMode::NormalNavigation;
  windowData.showMode = Varkel::UIWindowShowMode::HideOtherWindow;
}

ColliderTestWindow::ColliderTestWindow() { windowData.colliderMode = Varkel::UIWindowColliderMode::WithBg; }

namespace {

std::shared_ptr<const engine::ObjectTemplate> LoadFixtureTemplate(std::string_view path) {
  std::ifstream in(testing_support::FixturesRoot() / "windows" / (std::string(path) + ".json"));
  // A missing fixture yields a null template, while malformed JSON makes the parse below throw.
  if (!in) return nullptr;
  auto tmpl = std::make_shared<engine::ObjectTemplate>();
  tmpl->path = std::string(path);
  tmpl->root = nlohmann::ordered_json::parse(in);
  return tmpl;
}

}  // namespace

WindowStack::WindowStack() {
  Journal().clear();
  RegisterUIComponentTypes();
  engine::ComponentRegistry::Register<TestWindow>("TestWindow");
  engine::ComponentRegistry::Register<NavigationTestWindow>("NavigationTestWindow");
  engine::ComponentRegistry::Register<ColliderTestWindow>("ColliderTestWindow");
  engine::ComponentRegistry::Register<TestParticles>("TestParticles");
  // Starts from the engine's loaders and swaps only the prefab one, so the other kinds of resource
  // load as usual.
  ResourcePool::Loaders loaders = ResourcePool::EngineLoaders();
  loaders.prefab = LoadFixtureTemplate;
  ResourcePool::SetLoaders(std::move(loaders));
  manager = engine::GameObject::Create("WindowManager")->AddComponent<Varkel::UICenterMasterManager>();
}

// The loaders are set on the pool itself, not on this object, so they must be put back or later
// tests would still read fixtures.
WindowStack::~WindowStack() { ResourcePool::SetLoaders(ResourcePool::EngineLoaders()); }

TestWindow* WindowStack::Window(Varkel::WindowID id) const {
  // Null means either that the manager gave no window or that the window is not a TestWindow.
  return dynamic_cast<TestWindow*>(manager->GetGameWindow(id));
}

std::vector<int> WindowStack::Depths(const engine::GameObject& root) {
  std::vector<int> depths;
  for (auto* panel : root.GetComponentsInChildren<engine::Panel>(true)) depths.push_back(panel->Depth());
  return depths;
}

std::vector<int> WindowStack::SortingOrders(const engine::GameObject& root) {
  std::vector<int> orders;
  for (auto* panel : root.GetComponentsInChildren<engine::Panel>(true)) orders.push_back(panel->SortingOrder());
  return orders;
}

}  // namespace window_tests
