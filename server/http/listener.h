/// Accepts HTTP requests on loopback, one thread a connection.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "server/http/message.h"

struct MHD_Daemon;

namespace server {

class Listener {
 public:
  /// No reply means hanging up.
  using Handler = std::function<std::optional<Reply>(const Request&)>;

  /// Port 0 takes any free one. Throws std::runtime_error when the port cannot be had.
  Listener(int port, Handler handler);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener() = default;

  [[nodiscard]] int Port() const;

 private:
  Handler handler_;
  std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
};

}  // namespace server
