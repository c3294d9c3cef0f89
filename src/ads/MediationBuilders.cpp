/*
 * Registers a factory for each builder type name; a lambda makes a fresh shared builder on each
 * call, so nothing is built at registration itself.
 */
#include "ads/MediationBuilders.h"

#include "ads/OrvoAdsTypeRegistry.h"
#include "ads/OrvoInterstitialBuilder.h"
#include "ads/OrvoVideoAdBuilder.h"

void RegisterMediationBuilders() {
  OrvoAdsTypeRegistry::Register(OrvoAdsTypeRegistry::kVideoBuilderTypeName,
                                [] { return std::make_shared<OrvoVideoAdBuilder>(); });
  OrvoAdsTypeRegistry::Register(OrvoAdsTypeRegistry::kInterstitialBuilderTypeName,
                                [] { return std::make_shared<OrvoInterstitialBuilder>(); });
}
