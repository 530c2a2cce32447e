/// A world with the data model and a loaded profile, for tests of the layers above it.
#pragma once

#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/model_services.h"
#include "model/profile/profile_handler.h"
#include "tests/support/core_world.h"

namespace test {

/// A card's `pk` is its template id in lower case: "p01" for "P01".
inline model::PlayerResponse CardOf(const std::string& template_id) {
  const model::ConstPlayerPtr player = model::Meta().PlayerDataControl.GetPlayer(template_id);
  return {.id = "p" + template_id.substr(1),
          .player_id = template_id,
          .number = player->number,
          .level = 1,
          .rarity = player->rarity};
}

/// A user who is past the tutorial, with the seven starters in order and three on the bench.
inline model::GetProfileResponse SampleProfile() {
  model::GetProfileResponse user{.id = "u1", .username = "tester", .cup = 50};
  user.profile = {.level = 3, .xp = 20, .coin = 500, .gem = 30};
  user.meta_data = {.login_count = 5, .play_count = 10, .win_count = 7, .create_version = "1.0"};
  user.team = {.name = "Falcons", .arrange = {"p01", "p02", "p03", "p04", "p05", "p06", "p07"}};
  for (const char* id : {"P01", "P02", "P03", "P04", "P05", "P06", "P07", "P15", "P16", "P19"}) {
    user.players.push_back(CardOf(id));
  }
  user.league = {
      {.id = 11, .type = "d", .level = 1, .active = true, .user_in_league = {{.rank = 2, .point = 9}}},
      {.id = 12, .type = "t", .level = 1, .active = true, .user_in_league = {{.rank = 8, .point = 50}}}};
  return user;
}

struct ModelWorld : CoreWorld {
  /// `add_to_menu` adds the test's own roots after the model's.
  explicit ModelWorld(std::uint64_t seed = 1, const SceneBuilder& add_to_menu = {})
      : CoreWorld(seed, [add_to_menu](engine::Node& scene) {
          model::AddModelServices(scene);
          if (add_to_menu) add_to_menu(scene);
        }) {
    LoadProfile(SampleProfile());
  }

  /// Scripts the endpoint's successful answer.
  template <class Request, class Response, class Error>
  void Answer(const core::Endpoint<Request, Response, Error>& endpoint,
              const std::type_identity_t<Response>& answer) {
    fakes.http.On(std::string(endpoint.path), static_cast<int>(endpoint.success),
                  engine::json::Write(answer));
  }

  /// The bodies of the requests that went to the endpoint.
  template <class Endpoint>
  std::vector<std::string> SentTo(const Endpoint& endpoint) const {
    std::vector<std::string> bodies;
    for (const auto& request : fakes.http.Sent(std::string(endpoint.path))) bodies.push_back(request.body);
    return bodies;
  }

  void LoadProfile(const model::GetProfileResponse& answer) {
    Answer(model::api::kGetProfile, answer);
    handler().GetProfile();
    Settle();
  }

  /// The descriptions of the messages shown so far.
  std::vector<std::string> Messages() const {
    std::vector<std::string> descriptions;
    for (const core::Message& message : shell.messages) descriptions.push_back(message.description);
    return descriptions;
  }

  static model::ProfileHandler& handler() { return *model::ProfileHandler::Instance; }
  static model::ProfileClass& profile() { return model::UserProfile(); }
};

}  // namespace test
