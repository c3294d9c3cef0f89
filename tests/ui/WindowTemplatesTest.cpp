/*
 * Checks the window templates on disk as plain JSON, without building a window.
 * WindowTemplateProblems goes through a folder, finds the component with a window id on each root,
 * and compares the file with the tables for template names and default types, then checks the
 * root's parts and the sorting orders. It returns texts instead of failing itself, so one test can
 * demand an empty list for the shipped folders and the other can demand a certain breach from a
 * fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resource/Resources.h"
#include "support/Fixtures.h"
#include "ui/UIResourceDefine.h"
#include "ui/UIWindowTypeDefine.h"
#include "ui/WindowCoreData.h"
#include "ui/WindowIDName.h"

using testing::ElementsAre;
using Varkel::UIWindowType;
using Varkel::WindowID;

namespace {

using Json = nlohmann::ordered_json;

// Nullopt means that this component is no window. An id that is present but unreadable gives -1
// instead, so a misspelt name still counts as a window and goes on to the name check, where
// nullopt would let the file be skipped.
std::optional<int> WindowIdOf(const Json& component) {
  auto it = component.find("_WindowID");
  if (it == component.end()) return std::nullopt;
  if (it->is_number_integer()) return it->get<int>();
  if (auto id = it->is_string() ? Varkel::WindowIDFromName(it->get<std::string>()) : std::nullopt) {
    return static_cast<int>(*id);
  }
  return -1;
}

// Nullopt for a component without a type, which is allowed: the type table supplies it, and the
// caller then skips the comparison.
std::optional<UIWindowType> TypeOf(const Json& component) {
  auto it = component.find("_WindowType");
  if (it == component.end()) return std::nullopt;
  if (it->is_number_integer()) return static_cast<UIWindowType>(it->get<int>());
  return Varkel::UIWindowTypeFromName(it->is_string() ? it->get<std::string>() : "");
}

// Goes down the whole tree, the object's own panels first. A panel without a sortingOrder counts
// as 0, which is a breach in a window that needs 900 or more.
void CollectSortingOrders(const Json& object, std::vector<int>& out) {
  for (const auto& component : object.value("components", Json::array())) {
    if (component.value("type", "") == "Panel") out.push_back(component.value("sortingOrder", 0));
  }
  for (const auto& child : object.value("children", Json::array())) CollectSortingOrders(child, out);
}

// The rules every window template of a folder keeps; one text per breach.
std::vector<std::string> WindowTemplateProblems(const std::filesystem::path& folder) {
  std::vector<std::string> problems;
  // The directory iterator throws on a path that is no directory, so such a folder ends here with
  // an empty list.
  if (!std::filesystem::is_directory(folder)) return problems;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    std::ifstream in(entry.path());
    // The last argument turns exceptions off: broken text gives a discarded value, and the other
    // files are still checked.
    const Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded()) {
      problems.push_back(name + ": not JSON");
      continue;
    }
    const Json components = root.value("components", Json::array());
    const Json* window = nullptr;
    bool hasPanel = false;
    bool hasWidget = false;
    for (const auto& component : components) {
      // Points into the local components array, which lives until the end of this round. If
      // several components had an id, the last would count.
      if (WindowIdOf(component)) window = &component;
      const std::string type = component.value("type", "");
      hasPanel |= type == "Panel";
      hasWidget |= type == "Widget" || type == "Sprite" || type == "Label" || type == "TextureWidget";
    }
    // A template without a window id is some other prefab, and these rules do not apply to it.
    if (window == nullptr) continue;
    const auto id = static_cast<WindowID>(*WindowIdOf(*window));
    const std::string* expectedName = Varkel::UIResourceDefine::TemplateName(id);
    if (expectedName == nullptr || *expectedName != name) {
      problems.push_back(name + ": holds the window " + Varkel::WindowIDName(id));
      // The rules below depend on the id, so with a mismatched one they would only add misleading
      // texts.
      continue;
    }
    const UIWindowType expectedType = Varkel::UIWindowTypeDefine::DefaultType(id);
    if (auto type = TypeOf(*window); type && *type != expectedType) problems.push_back(name + ": another type");
    if (!hasPanel || hasWidget) problems.push_back(name + ": the root needs a panel and no widget");
    // Ordinary windows need 0 or more. The splash, loading and toast windows have rising minimums,
    // which keep their panels in that order above one another.
    int lowestOrder = 0;
    if (id == WindowID::WindowID_SplashView) lowestOrder = 900;
    if (id == WindowID::WindowID_LoadingView || id == WindowID::WindowID_AdLoadingView) lowestOrder = 1000;
    if (id == WindowID::WindowID_ToastView) lowestOrder = 1100;
    std::vector<int> orders;
    CollectSortingOrders(root, orders);
    for (int order : orders) {
      if (order < lowestOrder) {
        problems.push_back(name + ": sorting order below " + std::to_string(lowestOrder));
        // One text per template is enough, however many panels are too low.
        break;
      }
    }
  }
  return problems;
}

TEST(WindowTemplates, ShippedWindowTemplatesKeepTheRules) {
  for (const char* folder : {"Prefabs/Main", "Prefabs/Event"}) {
    EXPECT_THAT(WindowTemplateProblems(engine::Resources::Root() / folder), testing::IsEmpty()) << folder;
  }
}

TEST(WindowTemplates, TheRulesCatchAWindowInTheWrongFile) {
  const auto problems = WindowTemplateProblems(testing_support::FixturesRoot() / "windows" / "Prefabs" / "Main");

  // Exactly one text: the mismatch ends the checks for ShareView, and no other template in the
  // fixture folder may report anything.
  EXPECT_THAT(problems, ElementsAre("ShareView: holds the window WindowID_VIPView"));
}

}  // namespace
