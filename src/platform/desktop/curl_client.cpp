/*
 * Runs HTTP requests on libcurl's multi interface without a thread of its own. `Send` creates a
 * `Call`, which sets up one easy handle and adds it to the shared `Pool`. After that, transfers
 * advance only while some call is polled, and one poll moves all of them. A finished transfer is
 * led back to its own `Call` through the private pointer, and `Poll` then hands out the answer.
 */
#include "platform/desktop/curl_client.h"

#include <curl/curl.h>

#include <algorithm>

namespace platform {
namespace {

// 32 MiB.
constexpr std::size_t kLargestAnswer = std::size_t{32} << 20;
// The longest sleep between two polls; network activity ends it sooner.
constexpr int kPollMilliseconds = 100;
constexpr long kMostRedirects = 5;

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

bool BreaksTheLine(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool IsWellFormed(const HttpRequest& request) {
  return !BreaksTheLine(request.method) && std::ranges::none_of(request.headers, [](const auto& header) {
    return BreaksTheLine(header.first) || BreaksTheLine(header.second);
  });
}

bool IsLoopback(std::string_view url) {
  return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

// Returning fewer bytes than were offered makes libcurl abort the transfer, so an oversized answer
// ends as an error.
std::size_t Collect(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestAnswer) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

/// Shared by the calls, which reuse its connections and may outlive the client.
struct CurlClient::Pool {
  std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi{curl_multi_init()};
};

class CurlClient::Call : public HttpCall {
 public:
  Call(std::shared_ptr<Pool> pool, const HttpRequest& request, std::chrono::milliseconds timeout)
      : pool_(std::move(pool)) {
    // Checked before anything is set: a line break inside a header would start another header.
    if (!IsWellFormed(request)) {
      Fail("A header holds a line break");
      return;
    }
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // The defaults, said out loud: a certificate must chain to a trusted root and name the host.
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_FOLLOWLOCATION, static_cast<long>(request.follow_redirects));
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    Set(CURLOPT_WRITEFUNCTION, &Collect);
    // libcurl keeps this address, so a `Call` must not move while its transfer runs; it lives on
    // the heap behind a pointer.
    Set(CURLOPT_WRITEDATA, &answer_.body);
    Set(CURLOPT_PRIVATE, this);
    // An empty proxy also overrides the proxy variables of the environment, which could otherwise
    // catch local requests.
    if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
    SetVerbAndBody(request);
    SetHeaders(request.headers);
    if (curl_multi_add_handle(Multi(), easy_.get()) != CURLM_OK) Fail("The request could not be started");
  }
  // The handle has to leave the pool before the members free it; other calls may go on using the
  // pool.
  ~Call() override { curl_multi_remove_handle(Multi(), easy_.get()); }

  const HttpAnswer* Poll() override {
    if (!done_) Pump();
    return done_ ? &answer_ : nullptr;
  }

  void Await() {
    while (!Poll()) curl_multi_poll(Multi(), nullptr, 0, kPollMilliseconds, nullptr);
  }

 private:
  CURLM* Multi() const { return pool_->multi.get(); }
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  void SetVerbAndBody(const HttpRequest& request) {
    // Names the verb outright, because setting a body below would otherwise turn the request into
    // a POST.
    Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
    if (request.method == "GET" && request.body.empty()) return;
    // The size must come before the copy: libcurl then copies exactly that many bytes, zero bytes
    // included, instead of stopping at the first one.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }

  // To libcurl "Name;" is a header with an empty value, and "Name:" drops one of its own.
  void SetHeaders(const HttpRequest::Headers& headers) {
    const auto add = [this](const std::string& line) {
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    };
    for (const auto& [name, value] : headers) add(value.empty() ? name + ";" : name + ": " + value);
    // Stops libcurl from announcing a large body with "Expect: 100-continue" and waiting for the
    // server's consent.
    add("Expect:");
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void Pump() {
    int count = 0;
    if (curl_multi_perform(Multi(), &count) != CURLM_OK) return Fail("The transfer broke down");
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
      // The finished transfer may belong to another call, so the message goes to the owner stored
      // in the handle.
      void* call = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &call);
      if (message->msg == CURLMSG_DONE) static_cast<Call*>(call)->Finish(message->data.result);
    }
  }

  void Finish(CURLcode result) {
    // Only transport errors fail here. A 404 is a completed transfer and becomes an answer with
    // status 404.
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    answer_.status = static_cast<int>(status);
    done_ = true;
  }

  void Fail(std::string reason) {
    // Replaces the whole answer, so a body received in part is dropped and the status is reset.
    answer_ = {.error = std::move(reason)};
    done_ = true;
  }

  // Members are destroyed from the last to the first: the easy handle goes before the header list
  // it points to, and the pool goes last.
  std::shared_ptr<Pool> pool_;
  std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headers_;
  std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> easy_{curl_easy_init()};
  HttpAnswer answer_;
  bool done_ = false;
};

CurlClient::CurlClient() {
  // A static local runs the global set-up once per process, before the first pool is made.
  [[maybe_unused]] static const CURLcode kInitialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  pool_ = std::make_shared<Pool>();
}

std::unique_ptr<HttpCall> CurlClient::Send(const HttpRequest& request) {
  const std::chrono::seconds own_timeout(request.timeout_seconds);
  auto call = std::make_unique<Call>(pool_, request, timeout_override.value_or(own_timeout));
  if (blocking) {
    call->Await();
  } else {
    // Starts the transfer right away instead of at the caller's first poll.
    call->Poll();
  }
  return call;
}

}  // namespace platform
