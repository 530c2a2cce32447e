/// A bare TCP server on loopback that shows a test the bytes of each HTTP request.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

// One thread serves one connection at a time, while the test reaches `replies_` and `requests_`
// under the mutex.
class LoopbackServer {
 public:
  LoopbackServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0)
      throw std::runtime_error("No port");
    // The port was left at 0, so the system has picked a free one, which has to be read back
    // before the address can be written.
    getsockname(listener_, generic, &size);
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    // The thread must end first, because `Serve` still adds to `stalled_` and accepts on
    // `listener_`.
    Stop();
    for (const int connection : stalled_) close(connection);
    close(listener_);
  }

  const std::string& Address() const { return address_; }

  /// Replies are used in order. With none left, a request is read and then never answered.
  void Reply(int status, const std::string& body, const std::string& extra_headers = "") {
    const std::lock_guard lock(mutex_);
    // Each line in `extra_headers` must bring its own "\r\n", since the length header follows
    // directly.
    replies_.push_back("HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n" + extra_headers +
                       kLengthHeader + std::to_string(body.size()) + "\r\n\r\n" + body);
  }

  std::vector<std::string> Requests() {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  /// From now on connections are refused.
  void Stop() {
    // Makes a waiting `accept` fail, which ends the loop in `Serve`. A second call finds nothing
    // to join, so the destructor may follow a test's own `Stop`.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
  }

 private:
  static inline const std::string kLengthHeader = "Content-Length: ";

  static bool IsWhole(const std::string& request) {
    const std::size_t head = request.find("\r\n\r\n");
    if (head == std::string::npos) return false;
    const std::size_t length = request.find(kLengthHeader);
    // Without a length header `find` gives npos, which is greater than `head`, so the request ends
    // with its headers. With `head` at 60 and a length of 5, it is whole from 69 bytes on.
    return length > head ||
           request.size() >= head + 4 + std::stoul(request.substr(length + kLengthHeader.size()));
  }

  static std::string Receive(int connection) {
    std::string request;
    char bytes[4096];
    while (!IsWhole(request)) {
      const ssize_t count = read(connection, bytes, sizeof bytes);
      if (count <= 0) break;
      request.append(bytes, static_cast<std::size_t>(count));
    }
    return request;
  }

  void Serve() {
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      std::string request = Receive(connection);
      // Taken after the read, so a slow client does not block the test. The request is recorded
      // before the reply goes out, so a client that has its answer finds the request listed.
      const std::lock_guard lock(mutex_);
      requests_.push_back(std::move(request));
      if (replies_.empty()) {
        // Left open, so the client waits instead of seeing a close.
        stalled_.push_back(connection);
        continue;
      }
      // The flag turns a client that has hung up into an error code; a SIGPIPE would end the test
      // program.
      send(connection, replies_.front().data(), replies_.front().size(), MSG_NOSIGNAL);
      replies_.pop_front();
      close(connection);
    }
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::string address_;
  std::mutex mutex_;
  std::deque<std::string> replies_;
  std::vector<std::string> requests_;
  std::vector<int> stalled_;
  std::thread thread_;
};

}  // namespace test
