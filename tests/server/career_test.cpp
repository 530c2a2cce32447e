/*
 * Plays a user's career against a running backend and checks what matches, leagues, leaderboards,
 * quests and the shop give and take. A test usually puts the account into a state with Become,
 * acts through Ask or Win, moves the stopped clock with Wait and reads the result back with
 * Profile. The order of those calls matters, since all of them change or read the one account in
 * the fixture. Expected amounts come from the backend's own configuration in many places, and
 * elsewhere they are fixed numbers that rest on the rules files.
 */
#include <set>

#include "tests/server/backend_test.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the order of the list, so matchers can check order as well as content. An entry without
// `key` throws and so fails the test.
std::vector<Json> Column(const Json& list, const char* key) {
  std::vector<Json> values;
  for (const Json& entry : list) values.push_back(entry.at(key));
  return values;
}

/// The total that a game ends on which applies the entries in order.
int LastTotal(const Json& entries, const char* type) {
  // Stays -1 when no entry has the type, which callers can tell from a real total of 0.
  int total = -1;
  for (const Json& entry : entries) {
    if (entry.at("type") == type) total = entry.at("current_value");
  }
  return total;
}

class Career : public BackendTest {
 protected:
  // Needs an account that has not played yet. The third win has to fill the basket and the second
  // must not, so a change to the balls per win or to the capacity shows up here. Four wins are
  // played in all, and cups are still 0 after the third.
  void PlayTheOnboarding() {
    const Json capacity = Config("ballBasket")["capacity"];
    Win();
    EXPECT_LT(Win()["profile"]["basket"]["ball"], capacity);
    const Json third = Win();
    EXPECT_GE(third["profile"]["basket"]["ball"], capacity);
    EXPECT_EQ(third["cup"], 0);
    EXPECT_EQ(Ask("PATCH /api/profile/basket/")["pack"][0]["name"], "CommonPack");

    Json profile = Profile();
    // The lineup maps a slot to a player's id, so this finds the player who stands in the OP slot.
    const Json opposite = EntryOf(profile["players"], "id", profile["team"]["arrange"]["OP"]);
    EXPECT_GE(opposite["card"], 4);
    EXPECT_EQ(Ask("PATCH /api/player/levelup/", {{"id", opposite["id"]}})["player"]["level"], 2);
    EXPECT_EQ(Ask("PATCH /api/profile/levelup/")["level"], 2);
    // Three wins are not enough to join a league. The fourth follows on the next line, and its
    // answer has no league yet because none has been joined.
    Ask("POST /api/league/join/", {}, 400);
    EXPECT_FALSE(Win().contains("league"));
  }

  // Asks for a new profile each time, so a copy taken earlier can be compared with the league as
  // it stands now.
  Json League(const char* type) { return EntryOf(Profile()["league"], "type", type); }

  /// Ends today with those points, and gives tomorrow's tier.
  int FinishDayWith(int points) {
    // Four wins are what opens the leagues, so the account can join without playing the
    // onboarding.
    Become({.won = 4, .league_points = points});
    // From noon to noon, so one midnight passes and one day's league ends.
    Wait(24h);
    return EntryOf(Ask("POST /api/league/join/"), "type", "d")["level"];
  }
};

TEST_F(Career, LastsFromTheFirstMatchAcrossARestartAndASeasonsEnd) {
  const Json guest = Ask("POST /api/profile/create/", {{"apk_name", "Myket"}}, 201);
  // From here on Send speaks for the guest, because it takes the token from `user`. The values
  // have to follow the order of the fields in Credentials.
  user = {guest["id"], guest["username"], guest["password"], guest["access"], guest["refresh"]};
  PlayTheOnboarding();
  Ask("PATCH /api/team/name/", {{"name", "یلان"}});
  EXPECT_THAT(Column(Ask("POST /api/league/join/"), "type"), ElementsAre("d", "w", "t"));
  Json daily = League("d");
  EXPECT_EQ(daily["user_in_league"]["point"], 30) << "the fourth win's points wait for the league";
  // After these wins both a mission prize and a career prize have to be due.
  for (int match = 0; match < 15; ++match) Win();
  EXPECT_EQ(Ask("POST /api/league/mission/", {{"league_id", daily["id"]}})["mission_prize"][0]["type"],
            "Coin");
  EXPECT_EQ(Ask("POST /api/profile/career/")["career_prize"][0]["index"], -1);

  const Json before = Profile();
  // The new backend reads the same folder, and the access token from before the restart has to go
  // on working, since nothing renews it here.
  Restart();
  EXPECT_EQ(Profile(), before);

  // The clock stood at noon, so this is midnight sharp, and the day's league has to be over at
  // that very second.
  Wait(12h);
  EXPECT_EQ(Ask("GET /api/league/get/", {{"league_id", daily["id"]}})["active"], false);
  Json record = Profile()["meta_data"]["league_records"][0];
  EXPECT_EQ(record["rank"], 1);
  EXPECT_EQ(record["take"], false);
  Json leagues = Ask("POST /api/league/join/");
  // The day that just ended stays in the list as "ld", between the week's league and "t". Its id
  // is checked below to be that of the old daily league.
  EXPECT_THAT(Column(leagues, "type"), ElementsAre("d", "w", "ld", "t"));
  EXPECT_EQ(leagues[0]["level"], 2);
  EXPECT_EQ(leagues[2]["id"], daily["id"]);
  EXPECT_EQ(leagues[2]["members"][0]["team_name"], "یلان");
  Ask("POST /api/profile/prize/", {{"league_id", record["id"]}});
  // The same prize cannot be taken twice.
  Ask("POST /api/profile/prize/", {{"league_id", record["id"]}}, 400);
  // The week's points equal the daily prize alone, so the points of the sixteen matches before
  // must not have gone into the weekly league as well.
  EXPECT_EQ(League("w")["user_in_league"]["point"], record["prize"]["point"]);
  EXPECT_EQ(Profile()["meta_data"]["league_summary"][0]["ranks"]["1"], 1);
}

TEST_F(Career, TiersGoUpAndDownAndNoFurtherThanTheEnds) {
  // A braced list is evaluated from left to right, so the days follow each other as written. From
  // tier 1, no points keep the user at 1, three strong days give 2, 3 and 3 again because 3 is the
  // top, and two empty days lead back to 2 and 1.
  const std::vector<int> levels{FinishDayWith(0),    FinishDayWith(9000), FinishDayWith(9000),
                                FinishDayWith(9000), FinishDayWith(0),    FinishDayWith(0)};
  EXPECT_THAT(levels, ElementsAre(1, 2, 3, 3, 2, 1));
}

TEST_F(Career, AWeeksEndMovesTheWeeklyTierAndListsTheNewWeekFirst) {
  const auto finish_week_with = [&](int points) {
    Become({.won = 4, .league_points = points});
    // Seven days from a Saturday noon end on the next one, with the week's end in between.
    Wait(7 * 24h);
    return Ask("POST /api/league/join/");
  };
  const Json promoted = finish_week_with(9000);
  EXPECT_THAT(Column(promoted, "type"), ElementsAre("d", "w", "ld", "lw", "t"));
  EXPECT_EQ(promoted[1]["level"], 2);
  EXPECT_EQ(promoted[3]["active"], false);
  // The records name their kind under "typ", while the leagues themselves use "type". EntryOf
  // throws if the two are mixed up.
  EXPECT_EQ(EntryOf(Profile()["meta_data"]["league_records"], "typ", "w")["rank"], 1);
  // The tier was 2 after the first week, so a week without points has to bring it down by one.
  EXPECT_EQ(EntryOf(finish_week_with(0), "type", "w")["level"], 1);
}

TEST_F(Career, SupportAnswersFeedbackLaterAndAReportIsTaken) {
  Ask("POST /api/feedback/send/",
      {{"category", "League"}, {"feedback", "جدول دیر به‌روز می‌شود"}}, 201);
  const Json waiting = EntryOf(Profile()["feedbacks"], "category", "League");
  EXPECT_EQ(waiting["feedback"], "جدول دیر به‌روز می‌شود");
  EXPECT_EQ(waiting["response"], "");
  const Json support = Json::parse(ReadText(ConfigFolder() / "rules/support.json"));
  // The delay is read from the rules folder that the backend is started with, so a new value there
  // needs no change here.
  Wait(std::chrono::seconds(support["answerAfterSeconds"].get<int>()));
  EXPECT_NE(EntryOf(Profile()["feedbacks"], "category", "League")["response"], "");

  const Json rival = Ask("GET /api/match/find/", {{"target", "Loss"}, {"mmr_point", 50}});
  // Uses Send because only the status counts; Ask would also parse the answer as JSON.
  EXPECT_EQ(Send("POST /api/report/create/", {{"reported", rival["id"]}, {"category", 2}}).status, 201);
}

/// Whether some number of won and lost matches adds up to `total`.
bool Reachable(int total, int win, int loss) {
  // Tries each number of wins that fits into `total` and asks whether losses can make up the rest.
  // With 10 for a win and 3 for a loss, 16 works as one win and two losses, while 8 leaves 2 over
  // and fails. A total of 0 is reachable with no match at all. Both `win` and `loss` have to be
  // above zero, or the loop would not end or the remainder would divide by zero.
  for (int wins = 0; wins * win <= total; ++wins) {
    if ((total - wins * win) % loss == 0) return true;
  }
  return false;
}

TEST_F(Career, DailyPointsAreSumsOfWhatMatchesPay) {
  const Json prizes = Config("victoryPrize");
  const int win = prizes["winPoint"][0];
  const int loss = prizes["lossPoint"][0];
  // The user's own row is among the members too, and its 0 points count as reachable.
  Become({.won = 4, .league_points = 0});
  std::set<int> seen;
  // Looks five times, at 12, 17, 22, 3 and 8 o'clock, so the readings cover both sides of
  // midnight.
  for (int hour = 0; hour < 24; hour += 5) {
    const Json daily = League("d");
    for (const Json& member : daily["members"]) {
      const int point = member["point"];
      seen.insert(point);
      EXPECT_TRUE(Reachable(point, win, loss)) << point << " at hour " << hour;
    }
    Wait(5h);
  }
  // Without this the test would also pass if all teams stood at the same few totals.
  EXPECT_GT(seen.size(), 10U) << "the teams' points still differ";
}

TEST_F(Career, ComputerTeamsGainPointsAndShowOnlyWhatIsPublic) {
  Become({.won = 4, .league_points = 0});
  Json leader = League("d")["members"][0];
  // Ends at 18 o'clock on the same day, so the same league is still running and the leader can be
  // found in it again.
  Wait(6h);
  EXPECT_GT(EntryOf(League("d")["members"], "user", leader["user"])["point"], leader["point"]);
  EXPECT_EQ(Ask("GET /api/profile/others/", {{"user_id", leader["user"]}})["team"]["name"],
            leader["team_name"]);

  // The raw text is searched, so a forbidden word is found at any depth of the answer. The
  // neighbour is a second account on this backend, not a computer team.
  const std::string neighbour =
      Send("GET /api/profile/others/", {{"user_id", backend->CreateAccount().id}}).text;
  for (const char* secret : {"username", "password", "links", "coin", "purchases"}) {
    EXPECT_THAT(neighbour, testing::Not(HasSubstr(secret)));
  }
}

TEST_F(Career, OpponentsFollowTheRatingAndCanBeFoundAgain) {
  Json weak = Ask("GET /api/match/find/", {{"target", "Loss"}, {"mmr_point", 50}});
  Json strong = Ask("GET /api/match/find/", {{"target", "Win"}, {"mmr_point", 160}});
  EXPECT_THAT(Column(weak["players"], "rarity"), testing::Each("Rki"));
  EXPECT_THAT(Column(strong["players"], "rarity"), testing::Contains("Str").Times(testing::Ge(5)));
  // Looking the opponent up by username has to give the same answer in every field, players
  // included.
  EXPECT_EQ(Ask("GET /api/match/find/", {{"id", strong["username"]}}), strong);
}

// A set drops repeated ids and keeps them sorted, and Shared depends on that order.
std::set<std::string> PlayerIds(const Json& players) {
  std::set<std::string> ids;
  for (const Json& player : players) ids.insert(player.at("player_id").get<std::string>());
  return ids;
}

std::vector<std::string> Shared(const std::set<std::string>& one, const std::set<std::string>& other) {
  std::vector<std::string> both;
  // set_intersection needs both ranges sorted alike. Returning the ids and not just a yes or no
  // lets a failed check print which players are shared.
  std::ranges::set_intersection(one, other, std::back_inserter(both));
  return both;
}

TEST_F(Career, NoOpponentFieldsTheUsersOwnPlayers) {
  const Json guest = Ask("POST /api/profile/create/", {{"apk_name", "Myket"}}, 201);
  user = {guest["id"], guest["username"], guest["password"], guest["access"], guest["refresh"]};
  const std::set<std::string> squad = PlayerIds(Profile()["players"]);
  // Stops the test here if the squad is not what it should be: with an empty squad, every check
  // for shared players below would pass without testing anything.
  ASSERT_EQ(squad.size(), 9U);
  // A newcomer's opponents and the teams of a newcomer's league.
  for (int mmr = 30; mmr <= 70; mmr += 5) {
    for (const char* target : {"Win", "Loss"}) {
      const Json rival = Ask("GET /api/match/find/", {{"target", target}, {"mmr_point", mmr}});
      EXPECT_THAT(Shared(PlayerIds(rival["players"]), squad), testing::IsEmpty()) << rival["username"];
    }
  }
  Become({.won = 4, .league_points = 0});
  const Json league = League("d");
  for (const Json& member : league["members"]) {
    // The user's own team is in the league too and would share every player with itself.
    if (member["user"] == user.id) continue;
    const Json team = Ask("GET /api/profile/others/", {{"user_id", member["user"]}});
    EXPECT_THAT(Shared(PlayerIds(team["players"]), squad), testing::IsEmpty()) << member["user"];
  }

  // A user who owns the very players of a team meets others of the same posts and rarities in their place.
  const Json strong = Ask("GET /api/match/find/", {{"target", "Win"}, {"mmr_point", 160}});
  AccountState owning{.cards = {}};
  // One card of each player is enough to own the whole team that was just met.
  for (const std::string& id : PlayerIds(strong["players"])) owning.cards[id] = 1;
  Become(owning);
  const Json met = Ask("GET /api/match/find/", {{"id", strong["username"]}});
  // Read back from the profile and not taken from `owning`, so that every player the account
  // really holds is covered.
  const std::set<std::string> owned = PlayerIds(Profile()["players"]);
  EXPECT_THAT(Shared(PlayerIds(met["players"]), owned), testing::IsEmpty());
  const Json roster = Json::parse(ReadText(ConfigFolder() / "rules/players.json"));
  // Gives the posts in the order of the team's players, so the comparison below holds each
  // substitute to the post of the player replaced.
  const auto posts = [&](const Json& players) {
    std::vector<Json> found;
    for (const Json& player : players) found.push_back(EntryOf(roster, "id", player["player_id"])["post"]);
    return found;
  };
  EXPECT_EQ(posts(met["players"]), posts(strong["players"]));
  // One less than the five that a strong opponent has to field otherwise, so a substitution may
  // cost one of them.
  EXPECT_GE(std::ranges::count(Column(met["players"], "rarity"), Json("Str")), 4);
  EXPECT_EQ(met["team"], strong["team"]);
  // Asking again has to bring the same substitutes, not a new choice.
  EXPECT_EQ(Ask("GET /api/match/find/", {{"id", strong["username"]}}), met);
}

TEST_F(Career, MatchesPayWhatTheEndScreenForecasts) {
  // Simple amounts make each expected sum easy to trace. The coins have one amount per level, so
  // the accounts below, at level 2, earn the second one, 100.
  backend->OverrideConfig("victoryPrize", R"({"coin": [1, 100], "ballBasket": 7, "winTrophy": [20],
      "lossTrophy": [-8], "winPoint": [10], "lossPoint": [3]})");
  const int full = Config("ballBasket")["capacity"];
  struct Case {
    const char* booster;
    const char* report;
    std::vector<int> coin_ball_cup_point;
    int balls = 0;
  };
  // The expected numbers are coins, balls, cups and points. A win brings 7 balls; in the first row
  // one proPlayer adds 1 and one strPlayer adds 2, which makes 10. The lost match keeps only the
  // strPlayer's 2, and its 3 points are not doubled. A full basket still takes all 10 balls. With
  // Booster2xPoint and `double_point` together, 10 points become 10 x 2 x 2 = 40, while Booster2x
  // doubles both coins and points.
  const Case cases[] = {
      {"", R"({"team_a": 12, "team_b": 3, "proPlayer": 1, "strPlayer": 1})", {100, 10, 20, 10}},
      {"", R"({"team_a": 12, "team_b": 3, "proPlayer": 1, "strPlayer": 1})", {100, 10, 20, 10}, full},
      {"", R"({"team_a": 3, "team_b": 12, "strPlayer": 1, "double_point": true})", {0, 2, -8, 3}},
      {"", R"({"team_a": 12, "team_b": 3, "double_coin": true})", {200, 7, 20, 10}},
      {"Booster2xPoint", R"({"team_a": 12, "team_b": 3, "double_point": true})", {100, 7, 20, 40}},
      {"Booster2x", R"({"team_a": 12, "team_b": 3})", {200, 7, 20, 20}},
  };
  for (const Case& given : cases) {
    // Each row starts from the same state. With no coins but many gems, a booster can be bought
    // without changing the coins that are checked, and 50 cups leave room for a loss of 8.
    Become({.won = 9,
            .level = 2,
            .coin = 0,
            .gem = 999,
            .cup = 50,
            .balls = given.balls,
            .league_points = 0,
            .cards = {{"P29", 1}, {"P51", 1}}});
    if (*given.booster != '\0') Buy({{"sku", given.booster}});
    Json end = Ask("PATCH /api/match/end/", Json::parse(given.report));
    // The starting balls and cups are taken off; coins and points started at 0, so their totals
    // are already what this match paid.
    const std::vector<int> paid{end["profile"]["coin"],
                                end["profile"]["basket"]["ball"].get<int>() - given.balls,
                                end["cup"].get<int>() - 50, end["league"]["user_in_league"]["point"]};
    EXPECT_EQ(paid, given.coin_ball_cup_point) << given.report << " into " << given.balls << " balls";
  }
}

TEST_F(Career, TheTutorialsPointsWaitForTheFirstLeagueAndItsCupsStayAtNothing) {
  const Json prize = Config("victoryPrize");
  Become({.won = 3});
  // A loss does not count as a win, so the next Win is still the fourth. Its points are held all
  // the same.
  const Json lost = Ask("PATCH /api/match/end/", {{"team_a", 3}, {"team_b", 12}});
  EXPECT_EQ(lost["cup"], 0);
  const Json fourth = Win();
  // Only the fourth win's points are here: the loss before it counts for the league to come but
  // not for the leaderboard.
  EXPECT_EQ(EntryOf(fourth["leaderboars"], "name", "DayLeaderboard")["score"], prize["winPoint"][0])
      << "the leaderboards open with the fourth win";
  const int held = prize["lossPoint"][0].get<int>() + prize["winPoint"][0].get<int>();
  EXPECT_EQ(fourth["point"], held) << "the answer tells the points held";
  EXPECT_EQ(EntryOf(Ask("POST /api/league/join/"), "type", "d")["user_in_league"]["point"], held);
  const Json placed = Win();
  // Once a league is joined, `point` tells the league's total and no longer the sum held.
  EXPECT_EQ(placed["point"], placed["league"]["user_in_league"]["point"]);
}

TEST_F(Career, TheBasketHasADayLimitAndOneVideoLiftsItOnce) {
  const auto open_all = [&] {
    int opened = 0;
    // The basket is refilled before every attempt, so only the day's limit can refuse. Become
    // therefore has to leave the count of opened baskets alone, or this loop would not end.
    for (Become({.balls = 99}); Send("PATCH /api/profile/basket/").status == 200; Become({.balls = 99}))
      ++opened;
    return opened;
  };
  Json rules = Config("ballBasket");
  EXPECT_EQ(open_all(), rules["firstDayLimit"]);
  Become({.balls = 0});
  // With the limit reached, a win adds no balls at all.
  EXPECT_EQ(Win()["profile"]["basket"]["ball"], 0);
  EXPECT_EQ(Ask("PATCH /api/profile/decrease/")["ads"], true);
  EXPECT_EQ(open_all(), 1);
  // The video works once a day: a second one is refused now, and the one at the end of the test is
  // accepted on the next day.
  Ask("PATCH /api/profile/decrease/", {}, 400);
  Wait(24h);
  EXPECT_EQ(open_all(), rules["dayLimit"]);
  Ask("PATCH /api/profile/decrease/");
}

TEST_F(Career, EveryShopEntrySellsAndItsEntriesEndOnTheTrueTotals) {
  const Json shop = Config("shopData");
  for (const auto& [sku, entry] : shop.items()) {
    Wait(96h);
    Become({.coin = 5000, .gem = 5000});
    Json order{{"sku", sku}};
    // Entries sold for Rial need a payment token, and each order gets a different one.
    if (entry["cost"]["currency"] == "Rial") order["token"] = "paid-" + sku;
    Json answer = Buy(order);
    // Rewards first and the price last, in the order in which the totals are applied. If both are
    // in the same currency, the price's entry therefore has to state the final total, not the one
    // before the rewards.
    Json applied = answer["earn"];
    applied.insert(applied.end(), answer["cost"].begin(), answer["cost"].end());
    EXPECT_FALSE(answer["earn"].empty()) << sku;

    Json wallet = Profile()["profile"];
    for (const auto& [type, key] : {std::pair{"Coin", "coin"}, std::pair{"Gem", "gem"}}) {
      // For example, a price of 300 coins and a reward of 50 give 5000 - 300 + 50 = 4750. A price
      // in another currency leaves the 5000 whole.
      int expected = entry["cost"]["currency"] == type ? 5000 - entry["cost"]["price"].get<int>() : 5000;
      for (const Json& item : answer["earn"])
        expected += item["type"] == type ? item["amount"].get<int>() : 0;
      EXPECT_EQ(wallet[key], expected) << sku;
      EXPECT_THAT(LastTotal(applied, type), testing::AnyOf(-1, expected)) << sku;
      // A pack's result shows what was there before each reward: after the price was paid.
      int before = entry["cost"]["currency"] == type ? 5000 - entry["cost"]["price"].get<int>() : 5000;
      for (const Json& item : answer["earn"]) {
        if (item["type"] != type) continue;
        // Each reward has to start where the previous one ended. After a price of 300, a reward of
        // 50 has to state 4750, since 4750 - 50 is 4700.
        EXPECT_EQ(item["current_value"].get<int>() - item["amount"].get<int>(), before) << sku;
        before = item["current_value"];
      }
    }
  }
}

TEST_F(Career, AnOfferGivesItsPlayerAndALostAnswerIsNotPaidTwice) {
  const Json first_player = Profile()["profile"]["offer"][0]["items"][0]["player_id"];
  Json offer = Ask("PATCH /api/profile/changeoffer/")[0];
  EXPECT_NE(offer["items"][0]["player_id"], first_player);
  const Json order{{"sku", offer["Sku"]}, {"token", "paid"}, {"offer_id", offer["Id"]}};
  // The fault hits one request: the purchase is carried out but its answer never arrives, and the
  // Win after it is answered again.
  backend->Inject({.kind = Fault::Kind::LoseAnswer});
  EXPECT_EQ(Send("POST /api/purchase/purchase/", order).status, 0);
  // Changes the coins between the two orders, so a repeated answer with the old total would be
  // noticed below.
  Win();
  Json credited = Profile();

  // The same order again has to succeed and leave the profile as it was, while its entries end on
  // today's coins.
  Json again = Buy(order);
  EXPECT_EQ(Profile(), credited);
  EXPECT_EQ(LastTotal(again["earn"], "Coin"), credited["profile"]["coin"]);
  EXPECT_EQ(again["earn"].back()["extra_data"]["player_id"], offer["items"][0]["player_id"]);
  EXPECT_THAT(Column(credited["profile"]["offer"], "Id"), testing::Not(testing::Contains(offer["Id"])));
}

TEST_F(Career, ClubItemsAreBoughtAndWornAndTheLineupIsKept) {
  Become({.coin = 1000});
  Json bought = Ask("POST /api/inventory/add/", Json::parse(R"([{"type": "kit", "item_id": "03"}])"), 201);
  // The kit costs 400 of the 1000 coins.
  EXPECT_EQ(bought["cost"]["current_value"], 600);
  EXPECT_EQ(bought["earn"][0]["game_item_data"], Json({{"type", "Kit"}, {"item_id", "03"}}));
  // "kit2" is the slot for the away kit, which is where the profile shows it below.
  const Json worn = Ask("PATCH /api/inventory/select/", {{"items", {{"kit2", "03"}, {"logo", "2"}}}});
  EXPECT_THAT(Column(worn, "type"), ElementsAre("Kit2", "Logo"));
  Json lineup = Profile()["team"]["arrange"];
  lineup["OH1"].swap(lineup["OH2"]);
  Ask("PATCH /api/team/arrange/", lineup);

  Json team = Profile()["team"];
  EXPECT_EQ(team["away_kit"], "03");
  EXPECT_EQ(team["logo_id"], 2);
  EXPECT_EQ(team["arrange"], lineup);
}

TEST_F(Career, QuestsCountAndFeedTheCarnivalWhichStartsAfreshNextWeek) {
  Become({.won = 4, .challenge_points = 70});
  Json quest = Win({{"statics", {{"Aces", 2}, {"Blocks", 4}}}})["quests"][0];
  // The four blocks are reported but not shown, because this quest counts only matches, wins and
  // aces.
  EXPECT_EQ(quest["progress"], Json({{"Play", 1}, {"Win", 1}, {"Ace", 2}}));
  const Json prize{{"challenge_id", "SpikeCarnival"}, {"prize_id", "SpikeCarnival-prize-1"}};
  // Refused at 70 points. The quest step below adds 10, and at 80 the same request is accepted.
  Ask("POST /api/liveops/prize/", prize, 400);

  const Json step{{"quest_id", quest["quest_id"]}, {"step_id", "Ace-1"}};
  Json taken = Ask("POST /api/quest/take/", step);
  EXPECT_EQ(LastTotal(taken["earn"], "CPoint"), 80);
  EXPECT_THAT(Column(taken["earn"], "index"), testing::Each(0)) << "that screen applies nothing but packs";
  EXPECT_EQ(taken["quest"]["take"][0], "Ace-1");
  Ask("POST /api/quest/take/", step, 400);
  EXPECT_EQ(Ask("POST /api/liveops/prize/", prize)["temporary_data"]["challengeTakenPrize"][0]["prize_id"][0],
            prize["prize_id"]);
  Ask("POST /api/liveops/prize/", prize, 400);

  // A week later the same quest runs again. Its progress and its taken steps have to be empty by
  // then, so one ace earns the step anew.
  Wait(7 * 24h);
  EXPECT_EQ(Profile()["profile"]["temporary_data"]["challengePoint"], Json::array());
  Win({{"statics", {{"Aces", 1}}}});
  Ask("POST /api/quest/take/", step);
}

TEST_F(Career, WinningALeaderboardQueuesItsPrizeOnce) {
  Become({.won = 4, .level = 2, .league_points = 2500});
  // The win adds 30 points to the 2500 from before.
  EXPECT_EQ(EntryOf(Win()["leaderboars"], "name", "AlborzCup")["score"], 2530);
  const Json around{{"leaderboard_name", "AlborzCup"}, {"type", "around"}};
  EXPECT_THAT(Column(Ask("GET /api/leaderboard/get/", around), "rank"), ElementsAre(1, 2, 3, 4, 5, 6));
  Wait(24h);
  EXPECT_EQ(Ask("GET /api/leaderboard/past/", {{"leaderboard_name", "DayLeaderboard"}})[0]["member"],
            user.id);
  Ask("PATCH /api/leaderboard/take/", {{"id", Ask("GET /api/leaderboard/prize/")[0]["id"]}});

  // Makes four days since the start, by when the cup has ended and its prize waits in the profile.
  // The assertion below guards the access to the first entry.
  Wait(72h);
  Json queue = Profile()["profile"]["remote_prize"];
  ASSERT_THAT(Column(queue, "type"), ElementsAre("Challenge"));
  EXPECT_EQ(queue[0]["data"]["challangeId"], "AlborzCup");
  const auto packs =
      Column(Ask("PATCH /api/profile/remoteprize/", {{"id", queue[0]["id"]}})["earn"], "index");
  // Many entries share a pack's index, so the set leaves one number per pack: there are two.
  EXPECT_THAT(std::set(packs.begin(), packs.end()), ElementsAre(0, 1));
  // A prize that was taken has left the queue, hence 404 and not the 400 of other prizes.
  Ask("PATCH /api/profile/remoteprize/", {{"id", queue[0]["id"]}}, 404);
}

TEST_F(Career, EveryDayHasAChallengeACarnivalAQuestAndStories) {
  // Eight days cover each weekday and return to the first. The clock moves in the loop's step,
  // after the checks of the day.
  for (int day = 0; day < 8; ++day, Wait(24h)) {
    const auto running = [now = backend->Now()](const Json& list) {
      Json found = Json::array();
      std::ranges::copy_if(list, std::back_inserter(found), [&](const Json& entry) {
        // Both limits are strict, so an entry that starts or ends at this very second does not
        // count as running.
        return entry["startUnix"] < now && entry["endUnix"] > now;
      });
      return found;
    };
    Json events = running(Config("liveOps"));
    ASSERT_THAT(Column(events, "type"), ElementsAre("Challenge", "Carnival"));
    const auto quests = Column(running(Config("quest")), "id");
    ASSERT_EQ(quests.size(), 1U);
    // The carnival comes second in the list checked above, and it has to name the quest of the
    // day.
    EXPECT_THAT(events[1]["quest"], testing::Contains(quests[0]));
    EXPECT_THAT(Column(Config("story"), "expire_time"), testing::Each(testing::Gt(backend->Now())));
    // Steps of 24 hours keep the clock at noon, which is 43200 seconds into the day.
    EXPECT_EQ(Config("time_data")["now_second"], 12 * 3600);
  }
}

}  // namespace
}  // namespace server
