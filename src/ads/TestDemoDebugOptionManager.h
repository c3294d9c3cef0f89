#pragma once

#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace OrvoAdsDemo {

// The ads test scene's switches: which ad types and which networks a tester
// has switched on. They live in plain preferences (names joined by ","),
// are read once per process and are written and flushed at every toggle,
// so a change takes effect at the next start.
class TestDemoDebugOptionManager : public Singleton<TestDemoDebugOptionManager> {
 public:
  static constexpr const char* VideoType = "video";
  static constexpr const char* IntersAdsType = "interstitial";
  static constexpr const char* kPlatformsKey = "ad_test_available_platform";
  static constexpr const char* kTypesKey = "ad_test_available_types";

  bool isVideoOn() const;
  bool isIntersAdsOn() const;
  bool isPlatformAvailable(const std::string& name) const;
  void toggleVideo();
  void toggleInterstitial();
  void togglePlatform(const std::string& name);
  std::string availableTypesString() const;
  std::string availablePlatformsString() const;
  void saveAvailableAdsTypes();
  void saveAvailablePlatforms();

  std::vector<std::string> availablePlatforms;
  std::vector<std::string> availableAdTypes;

 private:
  friend class foundation::BasicSingleton<TestDemoDebugOptionManager, foundation::GameSingletonFamily>;
  TestDemoDebugOptionManager();
};

}  // namespace OrvoAdsDemo
