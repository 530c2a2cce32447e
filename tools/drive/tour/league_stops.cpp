#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/json/json.h"
#include "events/league/league_result_popup_ui.h"
#include "events/league/league_table.h"
#include "events/league/league_views.h"
#include "match/manager/match_handler.h"
#include "model/api/endpoints.h"
#include "model/api/match_records.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "tools/drive/tour/tour.h"

namespace drive {
using namespace std::chrono_literals;

namespace {

/// The daily group with the user moved to `rank`, the others keeping their order around it. The standing
/// carries the mission record as the server keeps it: the prizes taken so far, and a highest total of the
/// user's points, as for a team that has not lost points in this group.
model::LeagueResponse WithUserAt(const model::LeagueClass& group, int rank, int point) {
  const std::string& user = model::UserProfile().id;
  const int taken = group.mission ? group.mission->step : 0;
  std::vector<model::LeagueMemberClass> others;
  for (const model::LeagueMemberClass& member : group.memberCollection)
    if (member.user != user) others.push_back(member);
  model::LeagueResponse answer{
      .id = group.id,
      .type = group.type,
      .level = group.level,
      .active = group.active,
      .member_count = group.memberCount,
      .end_time = group.endTime,
      .user_in_league = {{.rank = rank, .point = point, .mission_step = taken, .highest_point = point}},
      .members = std::vector<model::LeagueMemberResponse>()};
  const model::ProfileClass& profile = model::UserProfile();
  for (int place = 1; place <= static_cast<int>(others.size()) + 1; ++place) {
    if (place == rank) {
      answer.members->push_back({.id = 1,
                                 .rank = place,
                                 .user = user,
                                 .team_name = profile.team.name,
                                 .team_logo = profile.team.logo,
                                 .level = profile.level,
                                 .point = point});
      continue;
    }
    const model::LeagueMemberClass& other =
        others[static_cast<std::size_t>(place < rank ? place - 1 : place - 2)];
    answer.members->push_back({.id = other.id,
                               .rank = place,
                               .user = other.user,
                               .team_name = other.teamName,
                               .team_logo = other.teamLogo,
                               .level = other.level,
                               .point = other.point});
  }
  return answer;
}

/// The first entry of a list of "victoryPrize", or 0.
int MatchPoints(std::string_view key) {
  const auto prizes =
      engine::json::Value::TryParse(model::Backend().RemoteConfig.GetKeyAsync("victoryPrize"));
  if (!prizes) return 0;
  const std::vector<engine::json::Value> values = (*prizes)[key].Items();
  return values.empty() ? 0 : static_cast<int>(values.front().AsInteger());
}

/// Whether some number of won and lost matches adds up to `total`.
bool Reachable(int total, int win, int loss) {
  for (int wins = 0; wins * win <= total; ++wins) {
    const int rest = total - wins * win;
    if (rest == 0 || (loss > 0 && rest % loss == 0)) return true;
    if (win <= 0) break;
  }
  return false;
}

/// Points that put the user at `rank` among the others of the group: the least total above the team below
/// that matches can add up to.
int PointsAt(const model::LeagueClass& group, int rank) {
  const std::string& user = model::UserProfile().id;
  std::vector<int> others;
  for (const model::LeagueMemberClass& member : group.memberCollection)
    if (member.user != user) others.push_back(member.point);
  std::ranges::sort(others, std::greater());
  const int count = static_cast<int>(others.size());
  const int below = rank <= count ? others[static_cast<std::size_t>(rank - 1)] : -1;
  const int win = MatchPoints("winPoint");
  const int loss = MatchPoints("lossPoint");
  int points = below + 1;
  if (win <= 0 && loss <= 0) return points;
  while (!Reachable(points, win, loss)) ++points;
  return points;
}

}  // namespace

void TourLeague(Tour& tour) {
  tour.LaunchAtHome();
  tour.Tap("HomeMenu/League");
  tour.Await("LeagueMenu");
  tour.Snap("LeagueMenu", 3);
  tour.Tap("LeagueMenu/Weekly");
  tour.Snap("LeagueMenu-Weekly", 2);
  tour.Tap("LeagueMenu/Missions");
  tour.Snap("LeagueMenu-WeeklyMissions", 1);
  tour.Tap("LeagueMenu/Cup");
  tour.Snap("LeagueMenu-Cup", 2);
  screens::UiHandler::Instance->LeagueMenu->Close();

  // A match has taken the user from seventh to third: the table opens with the row on its way up. The
  // points are those that such ranks have among the others' points.
  const model::LeaguePtr daily = model::UserProfile().league.Get("d");
  daily->Reset(WithUserAt(*daily, 7, PointsAt(*daily, 7)));
  match::MatchHandler& handler = *match::MatchHandler::Instance;
  handler.EndMatchResponse = model::EndMatchResponse{.league = WithUserAt(*daily, 3, PointsAt(*daily, 3)),
                                                     .cup = model::UserProfile().cup};
  handler.ApplyEndMatchResponse(false);
  // Before the climb, which starts after a second: the row at its old place with its gain of places.
  tour.Snap("LeagueMenu-AfterMatch", 0.8f);
  tour.Snap("LeagueMenu-AfterMatchSettled", 2.4f);
  screens::UiHandler::Instance->LeagueMenu->Close();

  // At the foot of the table: the list slides back to its top and the user's row stays pinned beneath it.
  const int last = static_cast<int>(daily->memberCollection.size());
  daily->Reset(WithUserAt(*daily, last, 20));
  handler.EndMatchResponse =
      model::EndMatchResponse{.league = WithUserAt(*daily, last, 20), .cup = model::UserProfile().cup};
  handler.ApplyEndMatchResponse(false);
  tour.Snap("LeagueMenu-Pinned", 3);
  screens::UiHandler::Instance->LeagueMenu->Close();
  tour.Tap("HomeMenu/League");
  tour.Await("LeagueMenu");
  screens::UiHandler::Instance->LeagueMenu->ShowLeagueInfoPopup(0);
  tour.Snap("LeagueInfoPopupUI");
  tour.Tap("LeagueInfoPopupUI/OverviewTab");
  tour.Snap("LeagueInfoPopupUI-Tiers");
  tour.Tap("LeagueInfoPopupUI/RulesTab");
  tour.Snap("LeagueInfoPopupUI-Rules");
  screens::PopupHandler::Instance->LeagueInfoPopup->Close();
  screens::UiHandler::Instance->LeagueMenu->Close();

  screens::PopupHandler::Instance->LeaguePopup->ShowPopup(1, {}, core::AnimationMode::ScaleMoveUp, true, 0);
  tour.Snap("LeaguePopupUI", 2);
  screens::PopupHandler::Instance->LeaguePopup->Close();
  screens::PopupHandler::Instance->JoinLeaguePopup->ShowPopup({});
  tour.Snap("JoinLeaguePopupUI");
  screens::PopupHandler::Instance->JoinLeaguePopup->Click();

  // A day on, the daily season is over, which the league menu learns as it asks for its group.
  tour.SkipTime(26h);
  tour.Tap("HomeMenu/League");
  tour.Await("LeagueResultPopupUI");
  tour.Snap("LeagueResultPopupUI", 2);
  tour.Tap("LeagueResultPopupUI/Button");
  for (int opened = 0; opened < 4 && !tour.Shows("LeaguePopupUI"); ++opened) {
    if (tour.Shows("PackPopupUI/Skip")) tour.Tap("PackPopupUI/Skip");
    if (tour.Shows("PackPopupUI/Tap")) tour.Tap("PackPopupUI/Tap");
    tour.Run(1);
  }
  tour.Await("LeaguePopupUI");
  screens::PopupHandler::Instance->LeaguePopup->Close();

  // The season just finished, as the menu shows it in place and the popup lists it.
  screens::UiHandler::Instance->LeagueMenu->Close();
  tour.Tap("HomeMenu/League");
  tour.Await("LeagueMenu/LastResult");
  tour.Tap("LeagueMenu/LastLeague");
  tour.Snap("LeagueMenu-LastLeague", 2);
  screens::PopupHandler::Instance->LastLeaguePopup->Close();
  tour.Tap("LeagueMenu/LastResult");
  tour.Snap("LeagueMenu-LastResult", 2);
  tour.Tap("LeagueMenu/Daily");
  tour.Tap("LeagueMenu/LeagueInfoUI/LeagueLevel");
  tour.Await("LeagueInfoPopupUI");
  screens::PopupHandler::Instance->LeagueInfoPopup->Close();
  screens::UiHandler::Instance->LeagueMenu->Close();
  screens::PopupHandler::Instance->LeaguePopup->ShowPopup(0, {}, core::AnimationMode::ScaleMoveUp, true, 0);
  tour.Await("LeaguePopupUI/LastResult");
  tour.Snap("LeaguePopupUI-LastResult", 2);
  tour.Tap("LeaguePopupUI/LastResult");
  tour.Await("LastLeaguePopupUI");
  tour.Snap("LastLeaguePopupUI", 2);
}

}  // namespace drive
