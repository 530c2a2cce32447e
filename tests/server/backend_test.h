/// A backend on a stopped clock in a folder of its own, and users who talk to it over real HTTP.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/json.h"
#include "server/local_server.h"

namespace server {

/// Saturday, 26 December 2026, noon in Tehran.
inline constexpr std::int64_t kSaturdayNoon = 1'798'273'800;

std::filesystem::path ConfigFolder();
std::filesystem::path ResourceFolder();
std::string ReadText(const std::filesystem::path& file);

/// The first entry of `list` whose `key` is `value`; throws when there is none.
Json EntryOf(const Json& list, const char* key, const Json& value);

struct HttpAnswer {
  /// 0 when none came.
  int status = 0;
  std::string text;

  [[nodiscard]] Json Body() const { return Json::parse(text); }
};

class BackendTest : public testing::Test {
 protected:
  BackendTest();
  ~BackendTest() override;

  /// A game's tester build runs in test mode without the harness's conveniences.
  void Restart(bool test_mode = true, bool harness = true);
  /// Moves the clock and renews the user's access token.
  void Wait(std::chrono::seconds time);
  void Become(const AccountState& state) { backend->SetAccountState(state, user.username); }

  /// `call` is the verb and the path: "GET /api/profile/get/".
  HttpAnswer SendText(const std::string& call, const std::string& body, const std::string& token);
  HttpAnswer Send(const std::string& call, const Json& body = {});
  /// The body of an answer that has to have that status.
  Json Ask(const std::string& call, const Json& body = {}, int status = 200);

  Json Profile() { return Ask("GET /api/profile/get/"); }
  Json Config(const std::string& key) { return Ask("GET /api/config/key/", {{"key", key}}).at(key); }
  Json Win(Json report = Json::object());
  Json Buy(const Json& order) { return Ask("POST /api/purchase/purchase/", order, 201); }

  std::filesystem::path folder;
  std::optional<LocalServer> backend;
  Credentials user;
};

}  // namespace server
