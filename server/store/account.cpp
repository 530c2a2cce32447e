/*
 * Defines the conversions between the account's records and JSON, one pair of functions for each
 * record listed. The JSON library finds them by name and calls them for nested records and lists,
 * so converting an Account converts what it holds.
 */
#include "server/store/account.h"

#include <nlohmann/json.hpp>

namespace server {

// The library's own macro makes inline functions, which every user of a record would compile again. Absent
// keys keep their defaults, so that a stored account outlives the adding of a field.
#define SERVER_READ_FIELD(field) \
  if (json.contains(#field)) json.at(#field).get_to(record.field);
// The field's name becomes the key: `coin` of a Wallet is stored under "coin". Renaming a field
// therefore makes stored accounts fall back to its default, and a key that is present with a value
// of the wrong type throws on reading.
#define SERVER_WRITE_FIELD(field) json[#field] = record.field;
#define SERVER_DEFINE_RECORD(Type, ...)                                        \
  void to_json(Json& json, const Type& record) {                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SERVER_WRITE_FIELD, __VA_ARGS__)) \
  }                                                                            \
  void from_json(const Json& json, Type& record) {                             \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SERVER_READ_FIELD, __VA_ARGS__))  \
  }

// A field missing from its list is neither stored nor read. Order matters as well: Period,
// CardStack, Card and others are not declared in the header, so they must stand above the records
// that hold them, as Period does above Season and PendingCode above Login.
SERVER_DEFINE_RECORD(Period, start, end)
SERVER_DEFINE_RECORD(ClubItem, type, itemId)
SERVER_DEFINE_RECORD(CardStack, player_id, number)
SERVER_DEFINE_RECORD(Bundle, pack, gameItem, card, coin, gem, point, cPoint, qPoint, booster)
SERVER_DEFINE_RECORD(Card, id, player_id, level, card)
SERVER_DEFINE_RECORD(Team, name, logo_id, ball, home_kit, away_kit, arrange)
SERVER_DEFINE_RECORD(Basket, ball, basket, dayBasket, openUnix, ads)
SERVER_DEFINE_RECORD(Booster, id, booster_key, activated_at, expires_at)
SERVER_DEFINE_RECORD(Season, id, type, level, period, point, highest_point, mission_step, final_rank)
SERVER_DEFINE_RECORD(SeasonRecord, id, lvl, typ, rank, point, take, prize)
SERVER_DEFINE_RECORD(BoardScore, name, period, score)
SERVER_DEFINE_RECORD(PrizeDetails, title, challangeId, rank, score, champion, championTeam, championScore)
SERVER_DEFINE_RECORD(QueuedPrize, id, type, earn, data)
SERVER_DEFINE_RECORD(EventProgress, id, until, points, counters, taken)
SERVER_DEFINE_RECORD(OfferRound, id, period, player_id, changed, bought)
SERVER_DEFINE_RECORD(Purchase, id, sku, price, date, token)
SERVER_DEFINE_RECORD(Feedback, version, text, sent)
SERVER_DEFINE_RECORD(PendingCode, digest, email, expires, tries_left)
SERVER_DEFINE_RECORD(Statistics, login_count, play_count, win_count, mmr_point, highest_trophy, apk_name,
                     create_version, created_at)
SERVER_DEFINE_RECORD(Login, password_hash, email, guest, active, email_code, reset_code)
SERVER_DEFINE_RECORD(Wallet, level, xp, coin, gem, cup)
SERVER_DEFINE_RECORD(Account, id, username, login, statistics, wallet, active_test, team, cards, inventory,
                     basket, boosters, offers, purchases, seasons, season_records, unplaced_points, scores,
                     past_scores, carnivals, quests, career_step, prizes, social_rewards, feedback)

}  // namespace server
