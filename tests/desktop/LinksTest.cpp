/*
 * Separates links that may open in a browser from store links, from which only an application id
 * is taken.
 */
#include "desktop/system/Links.h"

#include <gtest/gtest.h>

namespace ivel::desktop {
namespace {

using namespace std::literals;

TEST(Links, OnlyWebAddressesReachTheOpener)
{
    for (const auto url : {"http://example.org", "HTTPS://example.org/a?b=c d&LANG=ko", "http://127.0.0.1:80/"})
        EXPECT_TRUE(isWebLink(url)) << url;

    for (const auto url : {""sv, "http://"sv, "http:///etc/passwd"sv, "file:///etc/passwd"sv, "/usr/bin/xterm"sv,
                           "--help"sv, "javascript:alert(1)"sv, " http://example.org"sv, "smb://host/http://a"sv,
                           "http://example.org/\nreboot"sv, "http://a\0b"sv, "market://details?id=a.b"sv})
        EXPECT_FALSE(isWebLink(url)) << url;
}

TEST(Links, AStoreLinkGivesItsApplicationId)
{
    EXPECT_EQ(storeLinkApp("market://details?id=org.example.Ivel_2"), "org.example.Ivel_2");
    EXPECT_EQ(storeLinkApp("market://details?id=a.b&referrer=c"), "a.b");
    // An id is refused when empty or when it holds a path.
    for (const auto url : {"market://details?id=", "market://details?id=../a", "market://search?q=a", "http://a.b"})
        EXPECT_FALSE(storeLinkApp(url)) << url;
}

} // namespace
} // namespace ivel::desktop
