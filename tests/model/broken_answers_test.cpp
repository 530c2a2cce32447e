/*
 * Feeds damaged server answers and remote configuration to the model and checks that reading them
 * neither crashes nor spoils what the game already holds. Each check starts from a well-formed
 * JSON sample: Check and CheckRefusal cut its text short and let Mistype put wrong values in it,
 * while CheckConfig only mistypes. The text then passes through HttpResponse or the remote
 * configuration to a callback that uses the record. Many callbacks work on the profile or
 * catalogue of the fixture's world, so what one damaged body changes is still there for the next.
 * The last two tests look at what survives in a whole profile.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/http/api.h"
#include "core/services/unix_time_ctrl.h"
#include "engine/base/log.h"
#include "model/look_up.h"
#include "model/profile/match_profile.h"
#include "tests/support/model_world.h"

namespace model {
namespace {

using Json = nlohmann::ordered_json;

// The rows differ in shape: the index is zero, positive, negative or absent, and the types carry
// different fields. The Coin total of 505 fits a profile of 500 coins plus this amount of 5. Row
// 3, the Cup, is also used alone as a cost, so keep its place when adding rows.
constexpr char kItems[] = R"([
  {"index":0,"name":"RarePack","type":"Card","amount":1,"current_value":2,"extra_data":{"player_id":"P29","pk":"k"}},
  {"index":1,"type":"GameItem","game_item_data":{"type":"Kit","item_id":"08"}},
  {"index":-1,"type":"Booster","extra_data":{"booster":{"id":"b","booster_key":"Point2x","expires_at":9}}},
  {"type":"Cup","amount":3,"current_value":9},{"type":"QPoint","extra_data":{"quest_id":"q"}},
  {"index":-1,"type":"Coin","amount":5,"current_value":505}])";
// The id q is the one that the QPoint row of kItems points to.
constexpr char kQuest[] = R"({"quest_id":"q","progress":{"Win":1},"take":["s"]})";
constexpr char kLeague[] = R"({"id":11,"type":"d","level":1,"active":true,"user_in_league":{"rank":1},
                               "members":[{"id":1,"rank":1,"user":"u1","point":4}]})";
constexpr char kOffers[] = R"([{"Id":1,"EndUnix":5,"Sku":"ForYouPack","items":[{"player_id":"P29"}]}])";
constexpr char kPrizes[] = R"([{"id":1,"type":"Top","earn":{"pack":"RarePack"},"data":{"score":1.5}}])";
constexpr char kRows[] = R"([{"name":"DayLeaderboard","member":"u1","score":5,"rank":1,"prize":"x"}])";
// Challenge c has prize p taken and no other, which the challenge check below counts on when it
// asks for a different prize.
constexpr char kEvents[] =
    R"({"challengePoint":[{"id":"c","point":1}],"challengeTakenPrize":[{"id":"c","prize_id":["p"]}]})";

// Throws on malformed text, so a typo in a sample ends the test with an exception instead of
// passing as an empty value.
Json J(const std::string& text) { return Json::parse(text); }

// Builds a well-formed profile answer from the sample profile and puts an entry into each list it
// sets, since Mistype can only spoil values that are present.
Json FullProfile() {
  Json user = J(engine::json::Write(test::SampleProfile()));
  // Fewer cards keep the run short, because every value in the tree is replaced and read six
  // times. The sample must hold at least kLineupSize players, or the range would start past the
  // end.
  user["players"].erase(user["players"].begin() + kLineupSize, user["players"].end());
  // update replaces whole values by key and does not merge deeper levels, so profile and meta_data
  // are updated on their own to keep the fields they already have.
  user["profile"].update(
      {{"offer", J(kOffers)}, {"remote_prize", J(kPrizes)}, {"temporary_data", J(kEvents)}});
  user.update({{"league", Json::array({J(kLeague)})},
               {"leaderboard", J(kRows)},
               {"quests", Json::array({J(kQuest)})}});
  user.update(J(
      R"({"links":[{"type":"email"}],"inventory":[{"type":"Kit","item_id":"03"}],"purchases":[{"sku":"Gem1"}],
                    "feedbacks":[{"category":"Shop"}],"boosters":[{"booster_key":"Point2x"}]})"));
  user["meta_data"].update(
      J(R"({"league_records":[{"id":1,"prize":{"pack":["x"]}}],"league_summary":[{"ranks":{"1":2}}]})"));
  return user;
}

/// Calls `visit` with `whole` once for every value in it and everything that could wrongly stand there.
void Mistype(Json& whole, Json& part, const std::function<void(const std::string&)>& visit) {
  // The lowest 32-bit int is among these, and 1e40 is beyond both int and float though it fits a
  // double. Each value costs six visits: {"a":[1]} holds three values, the object, the list and
  // the 1, and so makes 18.
  static const Json kWrong = J(R"([null, "?", -2147483648, 1e40, [null], {}])");
  // `part` lies inside `whole`, or is `whole` itself on the first call, so assigning to it changes
  // the text that dump gives.
  const Json original = part;
  for (const Json& wrong : kWrong) {
    part = wrong;
    visit(whole.dump());
  }
  // Must come before the descent, as the loop below walks the original children. It also hands the
  // caller its value back unchanged, which CheckConfig relies on.
  part = original;
  if (!part.is_structured()) return;
  // The inner calls assign to elements but add or remove none in this container, so the loop's
  // references stay valid.
  for (Json& inner : part) Mistype(whole, inner, visit);
}

// GoogleTest builds a new object, and with it a new ModelWorld, for each TEST_F. Within one test
// all checks share that world.
class BrokenAnswers : public testing::Test, public test::ModelWorld {
 protected:
  // Thousands of faults are reported on purpose.
  BrokenAnswers() { engine::SetConsoleLogLevel(engine::LogLevel::Error); }
  // The level outlives the fixture, so it has to be set again for the tests that follow. It
  // becomes Warning whatever stood there before.
  ~BrokenAnswers() override { engine::SetConsoleLogLevel(engine::LogLevel::Warning); }

  /// A cut-off answer must fail; a mistyped one may pass, and must then be safe to `use`.
  template <class Request, class Record, class Error>
  void Check(const core::Endpoint<Request, Record, Error>& endpoint, Json good,
             const std::type_identity_t<std::function<void(const Record&)>>& use = {}) {
    // `good` comes by value because Mistype edits it in place. type_identity_t keeps `use` out of
    // template deduction, so Record follows from the endpoint alone and a generic lambda can be
    // passed. `good` must be an object or a list: a bare number such as 12, cut to 1, would still
    // be valid JSON.
    SCOPED_TRACE(endpoint.path);
    const auto accepts = [&](const std::string& body) {
      // The status is the endpoint's own success code, so the body alone decides the outcome.
      const core::HttpResponse<Record, Error> answer(endpoint.success, body, endpoint.success);
      // `use` is empty for many endpoints, which then test the reading alone; calling an empty
      // std::function directly would throw. Expectations inside `use` run for accepted answers
      // only, so they state what acceptance must guarantee.
      if (answer.Succeeded()) engine::Call(use, answer.SerializedBody);
      return answer.Succeeded();
    };
    const std::string text = good.dump();
    EXPECT_TRUE(accepts(text));
    EXPECT_FALSE(accepts("<html>Bad gateway</html>"));
    // Makes at most 40 cuts, evenly spread: 400 bytes give a step of 11 and the lengths 0, 11 and
    // so on up to 396. Below 40 bytes the step is 1 and every prefix is tried. The full length is
    // left out, since it has to succeed.
    for (std::size_t length = 0; length < text.size(); length += 1 + text.size() / 40) {
      EXPECT_FALSE(accepts(text.substr(0, length))) << length;
    }
    Mistype(good, good, accepts);
  }

  /// A 400 never succeeds, and its record is filled by a readable body only; a cut-off one leaves it empty.
  template <class Request, class Record, class Error>
  void CheckRefusal(const core::Endpoint<Request, Record, Error>& endpoint, Json good) {
    SCOPED_TRACE(std::string("400 of ") + std::string(endpoint.path));
    const auto objections = [&](const std::string& body) {
      const core::HttpResponse<Record, Error> answer(core::kBadRequest, body, endpoint.success);
      EXPECT_FALSE(answer.Succeeded());
      return engine::json::Write(answer.SerializedError);
    };
    // The text of an Error that nothing has filled, used to tell whether a body got through.
    // `good` therefore needs at least one message that Error writes out, or the first expectation
    // fails.
    const std::string none = engine::json::Write(Error{});
    const std::string text = good.dump();
    EXPECT_NE(objections(text), none);
    for (std::size_t length = 0; length < text.size(); length += 1 + text.size() / 40) {
      EXPECT_EQ(objections(text.substr(0, length)), none) << length;
    }
    // A mistyped body may fill the record or not; what counts here is that the answer stays failed
    // and the record can still be written.
    Mistype(good, good, objections);
  }

  /// Feeds mistyped and null-ridden values of one remote configuration key to `use`, which reads it.
  void CheckConfig(const std::string& key, Json good, const std::function<void()>& use) {
    SCOPED_TRACE(key);
    // SetConfig comes first in each round, since `use` takes no argument and reads the key back
    // from the remote configuration.
    Mistype(good, good, [&](const std::string& text) {
      SetConfig(key, text);
      use();
    });
    // Mistype has restored `good` by now. Storing it last also leaves a readable table under this
    // key for the checks of other keys that follow in the same test.
    SetConfig(key, good.dump());
    use();
  }

  /// Applies the entries; a Coin total that cannot be read leaves the coins as they were.
  static void Apply(const ItemList& items) {
    // Read anew each time, since the coins carry over from one damaged answer to the next and no
    // fixed number could be expected.
    const int before = profile().coin;
    handler().ApplyItem(items);
    // Takes the first Coin row. If a wrong value has replaced its type, there is no row to compare
    // with and the coins go unchecked.
    const auto coin = std::ranges::find(items, CurrencyType::Coin, &ItemResponse::type);
    if (coin == items.end()) return;
    EXPECT_EQ(profile().coin, coin->HasTotal() ? coin->current_value : before);
  }

  template <class T>
  static T Config(const std::string& key) {
    return client().RemoteConfig.GetKey<T>(key);
  }
};

TEST_F(BrokenAnswers, NoRecordCrashesItsReader) {
  const Json user = FullProfile();
  const Json items = J(kItems);
  const Json quests = user["quests"];
  const Json card = user["players"][0];
  const Json basket = J(R"({"ball":1,"basket":2,"ads":true})");
  const auto& catalogue = Meta().GameItemDataControl;

  Check(api::kGetProfile, user, [&](const auto& answer) {
    ProfileClass other;
    // A profile of its own, so damaged answers do not replace the one in the world. Set has to
    // precede AddDefaultsToInventory, which is given the team just read. The bounds below must
    // hold even when -2147483648 or 1e40 stands in a number they are worked out from.
    other.Set(answer, catalogue);
    other.gameItem.AddDefaultsToInventory(other.team);
    EXPECT_GE(other.team.GetMmrPoint(), 0);
    EXPECT_LE(other.userMetaData.WinRateInt(), 100);
  });
  Check(api::kFindMatch,
        {{"username", "rival"}, {"team", user["team"]}, {"players", {card}}, {"league", user["league"]}},
        [&](const auto& answer) { MatchProfileClass().Set(answer, catalogue); });
  // A brace list whose entries are all pairs starting with a string becomes a JSON object, so this
  // builds one object with six fields.
  Check(api::kEndMatch, {{"profile", user["profile"]},
                         {"meta_data", user["meta_data"]},
                         {"leaderboars", J(kRows)},
                         {"quests", quests},
                         {"league", J(kLeague)},
                         {"cup", 5}});
  Check(api::kUserLevelUp, user["profile"]);
  // Here the list is the whole answer, while the prize endpoints below wrap the same rows in a
  // field.
  Check(api::kRedeemGiftCode, items, Apply);
  Check(api::kTakeRemotePrize, {{"earn", items}}, [](const auto& answer) { Apply(answer.earn); });
  Check(api::kTakeCareerPrize, {{"career_prize", items}});
  Check(api::kTakeMissionPrize, {{"mission_prize", items}});
  Check(api::kTakeChallengePrize, {{"earn", items}, {"temporary_data", J(kEvents)}}, [](const auto& answer) {
    profile().temporaryData.Set(answer.temporary_data);
    // Mistype puts in no text but "?", so no damaged answer may make the prize "other" look taken.
    EXPECT_FALSE(profile().temporaryData.IsPrizeTaken("c", "other"));
  });
  // Update takes a list, so the single quest is wrapped in braces.
  Check(api::kTakeQuestPrize, {{"quest", J(kQuest)}, {"earn", items}},
        [](const auto& answer) { profile().quest.Update({answer.quest}); });
  Check(api::kOpenBasket, {{"basket", basket}, {"pack", items}, {"quests", quests}});
  Check(api::kDecreaseDayBasket, basket);
  Check(api::kChangeArrange, user["team"]["arrange"]);
  Check(api::kChangeTeamName, {{"name", "Owls"}});
  Check(api::kPlayerLevelUp, {{"profile", user["profile"]}, {"player", card}, {"quests", quests}});
  Check(api::kBuyPlayer, card, [](const auto& answer) { PlayerClass().Clone(answer); });
  Check(api::kCreatePurchase, {{"cost", items}, {"purchases", user["purchases"][0]}, {"earn", items}});
  Check(api::kChangeOffer, J(kOffers), [](const auto& offers) { OfferProfile{offers}.GetOfferPlayer(); });
  // The cost is a single row, the Cup, where kCreatePurchase gets a list.
  Check(api::kAddGameItems, {{"cost", items[3]}, {"earn", items}});
  Check(api::kSelectGameItems, user["inventory"]);
  // Works on the world's own profile, so later answers meet the leagues that earlier ones left.
  Check(api::kGetLeague, J(kLeague), [](const auto& league) { profile().league.Replace(league); });
  Check(api::kJoinLeague, user["league"]);
  Check(api::kGetLeaderBoard, J(kRows));
  Check(api::kGetPastLeaders, J(kRows));
  Check(api::kCheckLeaderBoardPrize, J(kPrizes));
}

TEST_F(BrokenAnswers, NoAccountOrTimeRecordCrashesItsReader) {
  // Demands that an answer with a null or otherwise unusable token be refused, because an accepted
  // one reaches this check and fails it.
  const auto tokens = [](const auto& answer) {
    EXPECT_TRUE(core::IsUsableToken(answer.access));
    EXPECT_TRUE(core::IsUsableToken(answer.refresh));
  };
  Check(core::api::kLogin, {{"access", "A"}, {"refresh", "R"}}, tokens);
  Check(core::api::kCreateGuest,
        {{"id", "7"}, {"username", "g"}, {"password", "p"}, {"access", "A"}, {"refresh", "R"}}, tokens);
  Check(core::api::kRefreshToken, {{"access", "A"}},
        [](const auto& answer) { EXPECT_TRUE(core::IsUsableToken(answer.access)); });
  Check(core::api::kRegister, {{"username", "sara"}, {"password", "p"}});
  Check(core::api::kChangePassword, {{"password", "p"}});
  Check(core::api::kResetPassword, {{"username", "sara"}, {"password", "p"}});
  Check(core::api::kVerifyEmail, {{"user", "7"}, {"type", "email"}, {"link", "a@b.ir"}, {"error", ""}});
  Check(core::api::kForgetPassword, {{"user_id", "7"}, {"error", ""}});
  Check(core::api::kSubmitEmail, {{"error", "e"}});

  // Each of these bodies has at least one message with text, so it can be told from an unfilled
  // record, even with an empty list or a null beside it.
  CheckRefusal(core::api::kRegister, J(R"({"username":["taken"],"password":[],"confirm_password":["x"]})"));
  CheckRefusal(core::api::kChangePassword, J(R"({"old_password":["wrong"],"password":null,"error":"e"})"));
  CheckRefusal(core::api::kResetPassword, J(R"({"username":["?"],"confirm_password":["x"],"error":"e"})"));
  CheckRefusal(api::kSelectGameItems, J(R"({"error":"not owned"})"));

  // The fields agree on one moment: 19802 days of 86400 seconds plus the 43200 of now_second make
  // now_unix, which is noon UTC.
  CheckConfig("time_data",
              J(R"({"date":"2024-03-20","now_second":43200,"now_unix":1710936000,"week_day":3})"), [] {
                core::UnixTimeCtrl& clock = *core::UnixTimeCtrl::ins;
                clock.init(Config<core::TimeDataResponse>("time_data"));
                // Day 31 does not exist in every month, and the clock may have been set from a
                // wrong value. Both results are ignored; returning without a crash is what counts.
                core::UnixTimeCtrl::GetNextMonthSameDayUnix(clock.Now_unix, 31);
                core::UnixTimeCtrl::GetUnixAfterMonths(clock.Now_unix, 1);
              });
}

TEST_F(BrokenAnswers, NoRemoteTableCrashesItsReaderOrCostsTheBuiltInOnes) {
  // Runs after every damaged table and once after the good one. Many results are dropped, since
  // the calls are there to reach the readers.
  const auto reload = [] {
    Meta().LoadRemoteConfig();
    // Kit 01 and player P01 have to be found however broken the remote table is. Both ids also
    // occur in the samples below, so their own rows get damaged too.
    EXPECT_TRUE(Meta().GameItemDataControl.GetKit("01"));
    EXPECT_TRUE(CopyOf(Meta().PlayerDataControl.GetPlayer("P01")));
    for (const LeaguePtr& league : profile().league.leagueCollection) {
      Meta().LeagueConfig.GetLeague(*league);
      Meta().LeagueConfig.GetLeagueName(*league);
    }
    Meta().GetBoosterData("Point2x");
    // The sample gives Pro a single card count and no coin or xp, so level 2 asks for more than
    // the table holds.
    Config<GetPlayerLevelDataResponse>("playerLevelData").GetData(PlayerRarity::Pro, 2);
    // The sample profile is at level 3 while the good table has two entries, so this lookup goes
    // past the end of the list.
    EntryForLevel(Config<std::vector<int>>("userLevelXp"), profile().level);
    const auto rules = Config<BallBasketDataConfigResponse>("ballBasket");
    BasketClass().IsDayLimit(rules);
    rules.GetSku(1);
    for (const CareerDataResponse& step : Config<std::vector<CareerDataResponse>>("careerData")) {
      step.earn.Type();
      step.earn.FirstPack();
    }
    for (const auto& [name, entry] : Config<std::map<std::string, ShopItemResponse>>("shopData")) {
      const ShopItemClass item(GetSku(name), entry);
      // A cost whose currency cannot be read must make the item inactive, so no active one may be
      // left without a currency.
      if (item.active) EXPECT_NE(item.cost.currency, CurrencyType::None) << name;
    }
  };
  CheckConfig("leagueConfig",
              J(R"({"active":true,"daily":[{"level":1,"name":"Bronze","type":"d","capacity":20,
      "mission":[{"step":1,"point":30,"earn":{"coin":80}}],"prizes":[{"id":"B-1","rank":1,"earn":{"pack":["RarePack"]}}]}]})"),
              reload);
  CheckConfig("playerLevelData",
              J(R"({"Rki":{"card":[4,8],"coin":[50,120],"xp":[10,15]},"Pro":{"card":[3]}})"), reload);
  CheckConfig("playerPowerData", J(R"([{"Id":"P01","Power":{"Serve":48,"Spike":36,"LevelUp":[2]}}])"),
              reload);
  CheckConfig("userLevelXp", J("[10, 40]"), reload);
  CheckConfig("boosterData", J(R"([{"key":"Point2x","title":"t","description":"d","duration":259200}])"),
              reload);
  CheckConfig(
      "gameItemData",
      J(R"({"kit":[{"type":"Kit","itemId":"01","is_active":true,"cost":{"price":0,"currency":"Coin"}}],
                    "ball":[{"type":"Ball","itemId":"02","cost":{"price":500,"currency":"Coin"}}],"skin":[]})"),
      reload);
  CheckConfig("ballBasket", J(R"({"bonus":{"Pro":1,"Str":2},"capacity":30,"dayLimit":4,"firstDayLimit":6,
                                   "boosterLimit":20,"packCycle":["CommonPack","RarePack"]})"),
              reload);
  CheckConfig("careerData",
              J(R"([{"step":1,"trophy":25,"earn":{"coin":200}},{"step":2,"earn":{"pack":"CommonPack"}}])"),
              reload);
  // Coin1 has no active field, which counts as active, so the currency check in reload applies to
  // it as well as to Gem1.
  CheckConfig("shopData",
              J(R"({"Gem1":{"active":true,"earn":{"gem":80},"cost":{"price":19000,"currency":"Rial"}},
                                 "Coin1":{"tag":"x","earn":{"coin":600},"cost":{"price":30,"currency":"Gem","discount":5}}})"),
              reload);
}

TEST_F(BrokenAnswers, AFailedLoadOrLevelUpLosesNothing) {
  const std::string whole = FullProfile().dump();
  // All of these arrive with status 200, so only the body can give the failure away: no text,
  // valid JSON without the needed fields, half a profile, and fields of the wrong type.
  for (const std::string& body :
       {std::string(), std::string("null"), std::string("{}"), std::string("[]"),
        whole.substr(0, whole.size() / 2), std::string(R"({"id":"u1","cup":{},"level":"x"})")}) {
    SCOPED_TRACE(body);
    // Emptied each round, so that exactly two messages are expected: one for the load and one for
    // the level-up.
    shell.messages.clear();
    fakes.http.On("/api/profile/get/", 200, body);
    fakes.http.On("/api/profile/levelup/", 200, body);
    // Stays empty if the callback never runs, which the comparison with false tells apart from a
    // reported failure.
    std::optional<bool> loaded;
    handler().GetProfile([&](const auto& answer) { loaded = answer.Succeeded(); });
    handler().UserLevelUp();
    Settle();
    EXPECT_EQ(loaded, false);
    EXPECT_THAT(Messages(), testing::ElementsAre("ConnectionFailed", "ConnectionFailed"));
    EXPECT_THAT((std::array{profile().level, profile().xp, profile().coin}),
                testing::ElementsAre(3, 20, 500));
    EXPECT_TRUE(profile().team.HasLineup());
    EXPECT_EQ(client().CurrentUser.username, "tester");
  }
}

TEST_F(BrokenAnswers, OneStrangeEntryDoesNotCostTheProfile) {
  Json user = FullProfile();
  // From here each statement spoils one entry or field in a different place; the rest of the
  // profile has to load as usual.
  user["players"].push_back(J(R"({"id":"k","player_id":"P29","rarity":"Mythic"})"));
  user["players"][0]["card"] = "many";
  user["inventory"][0]["type"] = "Hat";
  user["boosters"][0] = J(R"({"booster_key":"Warp","expires_at":7})");
  user["feedbacks"][0]["category"] = "Weather";
  user["quests"] = nullptr;
  // Goes around HttpResponse, as this test is about what Read keeps and not about whether an
  // answer is accepted.
  LoadProfile(engine::json::Read<GetProfileResponse>(user.dump()));
  EXPECT_EQ(profile().team.playerCollection.size(), 7u);
  // The loss differs by list: the only inventory item has an unknown type and is dropped, while
  // the booster with an unknown key stays and keeps its expiry time.
  EXPECT_TRUE(profile().gameItem.InventoryCollection.empty());
  EXPECT_EQ(profile().booster.BoosterCollection.at(0).expires_at, 7);
  EXPECT_TRUE(profile().feedback.Get(Categories::Game));
}

}  // namespace
}  // namespace model
