#pragma once

#include <string>
#include <typeinfo>

namespace foundation {

// The readable name of a type as the compiler spells it ("Varkel::WindowBase").
std::string QualifiedTypeName(const std::type_info& type);

// The name without its namespaces or enclosing classes ("WindowBase"): the
// name a component singleton gives the scene object it creates.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
std::string SimpleTypeName() {
  return SimpleTypeName(typeid(T));
}

}  // namespace foundation
