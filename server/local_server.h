/// The stand-in backend, listening on loopback on threads of its own, and the controls tests have over it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Options {
  /// Holds the database and the outbox; made when missing.
  std::filesystem::path data_dir;
  /// One `<key>.json` a configuration key, with `rules/` and `stories/` beside them.
  std::filesystem::path config_dir;
  /// 0 takes any free port.
  int port = 0;
  /// Opens the test-only paths; a tester's build of the game needs them.
  bool test_mode = false;
  /// For a test harness, never a game: hashes passwords cheaply, writes without waiting for the disk and
  /// keeps every request for `Requests()`, without bound.
  bool harness = false;
  /// Fixes the draws of packs, offers and opponents. Secrets never depend on it.
  std::optional<std::uint64_t> seed{};
};

/// One request that is to go wrong.
struct Fault {
  enum class Kind : std::uint8_t {
    Fail,     ///< Answers `status`; the request changes nothing.
    Rubbish,  ///< Answers `status` if it is a success (200 otherwise) with a text that is not JSON; the
              ///< request changes nothing.
    Stall,  ///< Says nothing for `delay` (or until ClearFaults), then hangs up; the request changes nothing.
    Drop,   ///< Hangs up at once; the request changes nothing.
    LoseAnswer,  ///< Carries the request out, then hangs up.
  };

  Kind kind = Kind::Fail;
  /// Only requests to this path count; every request when empty.
  std::string path{};
  /// Which of the counted requests from now on is hit first.
  int nth = 1;
  /// How many in a row are hit.
  int times = 1;
  int status = 500;
  std::chrono::milliseconds delay = std::chrono::seconds(30);
};

/// What to change of an account; whatever is absent stays.
struct AccountState {
  /// Four or more wins put the account past the tutorial.
  std::optional<int> played{};
  std::optional<int> won{};
  std::optional<int> level{};
  std::optional<int> xp{};
  std::optional<int> coin{};
  std::optional<int> gem{};
  std::optional<int> cup{};
  std::optional<int> balls{};
  std::optional<int> baskets_opened{};
  std::optional<int> login_count{};
  std::optional<std::string> team_name{};
  /// Joins the running leagues and sets the points in them and on the leaderboards.
  std::optional<int> league_points{};
  /// Points in every running carnival.
  std::optional<int> challenge_points{};
  /// Every counter of today's quests; needs the tutorial to be over.
  std::optional<int> quest_progress{};
  /// Duplicate cards by player id ("P51"); a player the account lacks joins its bench.
  std::map<std::string, int> cards{};
  /// Player id by lineup slot ("OH1").
  std::map<std::string, std::string> lineup{};
  /// Prizes put into the queue that the game hands over at start-up.
  int queued_prizes = 0;

  /// A player of some weeks' standing: past the onboarding, in the leagues, with a bench and money to spend.
  static AccountState Veteran();
};

struct Mail {
  std::string to;
  std::string subject;
  std::string code;
};

struct SeenRequest {
  std::string method;
  std::string path;
  std::string body;
  /// 0 when no answer was given.
  int status = 0;
};

struct Credentials {
  std::string id;
  std::string username;
  std::string password;
  std::string access;
  std::string refresh;
};

/// Every member may be called from any thread. Where one takes a `username`, the empty text means the newest
/// account.
class LocalServer {
 public:
  /// Throws std::runtime_error when the configuration, the database or the port cannot be opened.
  explicit LocalServer(const Options& options);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// "http://127.0.0.1:<port>".
  [[nodiscard]] std::string Address() const;

  /// Unix seconds.
  [[nodiscard]] std::int64_t Now() const;
  /// Stops the clock at that time; until then it follows the machine's.
  void SetClock(std::int64_t unix_seconds);
  void AdvanceClock(std::chrono::seconds by);

  void Inject(const Fault& fault);
  void ClearFaults();
  /// The requests so far, oldest first; recorded for a harness only.
  [[nodiscard]] std::vector<SeenRequest> Requests() const;

  void ExpireAccessTokens();
  void ExpireRefreshTokens();
  /// Forgets every token of the account, as a password reset on another device does: its saved login can
  /// no longer be renewed.
  void RevokeTokens(const std::string& username = {});
  void Ban(const std::string& username = {});

  /// Serves `json_text` under a configuration key, and plays by it; the empty text withholds the key.
  void OverrideConfig(const std::string& key, const std::string& json_text);
  [[nodiscard]] std::vector<Mail> Outbox() const;

  /// A new guest, as if a game had asked for one.
  Credentials CreateAccount();
  void SetAccountState(const AccountState& state, const std::string& username = {});

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace server
