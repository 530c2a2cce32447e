/// Dates the events, quests and stories of the configuration from the clock, so that something always runs.
#pragma once

#include <string>

#include "server/json.h"
#include "server/world/clock.h"

namespace server {

class Config;

/// "liveOps", each weekly event at its running occurrence or else its next one.
Json DatedEvents(const Config& config, UnixTime now);
/// "quest", each collection on its day of the carnival that names it.
Json DatedQuests(const Config& config, UnixTime now);
/// Of an entry of either list.
Period PeriodOf(const Json& dated);

/// Every configuration key as a game gets it now; pictures are addressed to `host`, or left out without one.
Json ServedKeys(const Config& config, UnixTime now, const std::string& host);

}  // namespace server
