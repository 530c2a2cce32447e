/// The daily and weekly leagues and the cup ranking. Each user has groups of their own, filled with computer
/// teams.
#pragma once

#include <string>

#include "server/api/call.h"

namespace server {

/// The cup ranking is one group for everybody.
inline constexpr int kCupRankingId = 1;
inline constexpr int kDefaultRows = 50;

/// The entry of "leagueConfig" that a season is played by.
const Json& TierOf(const Session& session, const Season& season);

/// Ranks the seasons whose time is up and writes their records.
void CloseEndedSeasons(Session& session);
/// Starts a season in each league that has none running, a tier up or down by the last one's rank.
void JoinSeasons(Session& session);

void AddDailyPoints(Account& account, int points);
void AddStars(Account& account, int stars);

/// With the first `rows` members.
Json SeasonView(const Session& session, const Season& season, int rows);
Json CupRankingView(const Session& session, int rows);
/// The running leagues ahead of the finished ones: a game takes a finished one only once its id is free.
Json LeaguesView(const Session& session);

}  // namespace server
