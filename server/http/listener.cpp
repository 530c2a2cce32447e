/*
 * Runs an embedded libmicrohttpd daemon on loopback and turns each HTTP request into a plain
 * Request for one handler. The library calls OnData several times for a request; an Upload kept in
 * the request's slot gathers the body between the calls, and OnDone frees it. What the handler
 * replies goes out through Send, and no reply closes the connection. The handler runs on the
 * connection's own thread, so it must bear concurrent calls.
 */
#include "server/http/listener.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <microhttpd.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace server {
namespace {

// Counted over the whole body: 65536 bytes pass, one more gives the 413.
constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024;
constexpr unsigned kIdleSeconds = 60;

/// The body as it arrives; the library holds it between calls as an untyped pointer.
struct Upload {
  std::string body;
  // Stays set once it is set.
  bool oversized = false;
};

// A missing header reads like an empty one, because the library gives null for it and a
// std::string cannot be built from null.
std::string Header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value != nullptr ? value : "";
}

MHD_Result Send(MHD_Connection* connection, Reply reply) {
  // The body is copied because `reply` is gone on return, while the library may still be sending.
  // Queueing takes a reference of its own, so the destroy call here gives up only ours.
  const std::unique_ptr<MHD_Response, void (*)(MHD_Response*)> response(
      MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY),
      MHD_destroy_response);
  MHD_add_response_header(response.get(), "Content-Type", reply.content_type.c_str());
  // Clients silently repeat a request that dies on a reused connection, which would hide a hang-up.
  MHD_add_response_header(response.get(), "Connection", "close");
  return MHD_queue_response(connection, static_cast<unsigned>(reply.status), response.get());
}

MHD_Result OnData(void* handler, MHD_Connection* connection, const char* path, const char* method,
                  const char* /*version*/, const char* data, std::size_t* size, void** slot) {
  // The first call brings the headers only. The Upload is released into the slot and belongs to
  // the request until OnDone takes it back.
  if (*slot == nullptr) {
    *slot = std::make_unique<Upload>().release();
    return MHD_YES;
  }
  Upload& upload = *static_cast<Upload*>(*slot);
  // A size of 0 tells the library that all the bytes were taken; any remainder would be offered
  // again. A call that arrives with 0 marks the end of the body.
  if (const std::size_t arrived = std::exchange(*size, 0); arrived > 0) {
    // Two pieces of 40 KiB: the first is kept, the second sets the flag and is dropped, so the
    // memory held stays bounded however much is sent.
    upload.oversized = upload.oversized || upload.body.size() + arrived > kMaxBodyBytes;
    if (!upload.oversized) upload.body.append(data, arrived);
    return MHD_YES;
  }
  // Refused without asking the handler, and only after the whole body has been read.
  if (upload.oversized) return Send(connection, {kTooLarge, R"({"error":"request_too_large"})"});

  std::optional<Reply> reply = (*static_cast<Listener::Handler*>(handler))({
      .method = method,
      .path = path,
      .authorization = Header(connection, "Authorization"),
      .version = Header(connection, "Version"),
      .host = Header(connection, "Host"),
      .body = std::move(upload.body),
  });
  // MHD_NO makes the library close the connection without an answer.
  return reply ? Send(connection, std::move(*reply)) : MHD_NO;
}

// Runs however the request ended, hang-ups and timeouts included. A slot that is still null is
// harmless to the unique_ptr.
void OnDone(void* /*unused*/, MHD_Connection* /*connection*/, void** slot,
            MHD_RequestTerminationCode /*why*/) {
  const std::unique_ptr<Upload> upload(static_cast<Upload*>(std::exchange(*slot, nullptr)));
}

// The library keeps the address of `handler`, not a copy, so it must stay in place until the
// daemon has stopped.
MHD_Daemon* Start(int port, Listener::Handler& handler) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  constexpr unsigned kFlags = MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_THREAD_PER_CONNECTION | MHD_USE_ITC;
  return MHD_start_daemon(kFlags, static_cast<std::uint16_t>(port), nullptr, nullptr, OnData, &handler,
                          MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_NOTIFY_COMPLETED, OnDone, nullptr,
                          MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, MHD_OPTION_END);
}

}  // namespace

// `handler_` is declared before `daemon_`, so it exists when Start takes its address and is
// destroyed only after the daemon has stopped. Swapping the two members would break both.
Listener::Listener(int port, Handler handler)
    : handler_(std::move(handler)), daemon_(Start(port, handler_), MHD_stop_daemon) {
  if (!daemon_) throw std::runtime_error(fmt::format("cannot listen on 127.0.0.1:{}", port));
}

// Asks the daemon, because the port given to the constructor may have been 0.
int Listener::Port() const { return MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_BIND_PORT)->port; }

}  // namespace server
