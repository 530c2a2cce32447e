/*
 * Copies the server's statistics into the account record and derives figures from them: win rate,
 * first places, creation time and open league prizes. League results become shared records, so the
 * look-ups return pointers to the stored entries, not copies.
 */
#include "model/profile/user_meta_data.h"

#include <cstring>
#include <ctime>

#include "core/util/local_time.h"
#include "model/look_up.h"

namespace model {

LeagueRecords::LeagueRecords(const LeagueRecordsResponse& record)
    : id(record.id),
      level(record.lvl),
      type(record.typ),
      rank(record.rank),
      point(record.point),
      take(record.take),
      prize(record.prize) {}

void UserMetaData::Set(const MetaDataResponse& data) {
  loginCount = data.login_count;
  gamePlayedCount = data.play_count;
  gameWinCount = data.win_count;
  apkName = data.apk_name;
  createVersion = data.create_version;
  currentVersion = data.current_version;
  createDate = data.created_at;
  mmrPoint = data.mmr_point;
  financialRecency = data.financial_recency;
  financialFrequency = data.financial_frequency;
  financialMonetary = data.financial_monetary;
  financialCount = data.financial_count;
  financialSum = data.financial_sum;
  highestTrophy = data.highest_trophy;
  ResetLeagueRecords(data.league_records);
  leagueSummaryCollection = data.league_summary;
}

void UserMetaData::ResetLeagueRecords(const std::vector<LeagueRecordsResponse>& records) {
  leagueRecordCollection = MakeShared<LeagueRecords>(records);
}

float UserMetaData::WinRate() const {
  // Also keeps the divisor below at 1 or more, and gives the clamp an upper bound that is above
  // its lower one.
  if (!IsTutorialEnd()) return 0.5f;
  const int won = std::clamp(gameWinCount, 0, gamePlayedCount);
  // With 10 played and 7 won this is (7 - 4) / (10 - 4) = 0.5. Capping the wins at the games
  // played keeps the rate from passing 1.
  return static_cast<float>(won - kTutorialMatches) / static_cast<float>(gamePlayedCount - kTutorialMatches);
}

// The cast cuts off the fraction: two wins in three counted matches give 66.
int UserMetaData::WinRateInt() const { return static_cast<int>(WinRate() * 100.0f); }

int UserMetaData::GetLeagueTrophy(std::string_view type, int level) const {
  auto summary = FindCopy(leagueSummaryCollection, [&](const LeagueSummaries& entry) {
    return entry.type == type && entry.level == level;
  });
  // operator[] adds a missing rank with 0, which is harmless because `summary` is a copy; the
  // stored summaries stay as they are.
  return summary ? summary->ranks[1] : 0;
}

std::optional<std::int64_t> UserMetaData::AccountLifeTime() const {
  std::tm fields{};
  const char* rest = strptime(createDate.c_str(), "%Y-%m-%d", &fields);
  if (!rest) return std::nullopt;
  // The time is optional, and a bare date means midnight. Once a separator is there, though, a
  // malformed time makes the whole result empty.
  if (*rest == 'T' || *rest == ' ') rest = strptime(rest + 1, "%H:%M:%S", &fields);
  if (!rest) return std::nullopt;
  // Skips fractional seconds so that the zone, if there is one, comes next.
  rest += std::strspn(rest, ".0123456789");
  // Reads the fields as if they were UTC. This has to happen before the zone is parsed, since
  // timegm may overwrite tm_gmtoff.
  const std::chrono::seconds written(timegm(&fields));
  // A time of 10:20:30 with zone +0200 loses 7200 seconds and becomes 08:20:30 UTC. Text without a
  // zone falls through and is taken as local time.
  if (strptime(rest, "%z", &fields)) return written.count() - fields.tm_gmtoff;
  return core::ToUnix(std::chrono::local_seconds(written));
}

LeagueRecordsPtr UserMetaData::GetLeagueRecords(int id) const {
  return FindShared(leagueRecordCollection, [&](const LeagueRecords& record) { return record.id == id; });
}

LeagueRecordsPtr UserMetaData::GetNotTakePrize() const {
  // Untaken results with no pack in their prize are passed over, so they don't hide a later one
  // that has a pack.
  return FindShared(leagueRecordCollection,
                    [](const LeagueRecords& record) { return !record.take && record.prize.PackCount() > 0; });
}

LeagueRecordsPtr UserMetaData::GetLastLeagueRecords(std::string_view type) const {
  LeagueRecordsPtr last;
  for (const LeagueRecordsPtr& record : leagueRecordCollection) {
    // The highest id counts as the latest, whatever the order of the list. Starting from 0 means
    // that only positive ids can be chosen.
    if (!record->take && record->type == type && record->id > (last ? last->id : 0)) last = record;
  }
  return last;
}

}  // namespace model
