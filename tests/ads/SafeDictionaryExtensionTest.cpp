/*
 * Checks three small helpers of the ads code: map operations that put up with null keys and
 * values, string checks for missing or empty text, and a registry that builds objects from type
 * names. They do not depend on one another. The registry is reached through static calls and
 * nothing here clears it, so a registration stays in place for tests that run later in the same
 * process.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "ads/OrvoAdsTypeRegistry.h"
#include "ads/SafeDictionaryExtension.h"
#include "ads/StringExtension.h"

namespace {

using namespace SafeDictionaryExtension;

TEST(SafeDictionaryExtension, NoneKeysAndValuesChangeNothingAndReadTheDefault) {
  // Pointer keys make a null key possible. Such a map compares addresses and not text, so the
  // valid key is kept in one variable.
  std::map<const char*, std::shared_ptr<int>> byPointer;
  const char* key = "a";
  EXPECT_FALSE(SafeAdd(byPointer, static_cast<const char*>(nullptr), std::make_shared<int>(1)));
  EXPECT_FALSE(SafeAdd(byPointer, key, std::shared_ptr<int>()));
  EXPECT_FALSE(SafeSet(byPointer, static_cast<const char*>(nullptr), std::make_shared<int>(1)));
  EXPECT_FALSE(SafeSet(byPointer, key, std::shared_ptr<int>()));
  EXPECT_TRUE(byPointer.empty());
  const auto fallback = std::make_shared<int>(9);
  EXPECT_EQ(SafeGetValue(byPointer, static_cast<const char*>(nullptr), fallback), fallback);
  // A null key must simply be passed over; there is nothing to compare afterwards.
  SafeRemove(byPointer, static_cast<const char*>(nullptr));
}

TEST(SafeDictionaryExtension, AddKeepsAPresentKeyWhileSetReplacesIt) {
  std::map<std::string, int> caps;
  EXPECT_TRUE(SafeAdd(caps, std::string("global_a"), 2));
  EXPECT_FALSE(SafeAdd(caps, std::string("global_a"), 5));
  // The default of -1 differs from both stored values, so a read of 2 proves that the key was
  // found and that the refused 5 did not replace it.
  EXPECT_EQ(SafeGetValue(caps, std::string("global_a"), -1), 2);
  EXPECT_TRUE(SafeSet(caps, std::string("global_a"), 5));
  EXPECT_EQ(SafeGetValue(caps, std::string("global_a"), -1), 5);
  EXPECT_EQ(SafeGetValue(caps, std::string("missing"), -1), -1);
  SafeRemove(caps, std::string("global_a"));
  SafeRemove(caps, std::string("missing"));
  EXPECT_TRUE(caps.empty());
}

TEST(StringExtension, NoneAndEmptyAreNotValid) {
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::nullopt));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(StringExtension::IsValid(std::string()));
  EXPECT_TRUE(StringExtension::IsValid(std::string("x")));
}

// Two separate types let the cast below tell which of the two registered functions made the
// object.
struct BuilderKind : OrvoAdsTypeRegistry::Object {};
struct OtherKind : OrvoAdsTypeRegistry::Object {};

TEST(OrvoAdsTypeRegistry, MakesObjectsByTheirRegisteredNameAndALaterRegistrationWins) {
  EXPECT_EQ(OrvoAdsTypeRegistry::Create("Nobody.Registered"), nullptr);
  OrvoAdsTypeRegistry::Register(OrvoAdsTypeRegistry::kVideoBuilderTypeName, [] { return std::make_shared<OtherKind>(); });
  OrvoAdsTypeRegistry::Register(OrvoAdsTypeRegistry::kVideoBuilderTypeName,
                                [] { return std::make_shared<BuilderKind>(); });
  // The name is written out instead of taken from the constant, so a changed constant fails here.
  const auto made = OrvoAdsTypeRegistry::Create("OrvoVideoAds.OrvoVideoAdBuilder");
  EXPECT_NE(std::dynamic_pointer_cast<BuilderKind>(made), nullptr);
  // The function runs again at each request, so two requests do not share an object.
  EXPECT_NE(OrvoAdsTypeRegistry::Create("OrvoVideoAds.OrvoVideoAdBuilder"), made);
  EXPECT_FALSE(OrvoAdsTypeRegistry::IsRegistered("OrvoInterstitialAds.OrvoInterstitialBuilder"));
}

}  // namespace
