/*
 * Applies the server's answer to a match report to the user's profile and then lets the menu react
 * to it. ApplyEndMatchResponse takes the kept answer and passes its parts to the helpers for
 * rewards, standings and statistics. After that come the prompts, the analytics events and the
 * league table. The order matters: changes are measured against the old profile values before
 * these are overwritten, and the later steps read the new ones.
 */
#include <fmt/core.h>

#include "core/config/live_options.h"
#include "core/services/game_analytics_handler.h"
#include "match/manager/match_handler.h"
#include "match/manager/match_links.h"
#include "model/api/endpoints.h"
#include "model/menu_links.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"

namespace match {
namespace {

using core::GameAnalyticsHandler;
using core::Use;
using model::CurrencyType;
using model::ItemResponse;
using model::UserProfile;

const core::UIDataClass& UiData() { return core::LiveOptions::Instance->UIData; }

void ApplyQuietly(const ItemResponse& item) { model::ProfileHandler::Instance->ApplyItem(item, false); }

// A change from 100 to 130 gives an amount of 30 beside the new total of 130. The difference is
// taken in 64 bits, because an int subtraction that overflows is undefined.
ItemResponse Change(CurrencyType type, int from, int to) {
  return {type, static_cast<int>(std::int64_t{to} - from), to};
}

void ApplyRewards(const model::ProfileResponse& totals) {
  // Both changes are worked out while the profile still holds the old amounts. Only gains go
  // through ApplyQuietly; the basket as a whole is handed over at the end.
  const ItemResponse coins = Change(CurrencyType::Coin, UserProfile().coin, totals.coin);
  const ItemResponse balls = Change(CurrencyType::Ball, UserProfile().basket.ball, totals.basket.ball);
  if (coins.amount > 0) ApplyQuietly(coins);
  if (balls.amount > 0) ApplyQuietly(balls);
  GameAnalyticsHandler::SourceChange(coins, "Reward", "Macth");
  UserProfile().basket.Set(totals.basket);
}

void ApplyStandings(const model::EndMatchResponse& answer) {
  model::ProfileClass& profile = UserProfile();
  // Read before the league is touched: UpdateMember and heldPoint can change what Point() returns,
  // and the counter needs the value to start from.
  const int points = profile.Point();
  const model::LeaguePtr daily = profile.league.Get(model::kDailyLeague);
  if (answer.league && daily) daily->UpdateMember(*answer.league);
  // Before the first daily league the server holds the points back for it; the counters show them all the
  // same, as the match end promised them.
  if (!daily) profile.league.heldPoint = answer.point;
  // The points come with the standings rather than as an item: the header counts them on as it does the
  // coins.
  if (profile.Point() != points)
    Use<model::HeaderCounters>().Count(CurrencyType::Point, points, profile.Point());
  profile.leaderBoard.Set(answer.leaderboars);
  // Has to come before the next line, or the change in cups would always be 0.
  const ItemResponse cups = Change(CurrencyType::Cup, profile.cup, answer.cup);
  profile.cup = answer.cup;
  profile.league.SetCup(answer.cup);
  // The counters end at the profile's cups, which the cup ranking holds too once the user is in it; before
  // that it is missing and would count them down to nothing.
  ApplyQuietly({CurrencyType::Cup, cups.amount, profile.cup});
}

void ApplyStatistics(const model::MetaDataResponse& statistics) {
  model::UserMetaData& account = UserProfile().userMetaData;
  // The server's counts replace the old ones instead of being added to them. EndMatch tells
  // tutorial matches from later ones by gamePlayedCount.
  account.gamePlayedCount = statistics.play_count;
  account.gameWinCount = statistics.win_count;
  account.highestTrophy = statistics.highest_trophy;
}

void ShowOfferIfDue() {
  OfferPrompt& offer = Use<OfferPrompt>();
  // An offerAutoShow of 0 or less turns the offer off. With 3, a PlayCounter of 2 returns here and
  // a PlayCounter of 3 shows it, once per run.
  if (offer.AutoShowOffer || UiData().offerAutoShow <= 0 || offer.PlayCounter < UiData().offerAutoShow)
    return;
  offer.ShowOffer();
  offer.AutoShowOffer = true;
}

void ShowLeagueTable() {
  if (!MatchHandler::LeagueTableFollows()) return;
  // Both callbacks outlive this function and must see the same flag, hence the shared pointer. If
  // the table is closed before its ranks have finished moving, the offer stays away.
  const auto closed = std::make_shared<bool>(false);
  Use<LeagueTable>().ShowAfterMatch([closed] { *closed = true; },
                                    [closed] {
                                      if (!*closed) ShowOfferIfDue();
                                    });
}

}  // namespace

bool MatchHandler::LeagueTableFollows() {
  const bool in_league = !UserProfile().league.leagueCollection.empty() && model::Meta().LeagueConfig.active;
  return in_league && Use<Onboarding>().IsEnd();
}

void MatchHandler::ApplyEndMatchResponse(bool is_kill_match) {
  // The member is emptied before anything is applied, so a second call finds nothing and the same
  // rewards are not credited twice.
  const std::optional<model::EndMatchResponse> answer = std::exchange(EndMatchResponse, std::nullopt);
  if (!answer) return;
  UserProfile().quest.Update(answer->quests);
  if (answer->profile) ApplyRewards(*answer->profile);
  ApplyStandings(*answer);
  if (answer->meta_data) ApplyStatistics(*answer->meta_data);
  Use<model::LiveEvents>().UpdateUserScore(answer->leaderboars);
  Use<HomeWidgets>().InitBallBasket();

  const bool user_won = Match.TeamAWinSetNumber > Match.TeamBWinSetNumber;
  // A lost match always counts towards the offer, a won one only when offerCountPlay is set.
  if (!user_won || UiData().offerCountPlay) ++Use<OfferPrompt>().PlayCounter;
  if (user_won && !is_kill_match) Use<RatingPrompt>().AddLevel(1);
  SendResultEvents(user_won);

  // Comes after ApplyStatistics, since the step it runs depends on the new number of games won.
  Use<Onboarding>().EndMacth();
  if (UserProfile().basket.basket > 1) Use<RatingPrompt>().CheckForLike();
  Use<HomeWidgets>().SetChallengeAlarm();
  if (!is_kill_match) ShowLeagueTable();
}

void MatchHandler::SendResultEvents(bool user_won) const {
  const std::string target = engine::EnumName(DifficultyHandlerClass->difficultyTarget);
  const std::string score =
      fmt::format("{}-{}", Match.ResultSet().TeamAPoints, Match.ResultSet().TeamBPoints);
  if (UserProfile().userMetaData.IsTutorialEnd()) {
    // The word after "AI-" is the other side's result, so a win for the user is sent as "Loss".
    GameAnalyticsHandler::SendEvent(
        fmt::format("MatchEnd:Target-{}:AI-{}", target, user_won ? "Loss" : "Win"));
  }
  GameAnalyticsHandler::SendEvent(fmt::format("MatchEndResult:Target-{}:{}", target, score));
  if (UserProfile().isCheater) {
    GameAnalyticsHandler::SendEvent(
        fmt::format("Cheater:{}:MatchEndResult:{}", model::Backend().CurrentUser.userId, score));
  }
  GameAnalyticsHandler::SendDirectEvent("Match:End");
}

}  // namespace match
