/*
 * Constructs the manager eagerly, and that construction also takes over the mediator's callback
 * fields.
 */
#include "ads/OrvoInterstitialBuilder.h"

#include "ads/OrvoInterstitialManager.h"

OrvoInterstitialBuilder::OrvoInterstitialBuilder() : manager(std::make_shared<OrvoInterstitialManager>()) {}
