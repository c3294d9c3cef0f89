/*
 * Keeps one process-wide pair of tables that lead from a type name to a C++ type and from that
 * type to the functions that make and copy it. Add fills both together; Create goes through both,
 * while Clone and NameOf start from the object's runtime type and need just the second.
 */
#include "engine/resource/ComponentRegistry.h"

#include <map>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Entry {
  std::string name;
  ComponentRegistry::Factory factory;
  ComponentRegistry::Cloner cloner;
};

struct Tables {
  std::map<std::string, std::type_index> byName;
  std::unordered_map<std::type_index, Entry> byType;
};

Tables& TheTables() {
  static Tables t;
  return t;
}
}  // namespace

void ComponentRegistry::Add(const std::string& typeName, std::type_index type, Factory factory, Cloner cloner) {
  auto& t = TheTables();
  // Registering again replaces: after Add("A", T) and Add("B", T) both names create T, but NameOf
  // answers "B".
  t.byName.insert_or_assign(typeName, type);
  t.byType.insert_or_assign(type, Entry{typeName, std::move(factory), std::move(cloner)});
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
  auto& t = TheTables();
  auto it = t.byName.find(typeName);
  if (it == t.byName.end()) {
    Log::Error("Unknown component type '" + typeName + "' in an object template");
    return nullptr;
  }
  // at() can't miss, since Add writes both tables and nothing removes entries.
  return t.byType.at(it->second).factory();
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& original) {
  auto& t = TheTables();
  // The match is exact: a class derived from a registered one isn't found, so the cloner's cast to
  // its own type holds.
  auto it = t.byType.find(std::type_index(typeid(original)));
  if (it == t.byType.end()) {
    Log::Error(std::string("Component type ") + typeid(original).name() + " is not registered and can't be copied");
    return nullptr;
  }
  return it->second.cloner(original);
}

bool ComponentRegistry::IsRegistered(const std::string& typeName) { return TheTables().byName.count(typeName) != 0; }

std::string ComponentRegistry::NameOf(const Component& component) {
  auto& t = TheTables();
  auto it = t.byType.find(std::type_index(typeid(component)));
  return it == t.byType.end() ? std::string() : it->second.name;
}

}  // namespace engine
