/*
 * Keeps the score of a match from point to point and set to set, and stores it on the device.
 * AddPoint updates the current set, lets the difficulty react to the new score and saves; it does
 * not close the set. AddSet does that: it credits the winner, files the set and opens the next one
 * unless the match is over. The totals and the validity check read only the filed sets, so the
 * running set is missing from them until AddSet has run.
 */
#include "match/rules/match_class.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/json/json.h"
#include "match/game/game_handler.h"
#include "model/team/team_class.h"
#include "platform/device.h"

namespace match {
namespace {

constexpr char kSaveKey[] = "match_data";
constexpr int kWinningLead = 2;

}  // namespace

// Copies field by field, so an option not listed here does not reach the match.
void MatchOption::Clone(const MatchOption& option) {
  SetNumber = option.SetNumber;
  SetMaxPoint = option.SetMaxPoint;
  LastSetMaxPoint = option.LastSetMaxPoint;
  Substitutian = option.Substitutian;
  SpikeNoBlk = option.SpikeNoBlk;
  Manipulation = option.Manipulation;
}

Set::Details Set::NoDetails() {
  Details details;
  for (const auto& kind : engine::kEnumMembers<PointDetail>) details[kind.value] = 0;
  return details;
}

// With a target of 25, 25-24 goes on, while 25-23 and 26-24 end the set.
bool Set::IsSetEnd() const {
  return std::max(TeamAPoints, TeamBPoints) >= SetMaxPoint &&
         std::abs(TeamAPoints - TeamBPoints) >= kWinningLead;
}

// Past the target, a lead above two cannot arise, since the set would have ended earlier: for 25,
// 27-25 passes and 27-24 fails. The recorded sequence must also hold one entry for each point.
bool Set::IsSetValid() const {
  const auto [low, high] = std::minmax(TeamAPoints, TeamBPoints);
  const bool overran = high > SetMaxPoint && high - low > kWinningLead;
  return high >= SetMaxPoint && !overran && low + high == std::ssize(PointSequence);
}

std::string Set::GetPointSequenceString() const {
  std::string letters;
  for (const bool team_a_won : PointSequence) letters += team_a_won ? 'A' : 'B';
  return letters;
}

MatchClass::MatchClass(std::string id, const model::TeamClass& team_a, const model::TeamClass& team_b,
                       const MatchOption& option, std::shared_ptr<match::DifficultyHandlerClass> steering)
    : Id(std::move(id)), TeamA(team_a.name), TeamB(team_b.name), DifficultyHandlerClass(std::move(steering)) {
  Option.Clone(option);
  // SetNumber is the number of sets needed to win, so with 1 the opening set is already the
  // deciding one.
  CurrentSet->SetMaxPoint = Option.SetNumber == 1 ? Option.LastSetMaxPoint : Option.SetMaxPoint;
}

void MatchClass::AddPoint(TeamNames team, PointDetail detail) {
  Set& set = *CurrentSet;
  const bool team_a = team == TeamNames::TeamA;
  ++(team_a ? set.TeamAPoints : set.TeamBPoints);
  ++(team_a ? set.TeamAPointsDetail : set.TeamBPointsDetail)[detail];
  set.PointSequence.push_back(team_a);
  // The score is raised first, so the steering sees the new point. Team B is passed as the
  // computer and team A as the user.
  DifficultyHandlerClass->Adjast(set.TeamBPoints, set.TeamAPoints);
  if (GameHandler::ins) engine::Protect([] { GameHandler::ins->View.HUDControl->setdifficulty(); });
  Save();
}

void MatchClass::AddSet() {
  // Once the match is over, further calls change nothing.
  if (!EndedSetCollection.empty() && IsMatchEnd()) return;
  ++(CurrentSet->TeamAPoints > CurrentSet->TeamBPoints ? TeamAWinSetNumber : TeamBWinSetNumber);
  EndedSetCollection.push_back(CurrentSet);
  // With three sets needed, 2-2 makes the next set the deciding one, but 1-1 does not.
  const bool deciding = TeamAWinSetNumber == TeamBWinSetNumber && Option.SetNumber == TeamAWinSetNumber + 1;
  const int target = deciding ? Option.LastSetMaxPoint : Option.SetMaxPoint;
  engine::LogInfo(" teamAWinSetNumber{0}  teamBWinSetNumber:{1}   Option.SetNumber{2}  point:{3}",
                  TeamAWinSetNumber, TeamBWinSetNumber, Option.SetNumber, target);
  // After the last set CurrentSet stays on the set just filed.
  if (!IsMatchEnd()) CurrentSet = std::make_shared<Set>(target);
  Save();
}

bool MatchClass::IsMatchEnd() const {
  return std::max(TeamAWinSetNumber, TeamBWinSetNumber) >= Option.SetNumber;
}

void MatchClass::CloseFinishedSet() {
  if (IsSetEnd() && EndedSetCollection.empty()) AddSet();
}

// Right after AddSet the new set stands at 0-0, so the set just finished still gives the result.
const Set& MatchClass::ResultSet() const {
  const bool untouched = CurrentSet->TeamAPoints == 0 && CurrentSet->TeamBPoints == 0;
  return untouched && !EndedSetCollection.empty() ? *EndedSetCollection.back() : *CurrentSet;
}

bool MatchClass::IsMatchValid() const {
  return !EndedSetCollection.empty() && std::ranges::all_of(EndedSetCollection, &Set::IsSetValid);
}

// Judged by the points of that one set, not by sets won; with equal points neither team is the
// winner.
bool MatchClass::IsMatchWiner(TeamNames team) const {
  const int lead = ResultSet().TeamAPoints - ResultSet().TeamBPoints;
  return team == TeamNames::TeamA ? lead > 0 : lead < 0;
}

int MatchClass::GetTotalPoints(bool team_a) const {
  int total = 0;
  for (const auto& set : EndedSetCollection) total += team_a ? set->TeamAPoints : set->TeamBPoints;
  return total;
}

int MatchClass::GetTotalDetails(bool team_a, PointDetail detail) const {
  int total = 0;
  for (const auto& set : EndedSetCollection) {
    const Set::Details& details = team_a ? set->TeamAPointsDetail : set->TeamBPointsDetail;
    // `at` throws for a missing key, so a detail that a set does not hold is passed over.
    if (details.contains(detail)) total += details.at(detail);
  }
  return total;
}

// Two short sets could read "1:AAB-2:BBA-", with the closing dash kept.
std::string MatchClass::GetPointSequenceString() const {
  std::string text;
  int number = 0;
  for (const auto& set : EndedSetCollection)
    text += fmt::format("{}:{}-", ++number, set->GetPointSequenceString());
  return text;
}

void MatchClass::Save() const { platform::Prefs().SetString(kSaveKey, engine::json::Write(*this)); }

// Without a readable save the match stays as it is. Options and steering are carried over from the
// present object first, because the assignment at the end replaces every member.
void MatchClass::Load() {
  std::optional<MatchClass> saved = engine::json::TryRead<MatchClass>(platform::Prefs().GetString(kSaveKey));
  if (!saved) return;
  saved->Option = Option;
  saved->DifficultyHandlerClass = DifficultyHandlerClass;
  *this = std::move(*saved);
}

}  // namespace match
