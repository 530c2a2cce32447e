/*
 * Sends requests through the real curl client to a loopback server and compares the raw bytes that
 * arrive. Each test queues replies first, since the server hands them out in order, then sends and
 * reads back what the server recorded.
 */
#include <gmock/gmock.h>

#include "core/http/api.h"
#include "platform/desktop/curl_client.h"
#include "tests/support/core_world.h"
#include "tests/support/loopback_server.h"

namespace core {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kExpired =
    R"({"detail":"x","code":"token_not_valid","messages":[{"token_type":"access"}]})";

/// The client against a real server.
struct Wire : testing::Test {
  Wire() {
    curl->blocking = true;
    world.fakes.device.http = curl;
    // The address has no closing slash, so one is added. The restart comes last, when the
    // transport and the address are both set.
    world.settings.UseServer(server.Address() + "/");
    world.Restart();
  }

  /// "<status> <body>" of each callback.
  std::vector<std::string> AskForKey() {
    std::vector<std::string> answers;
    world.client().Send(api::kConfigKey, {"لیگ"}, [&](const auto& answer) {
      answers.push_back(std::to_string(static_cast<int>(answer.StatusCode)) + " " + answer.Body);
    });
    // The callback writes to a local vector, so the answers have to arrive before this function
    // returns.
    world.Settle();
    EXPECT_FALSE(world.shell.loading);
    return answers;
  }

  // The server is declared first and so destroyed last, after the world that talks to it.
  test::LoopbackServer server;
  std::shared_ptr<platform::CurlClient> curl = std::make_shared<platform::CurlClient>();
  test::CoreWorld world;
};

TEST_F(Wire, AGetCarriesItsRecordAndTheHeadersInOrder) {
  server.Reply(200, "{}");
  server.Reply(200, "{}");
  EXPECT_THAT(AskForKey(), testing::ElementsAre("200 {}"));
  world.client().Send(api::kInitialConfig);

  const auto requests = server.Requests();
  EXPECT_THAT(requests.at(0), StartsWith("GET /api/config/key/ HTTP/1.1\r\n"));
  // One unbroken substring checks the order of the headers too. Without a token the Authorization
  // header is still sent, with nothing after "Bearer ".
  EXPECT_THAT(requests.at(0), HasSubstr("\r\nContent-Type: application/json\r\nAuthorization: Bearer \r\n"
                                        "Version: 1.0\r\nDevice: test-device\r\n"));
  EXPECT_THAT(requests.at(0), EndsWith("\r\n\r\n{\"key\":\"لیگ\"}"));
  EXPECT_THAT(requests.at(1), AllOf(StartsWith("GET /api/config/initial/ HTTP"), EndsWith("\r\n\r\n")));
}

TEST_F(Wire, AnExpiredTokenIsRefreshedAndTheRequestSentOnceMore) {
  world.client().CurrentUser.accessToken = "old";
  world.client().CurrentUser.refreshToken = "keep";
  // The three replies answer the request, the refresh and the repeat, in that order; the caller
  // sees only the last.
  server.Reply(401, kExpired);
  server.Reply(200, R"({"access":"new"})");
  server.Reply(200, "done");
  EXPECT_THAT(AskForKey(), testing::ElementsAre("200 done"));

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_THAT(requests[1], AllOf(StartsWith("POST /api/jwt/refresh/ "), EndsWith(R"({"refresh":"keep"})")));
  // The repeat must equal the first request byte for byte except for the token; 10 is the length
  // of "Bearer old".
  EXPECT_EQ(requests[2], requests[0].replace(requests[0].find("Bearer old"), 10, "Bearer new"));
  world.Restart();
  EXPECT_EQ(world.client().CurrentUser.accessToken, "new");
}

TEST_F(Wire, NoAnswerIsStatusZero) {
  // No reply is queued, so the request reaches the server and waits until this limit ends it.
  curl->timeout_override = std::chrono::milliseconds(100);
  EXPECT_THAT(AskForKey(), testing::ElementsAre("0 ")) << "time-out";
  server.Stop();
  EXPECT_THAT(AskForKey(), testing::ElementsAre("0 ")) << "refused";
  // Only the timed-out request got through, and neither failure was tried again; both are still
  // counted in the analytics below.
  EXPECT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(world.fakes.analytics.Count("RequestTime:/api/config/key/"), 2);
}

}  // namespace
}  // namespace core
