/*
 * Runs tables of URLs through ParseHttpUrl and checks the parts of accepted ones, or the refusal
 * and its error text.
 */
#include <gtest/gtest.h>

#include "engine/io/HttpUrl.h"

namespace {

using engine::ParseHttpUrl;

TEST(HttpUrl, SplitsHostPortAndTarget) {
  struct Case {
    const char* url;
    const char* host;
    int port;
    const char* target;
  };
  // A missing port gives 80 and a missing path gives "/". A query straight after the host gets a
  // "/" put before it, its %20 stays encoded, and an IPv6 host loses its brackets.
  const Case cases[] = {
      {"http://127.0.0.1:8080/location/get", "127.0.0.1", 8080, "/location/get"},
      {"http://api.example-host.net/giftcode/check", "api.example-host.net", 80, "/giftcode/check"},
      {"HTTP://host:1", "host", 1, "/"},
      {"http://host?x=1&y=%20", "host", 80, "/?x=1&y=%20"},
      {"http://[::1]:65535/a", "::1", 65535, "/a"},
      {"http://[::1]", "::1", 80, "/"},
  };
  for (const Case& c : cases) {
    auto url = ParseHttpUrl(c.url);
    // ASSERT ends the test here, because the lines below dereference the result.
    ASSERT_TRUE(url) << c.url;
    EXPECT_EQ(url->host, c.host);
    EXPECT_EQ(url->port, c.port);
    EXPECT_EQ(url->target, c.target);
  }
}

TEST(HttpUrl, RejectsWhatItCannotSendAsIs) {
  for (const char* text :
       {"https://host/", "ftp://host/", "host:80/", "http://", "http://:80/", "http://host:/", "http://host:0/",
        "http://host:65536/", "http://host:8a/", "http://user@host/", "http://[::1/", "http://[::1]x/",
        "http://host/a b", "http://host/a#frag", "http://host/a\r\nX: 1"}) {
    std::string error;
    EXPECT_FALSE(ParseHttpUrl(text, &error)) << text;
    EXPECT_NE(error, "") << text;
  }
}

}  // namespace
