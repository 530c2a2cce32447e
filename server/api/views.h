/// An account as answers show it: to its owner, and to everybody else.
#pragma once

#include "server/api/call.h"

namespace server {

Json CardView(const Roster& roster, const Card& card);
Json PrizeView(const QueuedPrize& prize);
/// The "profile" of the owner's answers.
Json ProfileBlock(const Session& session);
/// "meta_data".
Json StatisticsView(const Session& session);

Json OwnProfileView(const Session& session);
/// Names what it shows, so that nothing added to an account later leaks by default.
Json PublicProfileView(const Roster& roster, const Account& account);

}  // namespace server
