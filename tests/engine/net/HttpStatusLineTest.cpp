/*
 * Checks that HttpStatusLine::Parse splits a status line into version, status and reason, and
 * yields no value for other lines.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpStatusLine.h"

using engine::HttpStatusLine;

namespace {

TEST(HttpStatusLine, ParsesVersionStatusAndReason) {
  struct Case {
    const char* line;
    const char* version;
    int status;
    const char* reason;
  };
  // The line end may be missing, and so may the reason, with or without the space before it; a
  // missing reason gives an empty string.
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\n", "1.1", 200, "OK"},
      {"HTTP/1.1 404 Not Found\r\n", "1.1", 404, "Not Found"},
      {"HTTP/1.0 503 Service Unavailable", "1.0", 503, "Service Unavailable"},
      {"HTTP/2 200 \r\n", "2", 200, ""},
      {"HTTP/2 204", "2", 204, ""},
      {"HTTP/1.1 200\r\n", "1.1", 200, ""},
  };
  for (const auto& c : cases) {
    const auto parsed = HttpStatusLine::Parse(c.line);
    ASSERT_TRUE(parsed.has_value()) << c.line;
    EXPECT_EQ(parsed->version, c.version);
    EXPECT_EQ(parsed->status, c.status);
    EXPECT_EQ(parsed->reason, c.reason);
  }
}

TEST(HttpStatusLine, RefusesWhatIsNotAStatusLine) {
  // The status must have three digits, so 20 and 2000 are both refused.
  for (const char* line : {"Content-Type: text/plain\r\n", "\r\n", "HTTP/1.1", "HTTP/1.1 20 OK", "HTTP/1.1 2000 OK",
                           "HTTP/1.1 abc OK"}) {
    EXPECT_FALSE(HttpStatusLine::Parse(line).has_value()) << line;
  }
}

}  // namespace
