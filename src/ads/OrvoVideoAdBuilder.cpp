/*
 * Constructs the manager eagerly, so repeated VideoManager calls return the same instance.
 */
#include "ads/OrvoVideoAdBuilder.h"

#include "ads/OrvoVideoAdManager.h"

OrvoVideoAdBuilder::OrvoVideoAdBuilder() : manager(std::make_shared<OrvoVideoAdManager>()) {}
