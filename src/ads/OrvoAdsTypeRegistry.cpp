/*
 * Keeps a process-wide map from type name to factory, which Register, IsRegistered and Create each
 * reach under one mutex.
 */
#include "ads/OrvoAdsTypeRegistry.h"

std::mutex& OrvoAdsTypeRegistry::Lock() {
  // Built on first use, so a Register call made during static initialization finds it ready.
  static std::mutex lock;
  return lock;
}

std::map<std::string, OrvoAdsTypeRegistry::Factory>& OrvoAdsTypeRegistry::Factories() {
  static std::map<std::string, Factory> factories;
  return factories;
}

void OrvoAdsTypeRegistry::Register(const std::string& typeName, Factory factory) {
  std::lock_guard guard(Lock());
  Factories().insert_or_assign(typeName, std::move(factory));
}

bool OrvoAdsTypeRegistry::IsRegistered(const std::string& typeName) {
  std::lock_guard guard(Lock());
  return Factories().count(typeName) != 0;
}

std::shared_ptr<OrvoAdsTypeRegistry::Object> OrvoAdsTypeRegistry::Create(const std::string& typeName) {
  Factory factory;
  {
    std::lock_guard guard(Lock());
    const auto found = Factories().find(typeName);
    if (found == Factories().end() || !found->second) return nullptr;
    // Copied so that the factory runs after the lock is released; std::mutex is not recursive, so
    // a factory could not use the registry while it was held.
    factory = found->second;
  }
  return factory();
}
