#pragma once

#include <memory>

#include "ads/IOrvoVideoAdsManagerBuilder.h"
#include "ads/OrvoAdsTypeRegistry.h"

// Makes the one rewarded-video front when it is made itself; the game finds
// it by its type name (OrvoAdsTypeRegistry::kVideoBuilderTypeName).
class OrvoVideoAdBuilder : public OrvoAdsTypeRegistry::Object, public IOrvoVideoAdsManagerBuilder {
 public:
  OrvoVideoAdBuilder();
  std::shared_ptr<IOrvoVideoAdsManager> VideoManager() override { return manager; }

 private:
  std::shared_ptr<IOrvoVideoAdsManager> manager;
};
