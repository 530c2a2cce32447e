/// Asynchronous HTTP with any verb, a raw body and ordered headers.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
  using Headers = std::vector<std::pair<std::string, std::string>>;

  std::string method = "GET";
  std::string url;
  Headers headers;
  /// Sent with every verb, GET included.
  std::string body;
  int timeout_seconds = 20;
  /// For downloads. Leave it off for a request that carries a token.
  bool follow_redirects = false;
};

struct HttpAnswer {
  /// 0, with an empty body and a reason in `error`, when no HTTP answer arrived.
  int status = 0;
  std::string body;
  std::string error;
};

/// One request in flight; destroying it abandons the request. In a task:
/// `co_await Until([&] { return call->Poll() != nullptr; });`
class HttpCall {
 public:
  virtual ~HttpCall() = default;
  /// Moves the transfer on; null until it has ended.
  virtual const HttpAnswer* Poll() = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request) = 0;
};

}  // namespace platform
