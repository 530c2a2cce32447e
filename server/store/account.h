/// Everything the backend knows of one user. Records that also travel carry their wire keys as field names.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/json.h"
#include "server/world/clock.h"

namespace server {

struct ClubItem {
  std::string type;
  std::string itemId;
  bool operator==(const ClubItem&) const = default;
};

struct CardStack {
  std::string player_id;
  int number = 0;
};

/// A promised reward.
struct Bundle {
  std::vector<std::string> pack{};
  std::vector<ClubItem> gameItem{};
  std::vector<CardStack> card{};
  int coin = 0;
  int gem = 0;
  /// Stars of the weekly league.
  int point = 0;
  int cPoint = 0;
  int qPoint = 0;
  std::vector<std::string> booster{};
};

struct Card {
  std::string id;
  std::string player_id;
  int level = 1;
  /// Duplicates collected towards the next level.
  int card = 0;
};

struct Team {
  std::string name;
  int logo_id = 1;
  std::string ball = "01";
  std::string home_kit = "01";
  std::string away_kit = "02";
  /// Card id by lineup slot.
  std::map<std::string, std::string> arrange;
};

struct Basket {
  int ball = 0;
  int basket = 0;
  int dayBasket = 0;
  UnixTime openUnix = 0;
  bool ads = false;
};

struct Booster {
  std::string id;
  std::string booster_key;
  UnixTime activated_at = 0;
  UnixTime expires_at = 0;
};

/// The user's place in one group of the daily ("d") or weekly ("w") league; "ld" and "lw" once succeeded.
struct Season {
  int id = 0;
  std::string type;
  int level = 1;
  Period period;
  int point = 0;
  int highest_point = 0;
  int mission_step = 0;
  /// 0 while the season runs.
  int final_rank = 0;
};

struct SeasonRecord {
  int id = 0;
  int lvl = 0;
  std::string typ;
  int rank = 0;
  int point = 0;
  bool take = true;
  Bundle prize{};
};

struct BoardScore {
  std::string name;
  Period period;
  int score = 0;
};

struct PrizeDetails {
  std::string title;
  std::string challangeId;
  int rank = 0;
  int score = 0;
  std::string champion;
  std::string championTeam;
  int championScore = 0;
};

struct QueuedPrize {
  int id = 0;
  std::string type;
  Bundle earn;
  PrizeDetails data;
};

/// What the user has done in one carnival or in one of its days. Forgotten when the carnival ends.
struct EventProgress {
  std::string id;
  UnixTime until = 0;
  int points = 0;
  std::map<std::string, int> counters{};
  std::vector<std::string> taken{};
};

/// The offers of one period: all feature the same player.
struct OfferRound {
  int id = 0;
  Period period;
  std::string player_id;
  bool changed = false;
  std::vector<std::string> bought{};
};

struct Purchase {
  std::string id;
  std::string sku;
  int price = 0;
  std::string date;
  std::string token;
};

struct Feedback {
  std::string version;
  std::string text;
  UnixTime sent = 0;
};

/// A code that was mailed and not yet typed in.
struct PendingCode {
  std::string digest;
  std::string email;
  UnixTime expires = 0;
  int tries_left = 0;
};

struct Statistics {
  int login_count = 0;
  int play_count = 0;
  int win_count = 0;
  int mmr_point = 0;
  int highest_trophy = 0;
  std::string apk_name;
  std::string create_version;
  std::string created_at;
};

struct Login {
  std::string password_hash;
  std::string email;
  bool guest = true;
  bool active = true;
  PendingCode email_code;
  PendingCode reset_code;
};

struct Wallet {
  int level = 1;
  int xp = 0;
  int coin = 0;
  int gem = 0;
  int cup = 0;
};

struct Account {
  std::string id;
  std::string username;
  Login login;
  Statistics statistics;
  Wallet wallet;
  std::string active_test;

  Team team;
  std::vector<Card> cards;
  std::vector<ClubItem> inventory;
  Basket basket;
  std::vector<Booster> boosters;
  OfferRound offers;
  std::vector<Purchase> purchases;

  std::vector<Season> seasons;
  std::vector<SeasonRecord> season_records;
  /// Daily points won between two seasons, which the next one starts with.
  int unplaced_points = 0;
  std::vector<BoardScore> scores;
  std::vector<BoardScore> past_scores;
  std::vector<EventProgress> carnivals;
  std::vector<EventProgress> quests;

  int career_step = 0;
  std::vector<QueuedPrize> prizes;
  std::vector<std::string> social_rewards;
  /// By category.
  std::map<std::string, Feedback> feedback;
};

// Written by a macro in account.cpp, under the names that the JSON library looks for.
#define SERVER_DECLARE_RECORD(Type)             \
  void to_json(Json& json, const Type& record); \
  void from_json(const Json& json, Type& record);

SERVER_DECLARE_RECORD(ClubItem)
SERVER_DECLARE_RECORD(Bundle)
SERVER_DECLARE_RECORD(Team)
SERVER_DECLARE_RECORD(Basket)
SERVER_DECLARE_RECORD(Booster)
SERVER_DECLARE_RECORD(SeasonRecord)
SERVER_DECLARE_RECORD(QueuedPrize)
SERVER_DECLARE_RECORD(Purchase)
SERVER_DECLARE_RECORD(Statistics)
SERVER_DECLARE_RECORD(Account)

#undef SERVER_DECLARE_RECORD

}  // namespace server
