/// The league menu and its popups, opened from home, with the stand-in server's league records at hand.
#pragma once

#include <gmock/gmock.h>
#include <array>
#include <chrono>

#include "core/config/live_options.h"
#include "core/util/extention.h"
#include "engine/assets/assets.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "events/league/league_result_popup_ui.h"
#include "events/league/league_rows.h"
#include "events/league/league_table.h"
#include "events/league/league_views.h"
#include "events/liveops/challenge_menu.h"
#include "events/prizes/prizes_ui.h"
#include "match/manager/match_handler.h"
#include "model/api/match_records.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/widgets/switches.h"
#include "shell/widgets/tabs.h"
#include "squad/packs/pack_popup_ui.h"
#include "tests/shell/home/home_fixture.h"

namespace screens {

struct Leagues : test::HomeJourney {
  using HomeJourney::HomeJourney;

  LeagueMenu& menu() { return *menus().LeagueMenu; }
  LeagueResultPopupUI& result() { return *popups().LeagueResultPopup; }
  std::vector<LeagueMemberUI*> ShownRows() {
    std::vector<LeagueMemberUI*> rows;
    for (int i = 0; i < menu().Members->ChildCount(); ++i) {
      auto* row = menu().Members->Child(i).Get<LeagueMemberUI>();
      if (row && row->node().ActiveSelf()) rows.push_back(row);
    }
    return rows;
  }
  int Sent(std::string_view path) { return RequestsTo(path); }
  void ClosePacks() {
    PackPopupUI& pack = *menus().PackPopup;
    for (int i = 0; i < 40 && pack.IsOpen(); ++i) {
      game.Tap("PackPopupUI/Tap");
      game.Run(0.1f);
    }
  }
  /// The season flow that the menu starts when its group's season is over.
  void EndSeason() {
    game.SkipTime(std::chrono::hours(26));
    game.Tap("HomeMenu/League");
    game.Await("LeagueResultPopupUI");
  }
  /// Ends the season, takes its prize and closes the new season's popup.
  void EndSeasonAndTakeItsPrize() {
    EndSeason();
    game.Tap("LeagueResultPopupUI/Button");
    game.RunUntil([] { return menus().PackPopup->IsOpen(); }, "the season prize");
    ClosePacks();
    game.Await("LeaguePopupUI");
    popups().LeaguePopup->Close();
  }
  /// From home through a season's end and its prize back to home: the finished group, which the profile keeps
  /// as its last league.
  model::LeaguePtr FinishedSeason() {
    OpenHome();
    EndSeasonAndTakeItsPrize();
    menu().Close();
    return profile().league.Get("ld");
  }
  /// The daily group of twelve (or `size`) with the user at `rank`; the others hold their points by their
  /// rank.
  model::LeagueResponse Group(int rank, int point, int size = kGroup) {
    const model::LeaguePtr daily = profile().league.Get("d");
    model::LeagueResponse group{.id = daily->id,
                                .type = "d",
                                .level = daily->level,
                                .active = true,
                                .member_count = size,
                                .end_time = daily->endTime,
                                .user_in_league = {{.rank = rank, .point = point}},
                                .members = std::vector<model::LeagueMemberResponse>()};
    int other = 0;
    for (int place = 1; place <= size; ++place) {
      if (place == rank) {
        group.members->push_back({.id = 99,
                                  .rank = place,
                                  .user = profile().id,
                                  .team_name = profile().team.name,
                                  .team_logo = 1,
                                  .level = 4,
                                  .point = point});
        continue;
      }
      ++other;
      group.members->push_back({.id = other,
                                .rank = place,
                                .user = "rival-" + std::to_string(other),
                                .team_name = "Rival " + std::to_string(other),
                                .team_logo = 2,
                                .level = 4,
                                .point = 300 - 20 * place});
    }
    return group;
  }
  /// The match report of a match that took the user from one rank to another, as the menu comes back.
  void ReportMatch(int from, int to, int points_before, int points_after) {
    profile().league.Get("d")->Reset(Group(from, points_before));
    match::MatchHandler& handler = *match::MatchHandler::Instance;
    handler.EndMatchResponse =
        model::EndMatchResponse{.league = Group(to, points_after), .cup = profile().cup};
    handler.ApplyEndMatchResponse(false);
  }
  LeagueMemberUI* UserRow() {
    for (LeagueMemberUI* row : ShownRows())
      if (row->Member.user == profile().id) return row;
    return nullptr;
  }
  /// The ranks of the shown rows from the top of the screen down; the user's as 0.
  std::vector<int> RanksOnScreen() {
    std::vector<LeagueMemberUI*> rows = ShownRows();
    std::ranges::sort(rows, [](auto* x, auto* y) { return x->node().Position().y > y->node().Position().y; });
    std::vector<int> ranks;
    for (LeagueMemberUI* row : rows) ranks.push_back(row->Member.user == profile().id ? 0 : row->Member.rank);
    return ranks;
  }
  static constexpr int kGroup = 12;

  /// The name of the tier logo that stands in the strip's window; empty when none is in it.
  static std::string TierInWindow(const LeagueInfoUI& strip) {
    const engine::Bounds window = strip.ScrollableLeagueTypePanel->Parent()->CanvasBounds();
    for (const ui::Image* logo : {strip.BronzeLeagueLogo, strip.SilverLeagueLogo, strip.GoldLeagueLogo})
      if (window.Contains(logo->node().CanvasBounds().Center())) return logo->node().Name();
    return "";
  }
  static std::string TierLogo(int level) {
    return std::array{"BronzeLeagueLogo", "SilverLeagueLogo", "GoldLeagueLogo"}.at(level - 1);
  }

  /// The profile and the past league records as the server has them now.
  void ReloadProfile() {
    bool loaded = false;
    model::ProfileHandler::Instance->GetProfile(
        [&loaded](const core::HttpResponse<model::GetProfileResponse>& answer) {
          if (answer.Succeeded())
            model::UserProfile().userMetaData.ResetLeagueRecords(
                answer.SerializedBody.meta_data.league_records);
          loaded = true;
        });
    game.RunUntil([&loaded] { return loaded; }, "the profile");
  }

  void OpenLeague() {
    game.Tap("HomeMenu/League");
    game.Await("LeagueMenu");
    game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the league rows");
    game.Run(0.1f);
  }
};

}  // namespace screens
