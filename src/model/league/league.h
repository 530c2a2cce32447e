/// The leagues that a user plays in, and how the server's answers merge into them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/api/answer.h"
#include "model/api/league_records.h"

namespace model {

// League types. The last finished league of a type has `kLastLeaguePrefix` in front.
inline constexpr char kDailyLeague[] = "d";
inline constexpr char kWeeklyLeague[] = "w";
inline constexpr char kCupLeague[] = "t";
inline constexpr char kLastLeaguePrefix[] = "l";

struct LeagueMemberClass {
  int id = 0;
  std::string user;
  std::string teamName;
  int teamLogo = 0;
  int level = 0;
  int point = 0;
  int rank = 0;
  /// The values before the latest merge; 0 for a member who has just joined.
  int lastPoint = 0;
  int lastRank = 0;

  /// Negative when `x` stands above `y`: by rank, then by more points.
  static int Compare(const LeagueMemberClass& x, const LeagueMemberClass& y);
};

class LeagueMissionClass : public std::enable_shared_from_this<LeagueMissionClass> {
 public:
  /// The number of prizes taken.
  int step = 0;
  int highestPoint = 0;

  /// Takes the next prize. The caller applies what was earned.
  void TakePrize(int league_id, OnRecord<MissionPrizeResponse> callback);
};

class LeagueClass {
 public:
  int id = 0;
  std::optional<int> parent;
  std::string type;
  /// The tier: 1 bronze, 2 silver, 3 gold.
  int level = 0;
  /// False once the season has ended.
  bool active = false;
  int memberCount = 0;
  /// On the server's clock; -1 means no countdown.
  int endTime = 0;
  int userPoint = 0;
  int userRank = 0;
  /// Null until an answer brings the user's own standing.
  std::shared_ptr<LeagueMissionClass> mission;
  /// Best first.
  std::vector<LeagueMemberClass> memberCollection;

  LeagueClass() = default;
  explicit LeagueClass(const LeagueResponse& league) { Reset(league); }
  /// A deep copy: the rows keep their last ranks and points, and the mission is a copy of its own.
  LeagueClass(const LeagueClass& league);
  LeagueClass& operator=(const LeagueClass&) = delete;

  /// -1 when the user is no member.
  int GetMemberIndex(std::string_view user) const;
  /// Merges the user's standing and the members, as far as the answer carries them.
  void UpdateMember(const LeagueResponse& league);
  /// Takes the whole answer, the league's own fields included.
  void Reset(const LeagueResponse& league);

 private:
  void Merge(const LeagueMemberResponse& member);
  void SortMembers();
};

/// A screen that holds a league keeps it alive through a profile reload.
using LeaguePtr = std::shared_ptr<LeagueClass>;

class LeagueProfile {
 public:
  std::vector<LeaguePtr> leagueCollection;

  void Set(const std::vector<LeagueResponse>& leagues);
  /// Takes the place of the league of the same type, or joins the list.
  void Replace(const LeagueResponse& league);
  void Add(const LeagueResponse& league, bool is_last_result);
  void Clone(const LeagueProfile& leagues);

  /// Null when the user is in no such league.
  LeaguePtr Get(std::string_view type) const;
  LeaguePtr Get(int id) const;
  /// Whether the season of a current league has ended.
  bool IsExistEndedLeague() const;
  int GetCup() const;
  void SetCup(int cup);
  /// The user's points in the daily league; before the user is in one, those held for the first.
  int GetPoint() const;

  /// Points that matches earned while the user was in no daily league: the server places them in the first
  /// daily league that the user joins. Known only from a match's answer.
  int heldPoint = 0;

  static std::optional<LeagueMemberClass> GetChampion(const LeaguePtr& league);
  static void GetLeague(int league_id, std::optional<int> member_count,
                        core::ResponseCallback<LeagueResponse> callback);
};

}  // namespace model
