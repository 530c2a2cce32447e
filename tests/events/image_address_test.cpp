/*
 * Checks how an image URL is split into a server address and a cache path, and which strings count
 * as web links. Both accept only http and https with a host, and turn down control characters.
 */
#include <gtest/gtest.h>

#include "events/stories/image_downloader.h"

namespace {
using screens::IsWebLink;
using screens::SplitImageUrl;

TEST(ImageAddress, KeepsSchemeHostAndPortAndAsksForAJpegWithoutADot) {
  const auto address = SplitImageUrl("https://news.example:8443/img/2026/Welcome");
  ASSERT_TRUE(address);
  EXPECT_EQ(address->base, "https://news.example:8443");
  EXPECT_EQ(address->folder, "/img/2026/");
  // The last part has no dot, so .jpg is added for the server; the cache path goes without it.
  EXPECT_EQ(address->ServerPath(), "https://news.example:8443/img/2026/Welcome.jpg");
  EXPECT_EQ(address->CachePath(), "imgcash/Welcome");
}

TEST(ImageAddress, RefusesWhatCouldLeaveTheCacheOrReachAnotherScheme) {
  // Among these are names that are empty or just dots, backslashes, control characters and a user
  // name before the host.
  for (const char* url : {"file:///etc/passwd", "ftp://host/a.png", "javascript:alert(1)", "http:///a.png",
                          "http://host", "http://host/", "http://host/stories/.", "http://host/stories/..",
                          "http://host/a\\..\\b.png", "http://host/a\x01.png", "http://host/a\n.png",
                          "http://user@host/a.png", "http://host\\evil/a.png"}) {
    EXPECT_FALSE(SplitImageUrl(url)) << url;
  }
  // The scheme is matched whatever its case.
  EXPECT_TRUE(SplitImageUrl("HTTP://host/a.png"));
}

TEST(ImageAddress, OnlyWebPagesCountAsLinks) {
  EXPECT_TRUE(IsWebLink("https://velmora.example/news"));
  EXPECT_TRUE(IsWebLink("http://127.0.0.1:8080/"));
  for (const char* url : {"", "velmora.example", "intent://scan", "file:///sdcard/a", "market://details?id=x",
                          "https://", "https:///path", "https://host/\r\nx"}) {
    EXPECT_FALSE(IsWebLink(url)) << url;
  }
}

}  // namespace
