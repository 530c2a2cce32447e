/// Stands between the listener and the backend, and makes chosen requests go wrong.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "server/http/listener.h"
#include "server/local_server.h"

namespace server {

class FaultInjector {
 public:
  FaultInjector(Listener::Handler next, bool record) : next_(std::move(next)), record_(record) {}

  std::optional<Reply> Handle(const Request& request);

  void Add(const Fault& fault);
  /// Also ends the stalls under way.
  void Clear();
  [[nodiscard]] std::vector<SeenRequest> Seen() const;

 private:
  std::optional<Reply> Suffer(const Fault& fault, const Request& request, int clearings);
  /// Counts the request against every fault; the first that is due is returned. Needs the lock.
  std::optional<Fault> TakeDue(const Request& request);

  Listener::Handler next_;
  bool record_;
  mutable std::mutex mutex_;
  std::condition_variable cleared_;
  int clearings_ = 0;
  std::vector<Fault> faults_;
  std::vector<SeenRequest> seen_;
};

}  // namespace server
