/*
 * Checks percent-encoding of one URL component: separators and blanks are escaped, and non-ASCII
 * text byte by byte, so é becomes %C3%A9.
 */
#include "online/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEncoding, OnlyUnreservedCharactersStayAsTheyAre) {
  EXPECT_EQ(OrvoNetwork::UrlEncoding::Component("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(OrvoNetwork::UrlEncoding::Component("42/../admin?x=1&y#z"), "42%2F..%2Fadmin%3Fx%3D1%26y%23z");
  EXPECT_EQ(OrvoNetwork::UrlEncoding::Component("a b%\xC3\xA9"), "a%20b%25%C3%A9");
}

}  // namespace
