/*
 * Tries the qualified name before the plain one, so "Foo" registered both ways comes back as "Foo,
 * game".
 */
#include "ads/BuilderTypeName.h"

#include "ads/OrvoAdsTypeRegistry.h"

std::optional<std::string> RegisteredBuilderTypeName(const std::string& plainName) {
  const std::string qualified = plainName + ", game";
  if (OrvoAdsTypeRegistry::IsRegistered(qualified)) return qualified;
  if (OrvoAdsTypeRegistry::IsRegistered(plainName)) return plainName;
  return std::nullopt;
}
