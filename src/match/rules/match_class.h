/// The score of a match, rally by rally, saved after each so that the match can be resumed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match/rules/match_option.h"

namespace model {
class TeamClass;
}

namespace match {

/// `TeamA` is the user's side.
BOOST_DEFINE_ENUM_CLASS(TeamNames, TeamA, TeamB)
BOOST_DEFINE_ENUM_CLASS(PointDetail, Attack, Block, Serve, Error)

class Set {
 public:
  using Details = std::map<PointDetail, int>;

  int TeamAPoints = 0;
  int TeamBPoints = 0;
  int SetMaxPoint = 25;
  /// One entry a rally: true when team A won it.
  std::vector<bool> PointSequence;
  Details TeamAPointsDetail = NoDetails();
  Details TeamBPointsDetail = NoDetails();

  Set() = default;
  explicit Set(int max_point) : SetMaxPoint(max_point) {}

  /// A side has reached the target and leads by two.
  bool IsSetEnd() const;
  /// Whether this could be the score of a set that was really played.
  bool IsSetValid() const;
  /// Such as "AABAB".
  std::string GetPointSequenceString() const;

 private:
  static Details NoDetails();
};
BOOST_DESCRIBE_STRUCT(Set, (),
                      (TeamAPoints, TeamBPoints, SetMaxPoint, PointSequence, TeamAPointsDetail,
                       TeamBPointsDetail))

/// The pointers are never null.
class MatchClass {
 public:
  /// The opponent's user name, or in a tutorial match the number of games won.
  std::string Id;
  std::string TeamA = "Team1";
  std::string TeamB = "Team2";
  int TeamAWinSetNumber = 0;
  int TeamBWinSetNumber = 0;
  MatchOption Option;
  /// The set in play; once the match is over, the same object as the last ended set.
  std::shared_ptr<Set> CurrentSet = std::make_shared<Set>(Option.LastSetMaxPoint);
  std::vector<std::shared_ptr<Set>> EndedSetCollection;
  /// Shared with the match manager.
  std::shared_ptr<match::DifficultyHandlerClass> DifficultyHandlerClass =
      std::make_shared<match::DifficultyHandlerClass>();

  MatchClass() = default;
  MatchClass(std::string id, const model::TeamClass& team_a, const model::TeamClass& team_b,
             const MatchOption& option, std::shared_ptr<match::DifficultyHandlerClass> steering);

  /// Counts a rally, steers and saves.
  void AddPoint(TeamNames team, PointDetail detail);
  /// Closes the current set and saves. The last set of a match is closed once, however often this is called.
  void AddSet();

  bool IsSetEnd() const { return CurrentSet->IsSetEnd(); }
  bool IsMatchEnd() const;
  /// Whether the set that the match scene plays is decided, closed or not. A resumed record of which this
  /// holds is not played on: `CloseFinishedSet`, then the match end.
  bool IsPlayedOut() const { return IsSetEnd() || !EndedSetCollection.empty(); }
  void CloseFinishedSet();
  /// The set whose score is the match's result: the current one, unless that is the untouched successor
  /// of a closed set.
  const Set& ResultSet() const;
  /// At least one set is closed, and every closed set is valid.
  bool IsMatchValid() const;
  bool IsMatchWiner(TeamNames team) const;

  // Over the ended sets.
  int GetTotalPoints(bool team_a) const;
  int GetTotalDetails(bool team_a, PointDetail detail) const;
  /// Such as "1:AABAB-2:BBA-".
  std::string GetPointSequenceString() const;

  void Save() const;
  /// Takes the saved names and score, if there is a readable record; the rules and the steering stay.
  void Load();
};
BOOST_DESCRIBE_STRUCT(MatchClass, (),
                      (Id, TeamA, TeamB, TeamAWinSetNumber, TeamBWinSetNumber, CurrentSet,
                       EndedSetCollection))

}  // namespace match
