/*
 * Keeps the user's leagues in step with the server's answers. `LeagueProfile` holds shared leagues
 * and swaps in new objects when whole leagues arrive, whereas `LeagueClass::UpdateMember` merges
 * into an existing league so that rows remember their previous rank and points. Members are sorted
 * again after each merge, and `GetChampion` leans on that order. A mission is a shared object of
 * its own, because a prize request may still be running when its league is updated.
 */
#include "model/league/league.h"

#include "model/api/endpoints.h"
#include "model/look_up.h"

namespace model {

int LeagueMemberClass::Compare(const LeagueMemberClass& x, const LeagueMemberClass& y) {
  if (x.rank != y.rank) return x.rank < y.rank ? -1 : 1;
  // More points come first: at equal rank, 120 against 90 gives -1.
  if (x.point != y.point) return x.point > y.point ? -1 : 1;
  return 0;
}

// The mission must be owned by a `shared_ptr`; otherwise the weak pointer is empty and the step is
// not counted. The callback runs on failure too, and after the step has gone up.
void LeagueMissionClass::TakePrize(int league_id, OnRecord<MissionPrizeResponse> callback) {
  Backend().Send(
      api::kTakeMissionPrize, MissionPrizeRequest{league_id},
      [mission = weak_from_this(), callback](const core::HttpResponse<MissionPrizeResponse>& answer) {
        // A league answer that came in between has replaced the mission, with the server's own count.
        if (const auto self = mission.lock(); self && answer.Succeeded()) ++self->step;
        engine::Call(callback, RecordOf(answer));
      });
}

// Written by hand because a default copy would share the mission, and a prize taken in one copy
// would count in the other. A league without a mission yields a copy with an empty one at step 0.
LeagueClass::LeagueClass(const LeagueClass& league)
    : id(league.id),
      parent(league.parent),
      type(league.type),
      level(league.level),
      active(league.active),
      memberCount(league.memberCount),
      endTime(league.endTime),
      userPoint(league.userPoint),
      userRank(league.userRank),
      mission(std::make_shared<LeagueMissionClass>(league.mission ? *league.mission : LeagueMissionClass())),
      memberCollection(league.memberCollection) {}

// An index into the sorted rows, counted from 0: the third row gives 2.
int LeagueClass::GetMemberIndex(std::string_view user) const {
  const auto found = std::ranges::find(memberCollection, user, &LeagueMemberClass::user);
  return found == memberCollection.end() ? -1 : static_cast<int>(found - memberCollection.begin());
}

void LeagueClass::UpdateMember(const LeagueResponse& league) {
  if (const auto& standing = league.user_in_league) {
    userPoint = standing->point;
    userRank = standing->rank;
    // A new object, not a changed one: a prize request in flight points weakly to the old mission.
    // If the step was 2 and this answer already says 3, the late prize answer finds the old
    // mission gone, and the step stays 3 instead of becoming 4.
    mission = std::make_shared<LeagueMissionClass>();
    mission->step = standing->mission_step;
    mission->highestPoint = standing->highest_point;
  }
  // No list means no news, and the rows stay. A list that is present but empty removes them all.
  if (!league.members) return;
  for (const LeagueMemberResponse& member : *league.members) Merge(member);
  // Rows missing from the answer go, while the others are kept rather than rebuilt, since their
  // last values would be lost.
  std::erase_if(memberCollection, [&](const LeagueMemberClass& row) {
    return std::ranges::count(*league.members, row.user, &LeagueMemberResponse::user) == 0;
  });
  SortMembers();
}

void LeagueClass::Reset(const LeagueResponse& league) {
  id = league.id;
  parent = league.parent;
  type = league.type;
  level = league.level;
  active = league.active;
  memberCount = league.member_count;
  endTime = league.end_time;
  UpdateMember(league);
}

void LeagueClass::Merge(const LeagueMemberResponse& member) {
  const auto found = std::ranges::find(memberCollection, member.user, &LeagueMemberClass::user);
  // Matched by user, not by id; the id is set when the row is created.
  LeagueMemberClass& row = found != memberCollection.end()
                               ? *found
                               : memberCollection.emplace_back(LeagueMemberClass{member.id, member.user, ""});
  // A row at 40 points and rank 5 that receives 55 and 3 ends with `lastPoint` 40 and `lastRank`
  // 5. Merging the same answer twice makes the last values equal to the current ones.
  row.lastPoint = std::exchange(row.point, member.point);
  row.lastRank = std::exchange(row.rank, member.rank);
  // Zero or empty here counts as not sent, so the known value stays.
  if (member.level != 0) row.level = member.level;
  if (member.team_logo != 0) row.teamLogo = member.team_logo;
  if (!member.team_name.empty()) row.teamName = member.team_name;
}

void LeagueClass::SortMembers() {
  std::ranges::stable_sort(memberCollection,
                           [](const auto& x, const auto& y) { return LeagueMemberClass::Compare(x, y) < 0; });
}

void LeagueProfile::Set(const std::vector<LeagueResponse>& leagues) {
  leagueCollection = MakeShared<LeagueClass>(leagues);
  heldPoint = 0;
}

// The type must match exactly, so "d" does not touch a finished "ld". Id 0 stands for no league:
// it neither replaces nor joins. Holders of the old pointer keep the old league.
void LeagueProfile::Replace(const LeagueResponse& league) {
  const auto same_type = std::ranges::find(leagueCollection, league.type, &LeagueClass::type);
  if (same_type == leagueCollection.end()) {
    Add(league, false);
  } else if (league.id != 0) {
    *same_type = std::make_shared<LeagueClass>(league);
  }
}

void LeagueProfile::Add(const LeagueResponse& league, bool is_last_result) {
  if (league.id == 0 || Get(league.id)) return;
  leagueCollection.push_back(std::make_shared<LeagueClass>(league));
  // "d" becomes "ld", so `Get("d")` passes over the finished league.
  if (is_last_result) leagueCollection.back()->type = kLastLeaguePrefix + league.type;
}

void LeagueProfile::Clone(const LeagueProfile& leagues) {
  leagueCollection = leagues.leagueCollection;
  heldPoint = leagues.heldPoint;
  // The assignment above copied pointers only; without this loop both profiles would change the
  // same leagues.
  for (LeaguePtr& league : leagueCollection) league = std::make_shared<LeagueClass>(*league);
}

LeaguePtr LeagueProfile::Get(std::string_view type) const {
  return FindShared(leagueCollection, [&](const LeagueClass& league) { return league.type == type; });
}

LeaguePtr LeagueProfile::Get(int id) const {
  return FindShared(leagueCollection, [&](const LeagueClass& league) { return league.id == id; });
}

bool LeagueProfile::IsExistEndedLeague() const {
  return std::ranges::any_of(leagueCollection, [](const LeaguePtr& league) {
    return !league->active && league->type.find(kLastLeaguePrefix) == std::string::npos;
  });
}

int LeagueProfile::GetCup() const {
  const LeaguePtr league = Get(kCupLeague);
  return league ? league->userPoint : 0;
}

// Without a cup league the value is dropped.
void LeagueProfile::SetCup(int cup) {
  if (const LeaguePtr league = Get(kCupLeague)) league->userPoint = cup;
}

int LeagueProfile::GetPoint() const {
  const LeaguePtr league = Get(kDailyLeague);
  return league ? league->userPoint : heldPoint;
}

std::optional<LeagueMemberClass> LeagueProfile::GetChampion(const LeaguePtr& league) {
  if (!league || league->memberCollection.empty()) return std::nullopt;
  // If nobody has rank 1, the front row stands in, the best one after sorting.
  return FindCopy(league->memberCollection, [](const LeagueMemberClass& row) { return row.rank == 1; })
      .value_or(league->memberCollection.front());
}

// Changes no stored league; applying the answer is up to the callback.
void LeagueProfile::GetLeague(int league_id, std::optional<int> member_count,
                              core::ResponseCallback<LeagueResponse> callback) {
  Backend().Send(api::kGetLeague, GetLeagueRequest{league_id, member_count}, std::move(callback));
}

}  // namespace model
