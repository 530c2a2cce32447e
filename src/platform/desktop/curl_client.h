/// HTTP and verified HTTPS through libcurl, moved on by polling from the main thread.
#pragma once

#include <chrono>
#include <optional>

#include "platform/http_client.h"

namespace platform {

class CurlClient : public HttpClient {
 public:
  CurlClient();

  /// A header with a line break in it is refused: the call ends with status 0 and nothing is sent.
  std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;

  /// For a run on the virtual clock: `Send` returns only once the answer is in, so that the server sees the
  /// requests in order and each answer arrives in the frame after its request.
  bool blocking = false;
  /// Replaces every request's own time-out, so that one can be tested quickly.
  std::optional<std::chrono::milliseconds> timeout_override;

 private:
  class Call;
  struct Pool;

  std::shared_ptr<Pool> pool_;
};

}  // namespace platform
