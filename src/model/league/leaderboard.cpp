/*
 * Asks the server for leaderboard rows and prizes, and turns the answers into
 * `LeaderBoardMemberClass` rows. The current-standing requests all run through `GetLeaderBoard`
 * and the past-winner ones through `GetPastLeaders`; each stores its rows before it calls back, so
 * a callback can read the fresh list from the board. A failed answer leaves the stored rows as
 * they were. `LeaderBoardProfile` keeps the user's own rows apart from these lists.
 */
#include "model/league/leaderboard.h"

#include <algorithm>

#include "model/api/endpoints.h"

namespace model {
namespace {

constexpr char kDay[] = "day";
constexpr char kWeek[] = "week";
constexpr char kOneEntry[] = "one";

// The vector's range constructor builds each row in place, which is why it works with the explicit
// row constructors.
template <class Entry>
LeaderBoardRows RowsOf(const std::vector<Entry>& entries) {
  return LeaderBoardRows(entries.begin(), entries.end());
}

// Adapts a callback without arguments to one that receives an answer. The lambda is generic so
// that it fits both the current and the past leaders' answers.
auto WhateverTheAnswer(engine::Action callback) {
  return [callback = std::move(callback)](const auto&) { engine::Call(callback); };
}

}  // namespace

LeaderBoardMemberClass::LeaderBoardMemberClass(const LeaderBoardStanding& standing)
    : userId(standing.member),
      level(standing.level),
      teamName(standing.team_name),
      teamLogo(standing.team_logo),
      score(standing.score),
      rank(standing.rank) {}

// A delegating constructor can initialise nothing else, so the fields beyond the shared standing
// are assigned in the body.
LeaderBoardMemberClass::LeaderBoardMemberClass(const LeaderBoardResponse& entry)
    : LeaderBoardMemberClass(static_cast<const LeaderBoardStanding&>(entry)) {
  name = entry.name;
}

LeaderBoardMemberClass::LeaderBoardMemberClass(const PastLeadersResponse& entry)
    : LeaderBoardMemberClass(static_cast<const LeaderBoardStanding&>(entry)) {
  prize = entry.prize;
  takePrize = entry.take_prize;
}

int LeaderBoardMemberClass::Compare(const LeaderBoardMemberClass& x, const LeaderBoardMemberClass& y) {
  // Ranks 2 and 5 give -1. Equal ranks fall through to a case-sensitive comparison of the names.
  if (x.rank != y.rank) return x.rank < y.rank ? -1 : 1;
  return x.name.compare(y.name);
}

void SortRows(LeaderBoardRows& rows) {
  std::ranges::stable_sort(
      rows, [](const auto& x, const auto& y) { return LeaderBoardMemberClass::Compare(x, y) < 0; });
}

// `type` says which rows are wanted, and every type writes to the same `leaderBoard`: the rows of
// "one" replace those of "top", and the answer that arrives last wins.
void LeaderBoardClass::GetLeaderBoard(std::string type, bool with_loading, std::optional<std::string> user_id,
                                      OnEntries callback) {
  Backend().Send(with_loading ? api::kGetLeaderBoard : api::kGetLeaderBoard.WithoutOverlay(),
                 LeaderBoardRequest{name, std::move(type), std::move(user_id)},
                 Guard([this, callback](const core::HttpResponse<std::vector<LeaderBoardResponse>>& answer) {
                   if (answer.Succeeded()) leaderBoard = RowsOf(answer.SerializedBody);
                   engine::Call(callback, answer);
                 }));
}

void LeaderBoardClass::GetTop(engine::Action callback) {
  GetLeaderBoard("top", true, std::nullopt, WhateverTheAnswer(std::move(callback)));
}

void LeaderBoardClass::GetAroundMe(engine::Action callback) {
  GetLeaderBoard("around", true, std::nullopt, WhateverTheAnswer(std::move(callback)));
}

// Runs without the loading overlay. No user id goes along, unlike in `GetOthersRank`.
void LeaderBoardClass::GetMyRank(OnEntries callback) {
  GetLeaderBoard(kOneEntry, false, std::nullopt, std::move(callback));
}

void LeaderBoardClass::GetOthersRank(std::string user_id, OnEntries callback) {
  GetLeaderBoard(kOneEntry, false, std::move(user_id), std::move(callback));
}

void LeaderBoardClass::GetPastLeaders(std::string period,
                                      core::ResponseCallback<std::vector<PastLeadersResponse>> callback) {
  Backend().Send(api::kGetPastLeaders, PastLeadersRequest{name},
                 Guard([this, period = std::move(period),
                        callback](const core::HttpResponse<std::vector<PastLeadersResponse>>& answer) {
                   // The period is not part of the request; it merely picks the list to fill. With
                   // a string other than "day" or "week" neither list changes, but the callback
                   // still runs.
                   if (answer.Succeeded() && period == kDay)
                     lastDayLeaderBoard = RowsOf(answer.SerializedBody);
                   if (answer.Succeeded() && period == kWeek)
                     lastWeekLeaderBoard = RowsOf(answer.SerializedBody);
                   engine::Call(callback, answer);
                 }));
}

void LeaderBoardClass::GetLastDayLeaders(engine::Action callback) {
  GetPastLeaders(kDay, WhateverTheAnswer(std::move(callback)));
}

void LeaderBoardClass::GetLastWeekLeaders(engine::Action callback) {
  GetPastLeaders(kWeek, WhateverTheAnswer(std::move(callback)));
}

void LeaderBoardClass::CheckPrize(core::ResponseCallback<std::vector<PrizeResponse>> callback) {
  Backend().Send(api::kCheckLeaderBoardPrize, std::move(callback));
}

void LeaderBoardClass::TakePrize(int id, core::ResponseCallback<TakePrizeResponse> callback) {
  // Captures no board, so this needs no `Guard` and the callback outlives the screen's board.
  Backend().Send(api::kTakeLeaderBoardPrize, TakeLeaderBoardPrizeRequest{id},
                 [callback = std::move(callback)](const core::HttpResponse<TakePrizeResponse>& answer) {
                   if (answer.Succeeded()) engine::Call(callback, answer);
                 });
}

void LeaderBoardProfile::Set(const std::vector<LeaderBoardResponse>& entries) {
  RankCollection = RowsOf(entries);
}

int LeaderBoardProfile::Cup() const {
  // Relies on `name`, which rows made from `LeaderBoardResponse` carry. No daily row gives 0, the
  // same as a score of 0.
  const auto row = std::ranges::find(RankCollection, kDayLeaderboard, &LeaderBoardMemberClass::name);
  return row == RankCollection.end() ? 0 : row->score;
}

}  // namespace model
