/*
 * Checks that text survives escaping and unescaping, and that a URL can be shown without its
 * password.
 */
#include "platform/io/Url.h"

#include <gtest/gtest.h>

namespace gannet {
namespace {

TEST(Url, EscapingRoundTrips) {
  EXPECT_EQ(UrlEscape("a b+&=海"), "a+b%2B%26%3D%E6%B5%B7");
  EXPECT_EQ(UrlUnescape("a+b%2B%26%3d%E6%B5%B7"), "a b+&=海");
  // Broken escapes stay as they are: no hex digits, a sign in place of a digit, and too few
  // digits.
  EXPECT_EQ(UrlUnescape("%zz%-1%4"), "%zz%-1%4");
}

TEST(Url, OnlyThePasswordIsHidden) {
  // The password runs to the last @ before the path, so p@ss goes as a whole, while a colon and an
  // @ within the path stay.
  for (const auto& [url, shown] : {std::pair{"ftp://me:p@ss@host:21/a", "ftp://me@host:21/a"},
                                   {"me:pass@host/?u=http://x", "me@host/?u=http://x"},
                                   {"http://host:80/a:b@c", "http://host:80/a:b@c"},
                                   {"http://me@host:80", "http://me@host:80"}}) {
    EXPECT_EQ(UrlWithoutPassword(url), shown);
  }
}

}  // namespace
}  // namespace gannet
