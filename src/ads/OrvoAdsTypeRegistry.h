#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

// The ads layer's objects that are made by type name: the game looks up the
// mediation builders by their names ("OrvoVideoAds.OrvoVideoAdBuilder",
// "OrvoInterstitialAds.OrvoInterstitialBuilder"), and the facade takes the
// object only when it is of the builder kind it expects (a dynamic cast of
// the made object). Each builder registers itself under its name before the
// game looks it up.
class OrvoAdsTypeRegistry {
 public:
  // Base of everything the registry makes, so a caller can ask the made
  // object what it is.
  class Object {
   public:
    virtual ~Object() = default;
  };
  using Factory = std::function<std::shared_ptr<Object>()>;

  static constexpr const char* kVideoBuilderTypeName = "OrvoVideoAds.OrvoVideoAdBuilder";
  static constexpr const char* kInterstitialBuilderTypeName = "OrvoInterstitialAds.OrvoInterstitialBuilder";

  // A later registration of the same name replaces the earlier one.
  static void Register(const std::string& typeName, Factory factory);
  static bool IsRegistered(const std::string& typeName);
  // A new object of that type; null for a name nobody registered.
  static std::shared_ptr<Object> Create(const std::string& typeName);

 private:
  static std::mutex& Lock();
  static std::map<std::string, Factory>& Factories();
};
