/// Now and then dresses the opponent in a famous club's colours and gives it the player on offer.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/team/team_class.h"

namespace match {

class ManipulationTeamClass {
 public:
  enum class teamID { none, PER, EST, IRI, BVB };

  /// `chance` is in percent. Nothing when this opponent stays as it is.
  static std::optional<model::TeamChanges> AnalysisAndMakeCommand(int chance);
  /// The club that the name of the user's team hints at.
  static teamID IdentifyTeam();
  /// Whether `name` contains any of them, whatever the letter case.
  static bool Checkname(std::string_view name, const std::vector<std::string_view>& possible_names);
};

}  // namespace match
