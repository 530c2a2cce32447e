/// What an endpoint is handed, how it reads the request, and how it says no.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "server/http/message.h"
#include "server/json.h"
#include "server/world/world.h"

namespace server {

/// Ends a request with a 4xx answer and undoes whatever it has changed. `what()` is the answer's JSON text.
class Refusal : public std::runtime_error {
 public:
  /// {"error": error}.
  explicit Refusal(const std::string& error, int status = kBadRequest);
  /// {field: [message]}, as the account forms expect.
  static Refusal OfField(const std::string& field, const std::string& message);
  static Refusal Unauthorized(const std::string& code);

  [[nodiscard]] Reply ToReply() const { return {status_, what()}; }

 private:
  Refusal(int status, const Json& body);

  int status_;
};

/// The one refusal whose changes are kept: a wrong guess at a mailed code uses up a try.
class WrongCode : public Refusal {
 public:
  WrongCode() : Refusal("verification_code_not_valid_or_expired") {}
};

/// Checked reading of a JSON object: whatever is missing, of the wrong type or out of range is refused.
class Fields {
 public:
  static constexpr std::size_t kShortText = 256;
  static constexpr int kLargestId = 2'000'000'000;

  explicit Fields(const Json& json) : json_(json) {}

  [[nodiscard]] const Json& Tree() const { return json_; }
  /// A null counts as absent.
  [[nodiscard]] bool Has(const char* key) const;
  [[nodiscard]] std::string Text(const char* key, std::size_t max_letters = kShortText) const;
  [[nodiscard]] std::string TextOrEmpty(const char* key, std::size_t max_letters = kShortText) const;
  [[nodiscard]] int Int(const char* key, int low = 0, int high = kLargestId) const;
  [[nodiscard]] int IntOr(const char* key, int absent, int low, int high) const;
  [[nodiscard]] bool Flag(const char* key) const;
  [[nodiscard]] Fields Object(const char* key) const;

 private:
  const Json& json_;
};

std::size_t LetterCount(const std::string& utf8);

/// One user's dealings with the world at one moment.
struct Session {
  World& world;
  Account& account;
  UnixTime now;

  [[nodiscard]] const Json& Key(const std::string& key) const { return world.config.Key(key); }
  [[nodiscard]] const Json& Rule(const std::string& name) const { return world.config.Rule(name); }
  [[nodiscard]] bool PastTutorial() const { return account.statistics.win_count >= kTutorialWins; }

  static constexpr int kTutorialWins = 4;
};

/// The account is saved afterwards. An endpoint that needs no token starts with an empty one, and may fill
/// it.
struct Call : Session {
  const Request& request;
  Fields in;
};

}  // namespace server
