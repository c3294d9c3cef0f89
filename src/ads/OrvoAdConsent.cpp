/*
 * Keeps the consent answer in the common save data and passes a refusal on to the registered
 * adapters.
 */
#include "ads/OrvoAdConsent.h"

#include "ads/OrvoAdTurkBuilder.h"
#include "foundation/save/CommonDataManager.h"

bool OrvoAdConsent::IsRefused() { return CommonDataManager::Instance().AdConsentRefused(); }

void OrvoAdConsent::Refuse() {
  // Saved first, so an adapter set up later reads the refusal.
  CommonDataManager::Instance().SetAdConsentRefused(true);
  auto& registry = OrvoAdTurkBuilder::Instance();
  for (const std::string& name : registry.Names()) {
    if (OrvoAdTurk* adapter = registry.GetAdTurk(name)) adapter->DeclareConsent(false);
  }
}
