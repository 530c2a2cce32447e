/// The day's, the week's and the challenges' leaderboards, which rank the league points of matches.
#pragma once

#include <string>

#include "server/api/call.h"

namespace server {

/// Counts a match on every board that is open to the user.
void AddBoardScore(Session& session, int points);
/// Moves the scores of ended periods into the past, and queues the prizes they have won.
void CloseEndedBoards(Session& session);

/// Both refuse a name that no board has.
Table CurrentTable(const Session& session, const std::string& name);
Table PastTable(const Session& session, const std::string& name);

Json StandingView(const std::string& name, const Standing& standing);
/// The user's row of each board the user has scored on.
Json OwnStandingsView(const Session& session);
/// Of a rank; null when it wins nothing.
const Json* BoardPrize(const Session& session, const std::string& name, int rank);

}  // namespace server
