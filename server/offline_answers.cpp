/*
 * Plays a fixed series of requests against a world with a fixed seed and a stopped clock, and
 * writes the answers down as one JSON object keyed by path. The router is called directly, with no
 * listener or lock, since a single thread does it all. Recorder sends the requests, carries the
 * access token along and gathers the lines, while Visit sets the order, in which later requests
 * use ids from earlier answers.
 */
#include "server/offline_answers.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "server/api/router.h"
#include "server/rules/staging.h"

namespace server {
namespace {

/// A Sunday afternoon in Tehran.
constexpr UnixTime kRecordingTime = 1'798'370'000;

class Recorder {
 public:
  explicit Recorder(World& world) : world_(world) {}

  // Returns the answer with its secrets intact, because Visit logs in with them; only the recorded
  // copy is masked.
  Json Ask(const char* method, const char* path, const Json& body = Json::object()) {
    const Reply reply = Answer(world_, {method, path, authorization_, "1.0", "", body.dump()});
    // A status of 400 or more ends the recording, so no refusal gets into the text.
    if (reply.status >= kBadRequest) throw std::runtime_error(fmt::format("{}: {}", path, reply.body));
    Json answer = Json::parse(reply.body);
    // The latest access token goes with every later request; before the first one the header is
    // empty.
    if (answer.contains("access")) authorization_ = "Bearer " + answer.at("access").get<std::string>();
    Json shown = answer;
    // Secrets do not follow the seed, so left in they would make the text differ from run to run.
    for (const char* secret : {"access", "refresh", "password"}) {
      if (shown.contains(secret)) shown[secret] = "offline";
    }
    lines_.push_back(
        fmt::format(R"(  "{}": {{"StatusCode": {}, "Body": {}}})", path, reply.status, shown.dump()));
    return answer;
  }

  // Needs an account, so it must come after the creation request; value() throws when there is
  // none.
  void BecomeVeteran() {
    Account account = world_.store.NewestAccount().value();
    Session session{world_, account, world_.clock.Now()};
    Stage(session, AccountState::Veteran());
    world_.store.Save(account);
  }

  [[nodiscard]] std::string Text() const { return fmt::format("{{\n{}\n}}\n", fmt::join(lines_, ",\n")); }

 private:
  World& world_;
  std::string authorization_;
  std::vector<std::string> lines_;
};

// Each path is asked once, since it is the key in the text and Recorder does not look for
// duplicates.
void Visit(Recorder& game) {
  const Json guest = game.Ask("POST", "/api/profile/create/", {{"apk_name", "Bazar"}});
  game.Ask("POST", "/api/jwt/login/", guest);
  game.Ask("POST", "/api/jwt/refresh/", guest);
  // Before the reads, so that the profile, league and board answers are those of a seasoned
  // account.
  game.BecomeVeteran();
  game.Ask("GET", "/api/config/initial/");
  const Json profile = game.Ask("GET", "/api/profile/get/");
  game.Ask("PATCH", "/api/team/arrange/", profile.at("team").at("arrange"));
  game.Ask("GET", "/api/league/get/", {{"league_id", profile.at("league").at(0).at("id")}});
  game.Ask("GET", "/api/leaderboard/get/", {{"leaderboard_name", "DayLeaderboard"}, {"type", "top"}});
  game.Ask("GET", "/api/leaderboard/past/", {{"leaderboard_name", "DayLeaderboard"}});
  const Json opponent = game.Ask("GET", "/api/match/find/", {{"target", "Loss"}, {"mmr_point", 50}});
  game.Ask("GET", "/api/profile/others/", {{"user_id", opponent.at("id")}});
  game.Ask("POST", "/api/report/create/", {{"reported", opponent.at("id")}, {"category", 5}});
  game.Ask("POST", "/api/feedback/send/", {{"category", "Game"}, {"feedback", "-"}});
  // Last, so that the answers above show the account as it was before the match.
  game.Ask("PATCH", "/api/match/end/", {{"team_a", 12}, {"team_b", 9}});
}

}  // namespace

std::string RecordOfflineAnswers(const std::filesystem::path& config_dir) {
  World world({.data_dir = {}, .config_dir = config_dir, .test_mode = true, .harness = true, .seed = 1});
  // Before the first request, because the dated events and boards depend on the time.
  world.clock.StopAt(kRecordingTime);
  Recorder game(world);
  Visit(game);
  return game.Text();
}

}  // namespace server
