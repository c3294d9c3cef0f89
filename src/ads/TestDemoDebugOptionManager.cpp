/*
 * Turns two comma-joined preference strings into lists of names when the singleton is built,
 * answers the switch questions from those lists and writes a list back after a toggle. A name
 * counts as on simply by being in its list. The questions use the lists in memory, so a preference
 * changed elsewhere afterwards is not noticed, and the next toggle of that list overwrites it.
 */
#include "ads/TestDemoDebugOptionManager.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"

namespace OrvoAdsDemo {
namespace {

std::vector<std::string> Read(const char* key) {
  const std::string text = engine::Prefs::Instance().GetString(key, "");
  std::vector<std::string> names;
  std::size_t start = 0;
  // An empty text skips the loop. "a,,b" is cut at starts 0, 2 and 3; the empty middle piece is
  // dropped, which leaves a and b.
  while (!text.empty() && start <= text.size()) {
    const std::size_t comma = text.find(',', start);
    const std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!name.empty()) names.push_back(name);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

std::string Join(const std::vector<std::string>& names) {
  std::string text;
  // The separator depends on the text so far, so no comma leads the result. A name must not hold a
  // comma itself: Read would split it.
  for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
  return text;
}

void Toggle(std::vector<std::string>& list, const std::string& name) {
  const auto found = std::find(list.begin(), list.end(), name);
  if (found != list.end()) {
    list.erase(found);
  } else {
    list.push_back(name);
  }
}

bool Has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

TestDemoDebugOptionManager::TestDemoDebugOptionManager()
    : availablePlatforms(Read(kPlatformsKey)), availableAdTypes(Read(kTypesKey)) {}

bool TestDemoDebugOptionManager::isVideoOn() const { return Has(availableAdTypes, VideoType); }
bool TestDemoDebugOptionManager::isIntersAdsOn() const { return Has(availableAdTypes, IntersAdsType); }
bool TestDemoDebugOptionManager::isPlatformAvailable(const std::string& name) const {
  return Has(availablePlatforms, name);
}

void TestDemoDebugOptionManager::toggleVideo() {
  Toggle(availableAdTypes, VideoType);
  saveAvailableAdsTypes();
}

void TestDemoDebugOptionManager::toggleInterstitial() {
  Toggle(availableAdTypes, IntersAdsType);
  saveAvailableAdsTypes();
}

void TestDemoDebugOptionManager::togglePlatform(const std::string& name) {
  // An empty name would count as on only until the restart, since Read drops empty pieces.
  if (name.empty()) return;
  Toggle(availablePlatforms, name);
  saveAvailablePlatforms();
}

std::string TestDemoDebugOptionManager::availableTypesString() const { return Join(availableAdTypes); }
std::string TestDemoDebugOptionManager::availablePlatformsString() const { return Join(availablePlatforms); }

void TestDemoDebugOptionManager::saveAvailableAdsTypes() {
  engine::Prefs::Instance().SetString(kTypesKey, availableTypesString());
  engine::Prefs::Flush();
}

void TestDemoDebugOptionManager::saveAvailablePlatforms() {
  engine::Prefs::Instance().SetString(kPlatformsKey, availablePlatformsString());
  engine::Prefs::Flush();
}

}  // namespace OrvoAdsDemo
