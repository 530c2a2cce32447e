#include <gmock/gmock.h>
#include <microhttpd.h>

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "platform/desktop/curl_client.h"

namespace platform {
namespace {

// Self-signed for 127.0.0.1, valid until 2125; nothing trusts it.
constexpr const char* kCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBkTCCATagAwIBAgIUMYemnU5GhSGIYQYnuDIuL0Qoq3YwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTA2MTY1NVoYDzIxMjYxMjA1
MDYxNjU1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAASEFiWmNRGEt05dl+5OyU6N4cK1DbVMTQIQYbxjSH63uqH9BTtO5e3D
qr1+Q6TXDe+cCh8DvdX4I3FNa9Mhhej0o2QwYjAdBgNVHQ4EFgQUgpdHD597L9m9
zp/Xhrlu/oO5UicwHwYDVR0jBBgwFoAUgpdHD597L9m9zp/Xhrlu/oO5UicwDwYD
VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0kAMEYC
IQDkLEmsyM4vVy2hGj2zhG0JAxx2QxZsPO/VdIniSi2STQIhALoFMhWsrvPxQFqS
mVnUu66NJgjS24df62jD7wERMT4c
-----END CERTIFICATE-----
)";
constexpr const char* kKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgQ8IPSy+gq+LXNr0p
YuD6u4jKyHJk4QSH2WtFR59dV5KhRANCAASEFiWmNRGEt05dl+5OyU6N4cK1DbVM
TQIQYbxjSH63uqH9BTtO5e3Dqr1+Q6TXDe+cCh8DvdX4I3FNa9Mhhej0
-----END PRIVATE KEY-----
)";

MHD_Result Answer(void*, MHD_Connection* connection, const char*, const char*, const char*, const char*,
                  size_t*, void**) {
  static char body[] = "secret";
  MHD_Response* response = MHD_create_response_from_buffer(sizeof body - 1, body, MHD_RESPMEM_PERSISTENT);
  const MHD_Result queued = MHD_queue_response(connection, MHD_HTTP_OK, response);
  MHD_destroy_response(response);
  return queued;
}

TEST(Tls, ACertificateThatNothingVouchesForIsRefused) {
  if (MHD_is_feature_supported(MHD_FEATURE_TLS) != MHD_YES) GTEST_SKIP() << "microhttpd has no TLS";
  sockaddr_in loopback{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  const std::unique_ptr<MHD_Daemon, decltype(&MHD_stop_daemon)> daemon(
      MHD_start_daemon(MHD_USE_TLS | MHD_USE_INTERNAL_POLLING_THREAD, 0, nullptr, nullptr, &Answer, nullptr,
                       MHD_OPTION_SOCK_ADDR, &loopback, MHD_OPTION_HTTPS_MEM_CERT, kCertificate,
                       MHD_OPTION_HTTPS_MEM_KEY, kKey, MHD_OPTION_END),
      MHD_stop_daemon);
  ASSERT_NE(daemon, nullptr);
  const int port = MHD_get_daemon_info(daemon.get(), MHD_DAEMON_INFO_BIND_PORT)->port;

  CurlClient client;
  client.blocking = true;
  const HttpAnswer answer = *client.Send({.url = "https://127.0.0.1:" + std::to_string(port) + "/"})->Poll();
  EXPECT_EQ(answer.status, 0);
  EXPECT_EQ(answer.body, "");
  // Only a finished handshake can end in this error, so the server did speak TLS.
  EXPECT_EQ(answer.error, curl_easy_strerror(CURLE_PEER_FAILED_VERIFICATION));
}

}  // namespace
}  // namespace platform
