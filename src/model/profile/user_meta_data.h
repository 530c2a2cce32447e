/// The statistics that the server keeps of an account.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "model/items/shop_item.h"

namespace model {

struct LeagueRecordsResponse {
  int id = 0;
  int lvl = 0;
  std::string typ;
  int rank = 0;
  int point = 0;
  bool take = true;
  EarnShopClass prize;
};
BOOST_DESCRIBE_STRUCT(LeagueRecordsResponse, (), (id, lvl, typ, rank, point, take, prize))

struct LeagueSummaryResponse {
  std::string type;
  int level = 0;
  /// How often the user finished at each rank.
  std::map<int, int> ranks;
};
BOOST_DESCRIBE_STRUCT(LeagueSummaryResponse, (), (type, level, ranks))

struct MetaDataResponse {
  int login_count = 0;
  int play_count = 0;
  int win_count = 0;
  std::string apk_name;
  std::string create_version;
  std::string current_version;
  std::string created_at;
  int mmr_point = 0;
  std::string financial_recency;
  std::string financial_frequency;
  std::string financial_monetary;
  int financial_count = 0;
  int financial_sum = 0;
  int highest_trophy = 0;
  std::vector<LeagueRecordsResponse> league_records;
  std::vector<LeagueSummaryResponse> league_summary;
};
BOOST_DESCRIBE_STRUCT(MetaDataResponse, (),
                      (login_count, play_count, win_count, apk_name, create_version, current_version,
                       created_at, mmr_point, financial_recency, financial_frequency, financial_monetary,
                       financial_count, financial_sum, highest_trophy, league_records, league_summary))

/// The user's result in a finished league.
struct LeagueRecords {
  /// The league's id.
  int id = 0;
  int level = 0;
  std::string type;
  int rank = 0;
  int point = 0;
  /// Whether the prize has been taken.
  bool take = true;
  EarnShopClass prize;

  LeagueRecords() = default;
  explicit LeagueRecords(const LeagueRecordsResponse& record);
};
using LeagueRecordsPtr = std::shared_ptr<LeagueRecords>;
using LeagueSummaries = LeagueSummaryResponse;

class UserMetaData {
 public:
  /// Every account begins with these, and they all count as won.
  static constexpr int kTutorialMatches = 4;

  int loginCount = 0;
  int gamePlayedCount = 0;
  int gameWinCount = 0;
  std::string apkName;
  std::string createVersion;
  std::string currentVersion;
  std::string createDate;
  int mmrPoint = 0;
  std::string financialRecency;
  std::string financialFrequency;
  std::string financialMonetary;
  int financialCount = 0;
  int financialSum = 0;
  int highestTrophy = 0;
  std::vector<LeagueRecordsPtr> leagueRecordCollection;
  std::vector<LeagueSummaries> leagueSummaryCollection;

  void Set(const MetaDataResponse& data);
  void ResetLeagueRecords(const std::vector<LeagueRecordsResponse>& records);

  bool IsTutorialEnd() const { return gamePlayedCount > kTutorialMatches; }
  /// From 0 to 1, leaving the tutorial out; a half while it lasts.
  float WinRate() const;
  int WinRateInt() const;
  /// The number of first places.
  int GetLeagueTrophy(std::string_view type, int level) const;
  /// When the account was made, in Unix seconds; nothing when `createDate` is no date.
  std::optional<std::int64_t> AccountLifeTime() const;

  // Each is null when there is no such record.
  LeagueRecordsPtr GetLeagueRecords(int id) const;
  /// The first result whose pack has not been taken.
  LeagueRecordsPtr GetNotTakePrize() const;
  /// The latest result of that type whose prize has not been taken.
  LeagueRecordsPtr GetLastLeagueRecords(std::string_view type) const;
};

}  // namespace model
