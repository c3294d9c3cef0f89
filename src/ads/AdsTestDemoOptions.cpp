/*
 * Writes the networks and ad types held by the debug option manager into two labels once, at
 * start, skipping a label that is unset.
 */
#include "ads/AdsTestDemoOptions.h"

#include "ads/TestDemoDebugOptionManager.h"
#include "engine/ui/Label.h"

namespace OrvoAdsDemo {

void AdsTestDemoOptions::Start() {
  const auto& options = TestDemoDebugOptionManager::Instance();
  if (engine::Label* label = platformStatus.Get()) label->SetText("Platforms: " + options.availablePlatformsString());
  if (engine::Label* label = typeStatus.Get()) label->SetText("Types: " + options.availableTypesString());
}

}  // namespace OrvoAdsDemo
