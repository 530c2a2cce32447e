/// An HTTP client that answers from a script and remembers what it was asked.
#pragma once

#include <deque>
#include <map>

#include "platform/http_client.h"

namespace test {

class FakeHttp : public platform::HttpClient {
 public:
  /// Answers every request whose URL ends in `path`. A path without an answer gets status 0.
  void On(const std::string& path, int status, std::string body) {
    standing_[path] = {status, std::move(body)};
  }
  /// Answers one request, ahead of `On`; several are used in order.
  void Once(const std::string& path, int status, std::string body) {
    queued_[path].push_back({status, std::move(body)});
  }
  /// While held, no answer arrives.
  void Hold(bool held) { *held_ = held; }

  std::vector<platform::HttpRequest> Sent(const std::string& path) const {
    std::vector<platform::HttpRequest> matching;
    for (const auto& request : requests) {
      if (request.url.ends_with(path)) matching.push_back(request);
    }
    return matching;
  }

  std::unique_ptr<platform::HttpCall> Send(const platform::HttpRequest& request) override {
    requests.push_back(request);
    auto call = std::make_unique<Call>();
    call->answer = TakeAnswer(request.url);
    call->held = held_;
    return call;
  }

  std::vector<platform::HttpRequest> requests;

 private:
  struct Call : platform::HttpCall {
    platform::HttpAnswer answer;
    std::shared_ptr<bool> held;

    const platform::HttpAnswer* Poll() override { return *held ? nullptr : &answer; }
  };

  platform::HttpAnswer TakeAnswer(const std::string& url) {
    for (auto& [path, answers] : queued_) {
      if (answers.empty() || !url.ends_with(path)) continue;
      platform::HttpAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    for (const auto& [path, answer] : standing_) {
      if (url.ends_with(path)) return answer;
    }
    return {.error = "No answer is scripted"};
  }

  std::map<std::string, platform::HttpAnswer> standing_;
  std::map<std::string, std::deque<platform::HttpAnswer>> queued_;
  std::shared_ptr<bool> held_ = std::make_shared<bool>(false);
};

}  // namespace test
