/*
 * Builds object trees in two ways: from a template's JSON, or by copying a live object. Both open
 * a build on the Runtime, create the whole tree, name the root and then close the build, which is
 * when the new objects may wake. The template way fills each node and its components in one
 * recursive pass. The live way first creates every object and only then copies components, so that
 * references within the tree can be redirected to the copies.
 */
#include "engine/resource/Instantiate.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resource/ComponentRegistry.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

Vec2 ReadVec2(const Json& node, const char* key, Vec2 fallback) {
  auto it = node.find(key);
  // A missing or too short array gives the fallback, but an element that isn't a number throws,
  // and Instantiate then gives up the whole template.
  if (it == node.end() || !it->is_array() || it->size() < 2) return fallback;
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

void FillNode(const Json& node, GameObject* object, const std::string& path) {
  const std::string name = node.value("name", std::string("GameObject"));
  object->SetName(name);
  object->SetTag(node.value("tag", std::string("Untagged")));
  object->SetLayer(node.value("layer", 0));
  Transform& t = object->transform();
  t.SetLocalPosition(ReadVec2(node, "position", {}));
  t.SetLocalRotation(node.value("rotation", 0.0f));
  t.SetLocalScale(ReadVec2(node, "scale", {1.0f, 1.0f}));
  // Inactive before components attach, so nothing wakes early.
  if (!node.value("active", true)) object->SetActive(false);
  if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
    for (const Json& c : *comps) {
      const std::string type = c.value("type", std::string());
      auto component = ComponentRegistry::Create(type);
      // An unknown type costs only this component; the object, its other components and its
      // children are still built.
      if (!component) {
        Log::Error("Template '" + path + "': object '" + name + "' skips unknown component '" + type + "'");
        continue;
      }
      // State and properties are set before the component is attached, so it joins the object
      // already configured.
      component->SetEnabled(c.value("enabled", true));
      component->ReadProperties(c);
      object->AddComponent(std::move(component));
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array()) {
    // The child gets a placeholder name here; the recursive call sets the real one.
    for (const Json& child : *children) FillNode(child, GameObject::Create("GameObject", object), path);
  }
}

void PrepareCopies(const GameObject& original, CloneScope& scope) {
  for (const auto& c : original.Components()) scope.Prepare(*c);
  for (const auto& child : original.Children()) PrepareCopies(*child, scope);
}

GameObject* CopyObjects(const GameObject& original, GameObject* parent, CloneScope& scope) {
  GameObject* copy = GameObject::Create(original.Name(), parent);
  scope.Map(original, *copy);
  copy->SetTag(original.Tag());
  copy->SetLayer(original.Layer());
  copy->transform().SetLocalPosition(original.transform().LocalPosition());
  copy->transform().SetLocalRotation(original.transform().LocalRotation());
  copy->transform().SetLocalScale(original.transform().LocalScale());
  if (!original.ActiveSelf()) copy->SetActive(false);
  for (const auto& child : original.Children()) CopyObjects(*child, copy, scope);
  return copy;
}

void CopyComponents(const GameObject& original, GameObject& copy) {
  for (const auto& c : original.Components()) {
    if (auto clone = ComponentRegistry::Clone(*c)) copy.AddComponent(std::move(clone));
  }
  for (std::size_t i = 0; i < original.Children().size(); ++i) {
    // Children are paired by index. This holds because CopyObjects created them in the original's
    // order, so neither list may change between the two passes.
    CopyComponents(*original.Children()[i], *copy.Children()[i]);
  }
}
}  // namespace

GameObject* Instantiate(const ObjectTemplate& tmpl, GameObject* parent) {
  Runtime& runtime = Runtime::Current();
  runtime.BeginBuild();
  GameObject* root = GameObject::Create(tmpl.Name(), parent);
  try {
    FillNode(tmpl.root, root, tmpl.path);
  } catch (const std::exception& e) {
    Log::Error("Template '" + tmpl.path + "' couldn't be built: " + e.what());
    // The objects made so far already hang in the scene or under parent, so the build is called
    // off and the partial tree destroyed from its root.
    runtime.CancelBuild();
    runtime.DestroyImmediate(*root);
    return nullptr;
  }
  // Set after FillNode, which gives the root the name in its JSON node: a template named Card
  // whose node says "panel" still ends up as "Card(Clone)".
  root->SetName(tmpl.Name() + "(Clone)");
  runtime.EndBuild(*root);
  return root;
}

GameObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& tmpl, GameObject* parent) {
  if (!tmpl) {
    Log::Error("Instantiate was given a missing template");
    return nullptr;
  }
  return Instantiate(*tmpl, parent);
}

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  Runtime& runtime = Runtime::Current();
  runtime.BeginBuild();
  GameObject* root = nullptr;
  {
    // Redirecting copied Refs is for the copying only: Refs that the
    // clones' Awake and OnEnable copy keep pointing where they pointed.
    CloneScope scope;
    // The order of the three passes matters. By the time components are cloned, each object has
    // its copy mapped, so a component on the first child can refer to the second child and still
    // find the counterpart.
    PrepareCopies(original, scope);
    root = CopyObjects(original, parent, scope);
    CopyComponents(original, *root);
  }
  root->SetName(original.Name() + "(Clone)");
  runtime.EndBuild(*root);
  return root;
}

}  // namespace engine
