#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {

// Creates components by the type names object templates use, and copies live
// components for Instantiate. Every component type that appears in a template
// or on an object that gets instantiated is registered once at start-up.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Cloner = std::function<std::unique_ptr<Component>(const Component&)>;

  template <typename T>
  static void Register(const std::string& typeName) {
    static_assert(std::is_base_of_v<Component, T>);
    Add(typeName, std::type_index(typeid(T)), [] { return std::make_unique<T>(); },
        [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); });
  }

  // Null (and logged) for an unknown name.
  static std::unique_ptr<Component> Create(const std::string& typeName);
  // Null (and logged) for an unregistered type.
  static std::unique_ptr<Component> Clone(const Component& original);
  static bool IsRegistered(const std::string& typeName);
  // The registered name of the component's type, or "" if unregistered.
  static std::string NameOf(const Component& component);

 private:
  static void Add(const std::string& typeName, std::type_index type, Factory factory, Cloner cloner);
};

}  // namespace engine
