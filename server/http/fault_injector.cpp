/*
 * Stands in front of the next handler and spoils chosen requests with errors, rubbish, delays or
 * silence, recording what it saw if asked to. The mutex guards the faults, the record and the
 * count of clearings, but is released while a request is handled, so that others can run and Clear
 * can end a stall.
 */
#include "server/http/fault_injector.h"

namespace server {

std::optional<Reply> FaultInjector::Handle(const Request& request) {
  std::unique_lock lock(mutex_);
  const std::optional<Fault> fault = TakeDue(request);
  // Read under the same lock as the fault, so a Clear that comes before the stall begins to wait
  // still ends it.
  const int clearings = clearings_;
  // An index, since other requests may grow the vector meanwhile and move its elements.
  const std::size_t position = seen_.size();
  if (record_) seen_.push_back({request.method, request.path, request.body});
  lock.unlock();

  std::optional<Reply> reply = fault ? Suffer(*fault, request, clearings) : next_(request);

  lock.lock();
  if (record_ && reply) seen_[position].status = reply->status;
  return reply;
}

void FaultInjector::Add(const Fault& fault) {
  const std::scoped_lock lock(mutex_);
  faults_.push_back(fault);
}

void FaultInjector::Clear() {
  const std::scoped_lock lock(mutex_);
  faults_.clear();
  ++clearings_;
  cleared_.notify_all();
}

std::vector<SeenRequest> FaultInjector::Seen() const {
  const std::scoped_lock lock(mutex_);
  return seen_;
}

std::optional<Reply> FaultInjector::Suffer(const Fault& fault, const Request& request, int clearings) {
  switch (fault.kind) {
    case Fault::Kind::Fail: return Reply{fault.status, R"({"error":"injected_fault"})"};
    case Fault::Kind::Rubbish:
      // Rubbish has to look like a success: 201 stays, 503 becomes kOk.
      return Reply{fault.status / 100 == 2 ? fault.status : kOk, "<html><body>Bad gateway</body></html>",
                   "text/html"};
    case Fault::Kind::Stall: {
      std::unique_lock lock(mutex_);
      cleared_.wait_for(lock, fault.delay, [&] { return clearings_ != clearings; });
      break;
    }
    // The request takes effect, but its reply is thrown away.
    case Fault::Kind::LoseAnswer: next_(request); break;
    case Fault::Kind::Drop: break;
  }
  return std::nullopt;
}

// Needs the mutex held. With nth 3 and times 2, two matching requests pass and the third and
// fourth suffer. A fault that is ready while an earlier one is taken keeps its turn for a later
// request.
std::optional<Fault> FaultInjector::TakeDue(const Request& request) {
  std::optional<Fault> due;
  for (Fault& fault : faults_) {
    if (!fault.path.empty() && fault.path != request.path) continue;
    if (fault.nth > 1) {
      --fault.nth;
    } else if (!due) {
      --fault.times;
      due = fault;
    }
  }
  std::erase_if(faults_, [](const Fault& fault) { return fault.times <= 0; });
  return due;
}

}  // namespace server
