/*
 * Sends requests the server must turn down and checks the status, a piece of the answer's text
 * and, in the big table, that the player's profile has not moved. The tests share one backend and
 * one current user, whose id, name, password and tokens the helpers read, so replacing that user
 * redirects what follows. Calls meant to go as planned use Ask, while Send and SendText hand back
 * the raw answer to be judged. Mailed codes are read from the backend's outbox, and time is moved
 * by hand.
 */
#include <fmt/core.h>

#include <future>
#include <thread>

#include "tests/server/backend_test.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Refusals : public BackendTest {
 protected:
  // The reason is looked for as a substring, so a caller may pass a bare code or a piece of the
  // JSON around it. Both checks are EXPECTs, so a wrong status does not hide a wrong text.
  void ExpectRefusal(const HttpAnswer& answer, int status, const std::string& reason) {
    EXPECT_EQ(answer.status, status);
    EXPECT_THAT(answer.text, HasSubstr(reason));
  }

  HttpAnswer LogIn(const char* name, const char* password) {
    return Send("POST /api/jwt/login/", {{"username", name}, {"password", password}});
  }

  // The three calls depend on their order: the account gets its name, the address is submitted,
  // and the code is then taken from the newest mail. Another mail sent in between would put the
  // wrong code at the back of the outbox. The password is "secret1" afterwards.
  void RegisterWithEmail() {
    Ask("PATCH /api/user/register/",
        {{"username", "Arash"}, {"password", "secret1"}, {"confirm_password", "secret1"}});
    Ask("POST /api/user/email/", {{"email", "arash@example.org"}});
    Ask("POST /api/user/verify/", {{"code", backend->Outbox().back().code}});
  }

  // Sends the id of the current user, so the code must have been mailed to that same account. A
  // reset that succeeds leaves the password at "secret2".
  HttpAnswer Reset(const std::string& code) {
    return Send(
        "POST /api/user/resetpassword/",
        {{"user_id", user.id}, {"code", code}, {"password", "secret2"}, {"confirm_password", "secret2"}});
  }

  // Needs RegisterWithEmail first. The address is written here with a capital A, unlike the
  // registered one, so every use also checks that the lookup ignores case.
  std::string AskForResetCode() {
    EXPECT_EQ(Ask("POST /api/user/forget/", {{"email", "Arash@example.org"}})["user_id"], user.id);
    return backend->Outbox().back().code;
  }
};

// Two accounts are needed: the first owns things the second must not reach or use again, and the
// second is brought into a state in which each row of the table is refused for its own reason.
TEST_F(Refusals, SayWhyAndChangeNothing) {
  Become({.won = 4, .league_points = 500});
  RegisterWithEmail();
  // Spends the token "theirs" on the first account. The second account is later refused the same
  // token, which shows that tokens are unique across accounts.
  Buy({{"sku", "Gem1"}, {"token", "theirs"}});
  Ask("POST /api/gift/redeem/", {{"gift_code", "FIRSTSERVE"}});
  // Taken while the first account is still the current user, because its player, league and card
  // ids are needed after the switch.
  Json theirs = Profile();

  user = backend->CreateAccount();
  Become({.won = 4, .gem = 150, .league_points = 0});
  // What is bought, redeemed, claimed and changed from here on succeeds once, so that the table
  // can ask for it a second time and be refused.
  Buy({{"sku", "Booster2x"}});
  Buy({{"sku", "PERBundle"}, {"token", "mine"}});
  // Redeemed in small letters with a space in front. The table later sends "VELMORA" and is told
  // it was already submitted, so both spellings must count as one code.
  Ask("POST /api/gift/redeem/", {{"gift_code", " velmora"}});
  Ask("POST /api/profile/social/", {{"media", "telegram"}});
  Ask("PATCH /api/profile/changeoffer/");
  // A card at level 5, which the table finds to be the highest: its 99 cards do not help, and the
  // answer is Max_Level.
  const Json topped =
      Ask("POST /api/player/create/", {{"player_id", "P51"}, {"level", 5}, {"card", 99}}, 201)["id"];
  // Comes after the purchases because it cuts the balances down. With 49 coins, no gems and card
  // counts of 4 and 3, one level-up row fails for coins and another for cards.
  Become({.coin = 49, .gem = 0, .cards = {{"P01", 4}, {"P02", 3}}});
  // The reference for every row, so it has to be read after the last step of the setup.
  Json mine = Profile();
  Json& lineup = mine["team"]["arrange"];
  // Works on a copy, because lineup refers into mine: writing the slot directly would alter the
  // profile that each row is compared with.
  const auto with = [&](const char* slot, const Json& card) {
    Json changed = lineup;
    changed[slot] = card;
    return changed.dump();
  };
  const auto id = [](const char* key, const Json& value) { return Json{{key, value}}.dump(); };

  struct Case {
    const char* call;
    // Plain text and not Json, so that a row can also send a body that does not parse.
    std::string body;
    int status;
    const char* reason;
  };
  constexpr const char* kBuy = "POST /api/purchase/purchase/";
  constexpr const char* kLevelUp = "PATCH /api/player/levelup/";
  constexpr const char* kGift = "POST /api/gift/redeem/";
  constexpr const char* kRegister = "PATCH /api/user/register/";
  constexpr const char* kEnd = "PATCH /api/match/end/";
  // Some numbers sit at an edge. 4294967308 is 2^32 + 12 and would turn into a plausible score of
  // 12 if cut to 32 bits, so it must be refused before that. The 30000 nested brackets make 60000
  // characters, which pass the size limit and are refused for their content, while 100000 spaces
  // get 413 for their size alone. The password "abc" fails on length, but "abcde" is long enough
  // and fails on its confirmation.
  const Case cases[] = {
      {kLevelUp, id("id", theirs["players"][0]["id"]), 404, "player_not_found"},
      {"PATCH /api/team/arrange/", with("Out", theirs["team"]["arrange"]["Out"]), 404, "player_not_found"},
      {"GET /api/league/get/", id("league_id", theirs["league"][0]["id"]), 404, "league_not_found"},
      {"POST /api/league/mission/", id("league_id", theirs["league"][0]["id"]), 404, "prize_not_found"},
      {kBuy, R"({"sku": "Gem1", "token": "theirs"})", 400, "token_already_used"},
      {"POST /api/user/email/", id("email", "ARASH@example.org"), 400, "email_is_submited_before"},
      {kRegister, id("username", "arash"), 400, R"({"username":["Username_Already_Taken"]})"},

      {kBuy, id("sku", "CommonPack"), 400, "Not enough coin"},
      {kBuy, id("sku", "RarePack"), 400, "Not enough gem"},
      {kBuy, id("sku", "Gem6"), 400, "token_not_valid_for_sku"},
      {kBuy, id("sku", "Booster2xPoint"), 400, "Booster is active"},
      {kLevelUp, id("id", lineup["S"]), 400, "Not-Enough-Coin"},
      {kLevelUp, id("id", lineup["OH1"]), 400, "Not-Enough-Card"},
      {kLevelUp, id("id", topped), 400, "Max_Level"},
      {"POST /api/inventory/add/", R"([{"type": "kit", "item_id": "03"}])", 400, "Not enough coin"},
      {"POST /api/inventory/add/", R"([{"type": "kit", "item_id": "EST_H"}])", 400, "item_not_for_sale"},
      {"PATCH /api/inventory/select/", R"({"items": {"kit1": "PER_H", "ball": "07"}})", 400,
       "item_not_owned"},
      {"PATCH /api/profile/levelup/", "", 400, "Not-Enough-Xp"},
      {"PATCH /api/profile/basket/", "", 400, "basket_not_full"},
      {"POST /api/profile/career/", "", 400, "prize_not_reached"},
      {"POST /api/league/mission/", id("league_id", mine["league"][0]["id"]), 400, "prize_not_reached"},

      {kBuy, R"({"sku": "PERBundle", "token": "fresh"})", 400, "Already purchased"},
      {kBuy, R"({"sku": "Gem6", "token": "mine"})", 400, "token_already_used"},
      {"POST /api/inventory/add/", R"([{"type": "logo", "item_id": "13"}])", 400, "item_already_owned"},
      {"POST /api/profile/social/", id("media", "telegram"), 400, "prize_already_taken"},
      {"PATCH /api/profile/changeoffer/", "", 400, "offer_already_changed"},
      {kGift, id("gift_code", "VELMORA"), 400, "You have already submited this gift code."},
      {kGift, id("gift_code", "FIRSTSERVE"), 400, "The usage limit for this gift code has been reached."},
      {kGift, id("gift_code", "NOWRUZ1403"), 400, "This gift code has expired."},
      {kGift, id("gift_code", "' OR 1=1 --"), 400, "The entered gift code is invalid."},

      {kRegister, R"({"username": "Sara", "password": "abc"})", 400,
       R"({"password":["Password_Too_Short"]})"},
      {kRegister, R"({"username": "Sara", "password": "abcde", "confirm_password": "x"})", 400,
       "Password_Not_Match"},
      {"POST /api/user/forget/", id("email", "nobody@example.org"), 404, "email_not_found"},
      {"PATCH /api/team/arrange/", with("Out", lineup["MB"]), 400, "arrange_not_valid"},
      {"PATCH /api/team/arrange/", with("L", topped), 400, "arrange_not_valid"},
      {"PATCH /api/team/name/", id("name", std::string(33, 'a')), 400, "invalid_field"},
      {"POST /api/report/create/", Json{{"reported", theirs["id"]}, {"category", 9}}.dump(), 400,
       "invalid_field"},
      {kEnd, R"({"team_a": 4294967308, "team_b": 0})", 400, "invalid_field"},
      {kEnd, R"({"team_a": "12", "team_b": 0})", 400, "invalid_field"},
      {kEnd, R"({"team_a": 12, "team_b": 0, "strPlayer": 7})", 400, "invalid_field"},
      {kEnd, R"({"team_a": 12, "team_b": 0, "statics": {"Aces": -1}})", 400, "invalid_field"},
      {kEnd, R"({"team_a": 12,)", 400, "malformed_json"},
      {kEnd, std::string(30000, '[') + std::string(30000, ']'), 400, "invalid_field"},
      {kEnd, std::string(100000, ' '), 413, "request_too_large"},
      {"POST /api/match/end/", "", 405, "method_not_allowed"},
      {"GET /api/config/key/", id("key", "rules/giftCodes"), 404, "key_not_found"},
      {"GET /stories/../rules/giftCodes.json", "", 404, "not_found"},
  };
  for (const Case& given : cases) {
    // The body is cut to 100 characters, as some rows send tens of thousands.
    SCOPED_TRACE(fmt::format("{} {:.100}", given.call, given.body));
    ExpectRefusal(SendText(given.call, given.body, user.access), given.status, given.reason);
    // An ASSERT, because the rows after it rely on the same state: once one request has changed
    // the profile, their results mean nothing. A wrong refusal alone lets the loop go on.
    ASSERT_EQ(Profile(), mine);
  }
}

TEST_F(Refusals, OnlyALiveAccessTokenOfAnActiveAccountIsLetIn) {
  const auto with = [&](const std::string& token) { return SendText("GET /api/profile/get/", "", token); };
  ExpectRefusal(with(""), 401, "bad_authorization_header");
  ExpectRefusal(with("guess"), 401, "token_not_valid");
  // The two kinds of token must not stand in for each other: a refresh token opens no profile, and
  // an access token cannot be used to refresh.
  ExpectRefusal(with(user.refresh), 401, "token_not_valid");
  ExpectRefusal(Send("POST /api/jwt/refresh/", {{"refresh", user.access}}), 401, "token_not_valid");

  // Copied because user.access holds another token after the wait: the old one has run out, while
  // the new one is answered with 200.
  const std::string first = user.access;
  Wait(1h);
  ExpectRefusal(with(first), 401, "token_not_valid");
  EXPECT_EQ(with(user.access).status, 200);
  // The token was accepted a moment ago, so its refusal now shows that the account is looked at on
  // each such request and not just at login.
  backend->Ban();
  ExpectRefusal(with(user.access), 401, "user_inactive");
  ExpectRefusal(LogIn(user.username.c_str(), user.password.c_str()), 401, "user_inactive");
}

TEST_F(Refusals, PasswordsChangeAndAreResetAndNoSecretIsStoredInTheClear) {
  RegisterWithEmail();
  EXPECT_EQ(Profile()["links"][0]["link"], "arash@example.org");
  ExpectRefusal(LogIn("Nobody", "secret1"), 401, "user_not_found");
  ExpectRefusal(LogIn("Arash", "secret2"), 401, "Incorrect_password");
  Json change{{"old_password", "wrong1"}, {"password", "secret3"}, {"confirm_password", "secret3"}};
  ExpectRefusal(Send("PATCH /api/user/password/", change), 400, "Password_Not_Correct");
  change["old_password"] = "secret1";
  Ask("PATCH /api/user/password/", change);
  EXPECT_EQ(LogIn("arash", "secret3").status, 200);

  const std::string stored = ReadText(folder / "server.sqlite");
  // Proves that the account's data has reached this file. Without it, the searches below would
  // also pass on a file that holds nothing yet.
  ASSERT_THAT(stored, HasSubstr("Arash"));
  for (const std::string& secret : {std::string("secret3"), user.access, user.refresh}) {
    EXPECT_EQ(stored.find(secret), std::string::npos);
  }

  const std::string code = AskForResetCode();
  EXPECT_EQ(Reset(code).Body()["username"], "Arash");
  // The same code again: a code is used up by the reset it allowed.
  EXPECT_EQ(Reset(code).status, 400);
  EXPECT_EQ(Send("GET /api/profile/get/").status, 401) << "whoever had the account is signed out";
  EXPECT_EQ(LogIn("Arash", "secret2").status, 200);
}

TEST_F(Refusals, AMailedCodeExpiresAndCannotBeGuessedAtLength) {
  RegisterWithEmail();
  std::string code = AskForResetCode();
  backend->AdvanceClock(15min);
  ExpectRefusal(Reset(code), 400, "verification_code_not_valid_or_expired");
  code = AskForResetCode();
  // Five wrong guesses use the code up, so the right one is refused on the sixth try, with the
  // same answer an expired code gets.
  for (int guess = 0; guess < 5; ++guess) Reset("wrong");
  ExpectRefusal(Reset(code), 400, "verification_code_not_valid_or_expired");
}

TEST_F(Refusals, TestPathsAnswerOnlyInTestMode) {
  const Json card{{"id", Profile()["players"][0]["id"]}};
  // Shows that the path and the card id work in test mode, so the 404 after the restart is due to
  // the mode and not to a bad request.
  EXPECT_EQ(Ask("PATCH /api/player/card/", card)["card"], 1);
  Ask("PATCH /api/profile/activetest/");
  Restart(false);
  Ask("PATCH /api/player/card/", card, 404);
  Ask("PATCH /api/profile/activetest/", {}, 404);
  Ask("POST /api/player/create/", {{"player_id", "P51"}}, 404);
}

TEST_F(Refusals, ATestersGameGetsTheTestPathsButStrongHashesSyncedWritesAndNoRequestLog) {
  Restart(true, false);
  Ask("PATCH /api/player/card/", {{"id", Profile()["players"][0]["id"]}});
  // Sets a password, so that there is a hash to find in the stored bytes.
  RegisterWithEmail();
  EXPECT_THAT(backend->Requests(), testing::IsEmpty());
  // SQLite keeps its write-ahead log in this file. Fresh writes may still be there and not in the
  // main file, which is why both are read.
  EXPECT_TRUE(std::filesystem::exists(folder / "server.sqlite-wal"));
  // The interactive limits of Argon2id, 64 MiB and two passes, and not the harness's minimum.
  const std::string stored = ReadText(folder / "server.sqlite") + ReadText(folder / "server.sqlite-wal");
  // The m value counts KiB: 65536 / 1024 = 64 MiB.
  EXPECT_THAT(stored, HasSubstr("$argon2id$v=19$m=65536,t=2,p=1$"));
}

TEST_F(Refusals, InjectedFaultsHitTheChosenRequestsAndChangeNothing) {
  const auto win = [&] { return Send("PATCH /api/match/end/", {{"team_a", 12}, {"team_b", 0}}); };
  // Counts only requests to this path, so the Profile call below does not use up a turn. Of the
  // four wins that follow, the first passes, the second and third get 503, and the fourth passes.
  backend->Inject({.path = "/api/match/end/", .nth = 2, .times = 2, .status = 503});
  Profile();
  // A braced list is evaluated from left to right, which ties each status to its place in the
  // sequence.
  EXPECT_THAT((std::vector{win().status, win().status, win().status, win().status}),
              testing::ElementsAre(200, 503, 503, 200));
  backend->Inject({.kind = Fault::Kind::Rubbish});
  EXPECT_FALSE(Json::accept(win().text));

  backend->Inject({.kind = Fault::Kind::Stall, .delay = 1h});
  // Read before the thread starts. The loop then waits until the server has logged one more
  // request, so that the stall falls on the win and not on the Profile call.
  const std::size_t seen = backend->Requests().size();
  auto stalled = std::async(std::launch::async, win);
  while (backend->Requests().size() == seen) std::this_thread::yield();
  // Four wins less the two answered with 503 make 2: neither the garbled one nor the stalled one
  // has counted.
  EXPECT_EQ(Profile()["meta_data"]["win_count"], 2) << "and others are served meanwhile";
  // Lets the stalled request go, as get() would otherwise wait out the hour. Its status of 0 is no
  // HTTP status: the client got no answer.
  backend->ClearFaults();
  EXPECT_EQ(stalled.get().status, 0);
}

}  // namespace
}  // namespace server
