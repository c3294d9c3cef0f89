/*
 * Checks which URLs LoopbackUrl takes for this machine and the normalised form it gives them.
 */
#include "engine/net/LoopbackUrl.h"

#include <gtest/gtest.h>

namespace {

TEST(LoopbackUrlTest, OnlyAddressesOfThisMachineAreLoopback) {
  struct Case {
    const char* url;
    bool loopback;
  };
  // The whole 127 block counts, not just 127.0.0.1. The host must match in full, so a name that
  // merely begins with the address fails, as does an address placed before an @, where it is user
  // information. Port 0 and ports above 65535 are refused.
  const Case cases[] = {
      {"http://127.0.0.1:8010", true},
      {"http://127.5.6.7:1/api/", true},
      {"https://localhost", true},
      {"http://localhost:65535/x?y=1", true},
      {"http://[::1]:8010", true},
      {"http://[::1]", true},
      {"http://128.0.0.1:8010", false},
      {"http://127.0.0.1.evil.example", false},
      {"http://localhost.evil.example", false},
      {"http://127.0.0.1@evil.example", false},
      {"http://evil.example#@127.0.0.1", false},
      {"http://127.0.0.256", false},
      {"http://127.0.0", false},
      {"http://127.0.0.1:0", false},
      {"http://127.0.0.1:99999", false},
      {"http://[::2]:80", false},
      {"ftp://127.0.0.1", false},
      {"127.0.0.1:8010", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::LoopbackUrl::IsLoopback(c.url), c.loopback) << c.url;
}

TEST(LoopbackUrlTest, TheNormalisedFormDropsTrailingSlashes) {
  EXPECT_EQ(engine::LoopbackUrl::Normalised("http://127.0.0.1:9/"), "http://127.0.0.1:9");
  // A URL that is not loopback has no normalised form.
  EXPECT_EQ(engine::LoopbackUrl::Normalised("http://example.com"), std::nullopt);
}

}  // namespace
