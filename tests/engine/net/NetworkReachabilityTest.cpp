/*
 * Checks that a forced reachability replaces the real one until it is cleared.
 */
#include <gtest/gtest.h>

#include "engine/net/NetworkReachability.h"

using engine::NetworkReachability;
using engine::Reachability;

namespace {

TEST(NetworkReachability, TestsCanSetItAndClearIt) {
  // Read before any override, because the value depends on the machine running the test.
  const Reachability real = NetworkReachability::Current();
  EXPECT_NE(real, Reachability::CarrierData);  // a desktop has no carrier network
  for (Reachability forced : {Reachability::None, Reachability::CarrierData, Reachability::LocalNetwork}) {
    NetworkReachability::SetOverride(forced);
    EXPECT_EQ(NetworkReachability::Current(), forced);
  }
  // Clearing also keeps the forced value from reaching later tests.
  NetworkReachability::SetOverride(std::nullopt);
  EXPECT_EQ(NetworkReachability::Current(), real);
}

}  // namespace
