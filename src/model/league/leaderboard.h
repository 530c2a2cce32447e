/// The named leaderboards, and the user's own rows on them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "model/api/answer.h"
#include "model/api/league_records.h"
#include "model/items/prize.h"

namespace model {

inline constexpr char kDayLeaderboard[] = "DayLeaderboard";
inline constexpr char kWeekLeaderboard[] = "WeekLeaderBoard";

struct LeaderBoardMemberClass {
  /// The board's name; empty for a past winner.
  std::string name;
  std::string userId;
  int level = 0;
  std::string teamName;
  int teamLogo = 0;
  int score = 0;
  int rank = 0;
  std::string prize;
  bool takePrize = true;

  LeaderBoardMemberClass() = default;
  explicit LeaderBoardMemberClass(const LeaderBoardResponse& entry);
  explicit LeaderBoardMemberClass(const PastLeadersResponse& entry);

  /// Negative when `x` stands above `y`: by rank, then by board name.
  static int Compare(const LeaderBoardMemberClass& x, const LeaderBoardMemberClass& y);

 private:
  explicit LeaderBoardMemberClass(const LeaderBoardStanding& standing);
};

using LeaderBoardRows = std::vector<LeaderBoardMemberClass>;

/// Orders rows by `LeaderBoardMemberClass::Compare`.
void SortRows(LeaderBoardRows& rows);

/// One board. An answer that arrives after the board is gone is dropped, callback and all.
class LeaderBoardClass : public engine::Tracked {
 public:
  using OnEntries = core::ResponseCallback<std::vector<LeaderBoardResponse>>;

  std::string name;
  LeaderBoardRows leaderBoard;
  LeaderBoardRows lastDayLeaderBoard;
  LeaderBoardRows lastWeekLeaderBoard;

  explicit LeaderBoardClass(std::string board_name) : name(std::move(board_name)) {}

  // These fill `leaderBoard`, and call back whatever the outcome.
  void GetLeaderBoard(std::string type, bool with_loading, std::optional<std::string> user_id,
                      OnEntries callback);
  void GetTop(engine::Action callback);
  void GetAroundMe(engine::Action callback);
  void GetMyRank(OnEntries callback);
  void GetOthersRank(std::string user_id, OnEntries callback);

  /// Fills the list of `period`, "day" or "week"; the board's name decides what the server sends.
  void GetPastLeaders(std::string period, core::ResponseCallback<std::vector<PastLeadersResponse>> callback);
  void GetLastDayLeaders(engine::Action callback);
  void GetLastWeekLeaders(engine::Action callback);

  static void CheckPrize(core::ResponseCallback<std::vector<PrizeResponse>> callback);
  /// Calls back on success only.
  static void TakePrize(int id, core::ResponseCallback<TakePrizeResponse> callback);
};

class LeaderBoardProfile {
 public:
  /// One row for each board that the user is on.
  LeaderBoardRows RankCollection;

  void Set(const std::vector<LeaderBoardResponse>& entries);
  /// The user's score on the daily board.
  int Cup() const;
};

}  // namespace model
