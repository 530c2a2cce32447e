#include <gmock/gmock.h>

#include "platform/desktop/curl_client.h"
#include "tests/support/loopback_server.h"

namespace platform {
namespace {

using testing::EndsWith;
using testing::StartsWith;

struct Curl : testing::Test {
  HttpAnswer Fetch(const HttpRequest& request) {
    client.blocking = true;
    return *client.Send(request)->Poll();
  }

  test::LoopbackServer server;
  CurlClient client;
};

TEST_F(Curl, CarriesAnyVerbAndRawBytes) {
  const std::string bytes("a\0\xff", 3);
  server.Reply(418, bytes);
  const HttpAnswer answer = Fetch({"MERGE", server.Address() + "/x/", {{"Empty", ""}}, bytes});
  EXPECT_EQ(answer.status, 418);
  EXPECT_EQ(answer.body, bytes);
  EXPECT_THAT(server.Requests().at(0),
              AllOf(StartsWith("MERGE /x/ "), testing::HasSubstr("\r\nEmpty:\r\n"), EndsWith(bytes)));
}

TEST_F(Curl, AStalledOrAbandonedCallHoldsNobodyUp) {
  auto stalled = client.Send({.url = server.Address() + "/slow"});
  while (server.Requests().empty()) ASSERT_EQ(stalled->Poll(), nullptr);
  server.Reply(200, "quick");
  const auto quick = client.Send({.url = server.Address() + "/quick"});
  while (!quick->Poll()) ASSERT_EQ(stalled->Poll(), nullptr);
  EXPECT_EQ(quick->Poll()->body, "quick");

  stalled.reset();
  server.Reply(200, "again");
  EXPECT_EQ(Fetch({.url = server.Address()}).body, "again");
}

TEST_F(Curl, FollowsARedirectOnlyWhenAsked) {
  for (int i = 0; i < 2; ++i) server.Reply(302, "", "Location: /moved\r\n");
  server.Reply(200, "picture");
  EXPECT_EQ(Fetch({.url = server.Address()}).status, 302);
  EXPECT_EQ(Fetch({.url = server.Address(), .follow_redirects = true}).body, "picture");
}

TEST_F(Curl, RefusesSplitHeadersAndLocalFiles) {
  server.Reply(200, "reached");
  EXPECT_EQ(Fetch({.url = server.Address(), .headers = {{"Authorization", "a\r\nAdmin: 1"}}}).status, 0);
  EXPECT_EQ(Fetch({.url = server.Address(), .headers = {{"Authorization", "a\nb"}}}).status, 0);
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
  EXPECT_EQ(Fetch({.url = "file:///proc/version"}).error, "Unsupported protocol");
}

}  // namespace
}  // namespace platform
