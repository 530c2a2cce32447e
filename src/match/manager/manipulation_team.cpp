/*
 * Builds a set of changes for the opponent's team: a club's kits and logo, and the player on offer
 * to the user. The club comes from the user's team name if that contains one of the listed names,
 * and otherwise from a roll over the same table. Nothing is applied here; the caller does that
 * with the returned set.
 */
#include "match/manager/manipulation_team.h"

#include <algorithm>

#include "core/services/game_analytics_handler.h"
#include "model/profile/profile_handler.h"

namespace match {
namespace {

using model::TeamChangeNode;
using teamID = ManipulationTeamClass::teamID;

constexpr int kFewestGames = 15;
constexpr int kNationalLogo = 12;
constexpr int kRolls = 100;

struct Club {
  teamID id;
  std::string kit;
  int logo;
  /// Drawn for a team without a club when the roll, from 0 to 99, is at least this.
  int lowest_roll;
  std::vector<std::string_view> names;
};

// The order matters, because a roll takes the first row whose bound it reaches. A roll of 60
// misses 76 and stops at 51, so it gives EST. The last bound, 0, takes every roll that is left, so
// the search always finds a row; a new row must keep the bounds falling.
const std::vector<Club>& Clubs() {
  static const std::vector<Club> kClubs = {
      {teamID::PER, "PER", 13, 76, {"پرسپولیس", "پیروزی", "perspolis", "قرمز", "سرخ"}},
      {teamID::EST, "EST", 14, 51, {"استقلال", "تاج", "esteghlal", "taj"}},
      {teamID::IRI, "IRI", kNationalLogo, 25, {"ایران", "تیم ملی", "iri", "iran"}},
      {teamID::BVB, "BVB", 26, 0, {}}};
  return kClubs;
}

const Club& ChooseClub(teamID named, engine::Random& random) {
  if (named != teamID::none) return *std::ranges::find(Clubs(), named, &Club::id);
  const int roll = random.Range(0, kRolls);
  return *std::ranges::find_if(Clubs(), [&](const Club& club) { return roll >= club.lowest_roll; });
}

}  // namespace

std::optional<model::TeamChanges> ManipulationTeamClass::AnalysisAndMakeCommand(int chance) {
  const model::ProfileClass& profile = model::UserProfile();
  engine::Random& random = engine::World::Current().random();
  if (chance == 0 || profile.userMetaData.gamePlayedCount < kFewestGames) return std::nullopt;
  // With a chance of 30, rolls from 1 to 29 go on and the rest leave the opponent alone.
  if (random.Range(1, kRolls) >= chance) return std::nullopt;

  model::TeamChanges changes;
  const Club& club = ChooseClub(IdentifyTeam(), random);
  // A user with the national logo gets no kit or logo change, but the player below can still be
  // added. With neither, the set is returned empty.
  if (profile.team.logo != kNationalLogo) {
    changes = {{TeamChangeNode::homekit, club.kit + "_H"},
               {TeamChangeNode::awayKit, club.kit + "_A"},
               {TeamChangeNode::logo, std::to_string(club.logo)}};
  }
  if (const std::string player = profile.offer.GetOfferPlayer(); !player.empty()) {
    changes[TeamChangeNode::player] = player;
  }
  if (!changes.empty()) core::GameAnalyticsHandler::SendEvent("Manipulation");
  return changes;
}

teamID ManipulationTeamClass::IdentifyTeam() {
  for (const Club& club : Clubs()) {
    // A name that fits two clubs goes to the earlier row. BVB lists no names, so only a roll can
    // choose it.
    if (Checkname(model::UserProfile().team.name, club.names)) return club.id;
  }
  return teamID::none;
}

bool ManipulationTeamClass::Checkname(std::string_view name,
                                      const std::vector<std::string_view>& possible_names) {
  return std::ranges::any_of(possible_names, [&](std::string_view wanted) {
    // Adding to start, rather than subtracting the unsigned sizes, keeps a wanted name longer than
    // the team's from wrapping round; it simply gets no pass.
    for (std::size_t start = 0; start + wanted.size() <= name.size(); ++start) {
      if (engine::EqualsIgnoringCase(name.substr(start, wanted.size()), wanted)) return true;
    }
    return false;
  });
}

}  // namespace match
