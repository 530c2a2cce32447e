/*
 * Runs a signed-in user's profile through loading, rewards, level-ups, price checks and limits,
 * then tests account statistics and quests without a world. FakeMenus stands in for four menu
 * interfaces and writes what it is asked to show into seen, so a test can compare the order of
 * effects. Rewards go through handler().ApplyItem, which changes profile() and calls those menus.
 * Server calls are prepared with Answer or the fake HTTP service and delivered by Settle, and
 * SentTo lists the requests made.
 */
#include <gmock/gmock.h>

#include "core/services/unix_time_ctrl.h"
#include "model/menu_links.h"
#include "tests/support/model_world.h"

namespace model {
namespace {

using engine::json::Read;
using testing::ElementsAre;
using testing::IsEmpty;

struct FakeMenus : HeaderCounters, LevelUpPrompt, PackOpener, CoinShop {
  std::vector<std::string> seen;
  engine::Action confirm_level_up;

  void Count(CurrencyType type, int from, int to) override {
    seen.push_back(engine::EnumName(type) + " " + std::to_string(from) + ">" + std::to_string(to));
  }
  void Collect(CurrencyType type, int count, engine::Node* /*stand_in*/) override {
    seen.push_back("fly " + std::to_string(count) + " " + engine::EnumName(type));
  }
  // Holds the confirmation back, so a test decides when the user accepts.
  void ShowPopup(engine::Action on_confirm) override { confirm_level_up = std::move(on_confirm); }
  void OpenCoinSection() override { seen.emplace_back("coin shop"); }
  /// Applies each pack as it shows it, like the real popup.
  void ShowMultiPackPopup(const ItemList& items, engine::Action) override {
    seen.emplace_back("packs");
    for (const ItemList& pack : ItemResponseHandler(items).GetPacks())
      ProfileHandler::Instance->ApplyItem(pack, false);
  }
};

// Bases are destroyed in reverse order, so the world goes first, while the menus it was given
// still exist.
class Profile : public testing::Test, protected FakeMenus, public test::ModelWorld {
 protected:
  Profile() {
    Provide<HeaderCounters>(static_cast<FakeMenus&>(*this));
    Provide<LevelUpPrompt>(static_cast<FakeMenus&>(*this));
    Provide<PackOpener>(static_cast<FakeMenus&>(*this));
    Provide<CoinShop>(static_cast<FakeMenus&>(*this));
  }
};

TEST_F(Profile, ReloadKeepsCardsAliveAndDoublesNothing) {
  GetProfileResponse answer = test::SampleProfile();
  answer.leaderboard.resize(2);
  LoadProfile(answer);
  const PlayerPtr held = profile().team.GetPlayer("p02");
  const PlayerPtr sold = profile().team.GetPlayer("p19");

  answer.players[1].level = 4;
  // Rarity None marks a card the user no longer has, and the reload drops it from the team.
  answer.players.back().rarity = PlayerRarity::None;
  LoadProfile(answer);
  // A reload updates the existing object in place, so a pointer taken earlier sees the new level.
  // Replacing the object would leave its holders with old data.
  EXPECT_EQ(profile().team.GetPlayer("p02"), held);
  EXPECT_EQ(held->level, 4);
  EXPECT_EQ(profile().team.IndexOf(sold), -1);
  EXPECT_EQ(profile().team.playerCollection.size(), 9u);
  // Two entries, not four: the list is replaced on reload and not appended to.
  EXPECT_EQ(profile().leaderBoard.RankCollection.size(), 2u);
  EXPECT_EQ(profile().Point(), 9);
  EXPECT_EQ(client().CurrentUser.userId, "u1");
}

TEST_F(Profile, MmrIsSentOnlyWhenItDiffersAndOnlyForTheUsersOwnTeam) {
  ProfileClass other;
  ASSERT_TRUE(other.Clone(profile()));
  // A copy of the user's profile with the same difference sends nothing, because it is not the
  // signed-in user's own.
  other.CheckNeedUpdateMMR();
  EXPECT_THAT(SentTo(api::kChangeArrange), testing::IsEmpty());
  profile().CheckNeedUpdateMMR();
  // With the stored points made equal to the team's, the next check finds no difference and the
  // count of requests stays at one.
  profile().userMetaData.mmrPoint = profile().team.GetMmrPoint();
  profile().CheckNeedUpdateMMR();
  EXPECT_EQ(SentTo(api::kChangeArrange).size(), 1u);
}

TEST_F(Profile, PlainCurrenciesFlyToTheHeader) {
  handler().ApplyItem(ItemList{{CurrencyType::Coin, 20, 520}, {CurrencyType::Cup, 3, 53}});
  EXPECT_THAT(seen, ElementsAre("Coin 500>520", "fly 20 Coin", "Cup 50>53", "fly 3 Cup"));
  EXPECT_EQ(profile().coin, 520);
  // The header counts up to 53, but ApplyItem leaves the profile's own cup total at 50, while
  // coins are stored.
  EXPECT_EQ(profile().cup, 50);
}

TEST_F(Profile, PacksTakeEffectOnceThoughThePopupAppliesThemAgain) {
  // Indexes 0 and 1 are two packs and -1 is a loose reward. The coin entries carry no count, so
  // the counter moves from the profile's value to current_value and nothing flies.
  const char* reward = R"([
    {"index":0,"type":"Coin","current_value":600},
    {"index":0,"type":"GameItem","game_item_data":{"type":"Kit","item_id":"08"}},
    {"index":1,"type":"Booster","extra_data":{"booster":{"booster_key":"Point2x"}}},
    {"index":-1,"type":"Coin","current_value":700}])";
  handler().ApplyItem(Read<ItemList>(reward));
  EXPECT_THAT(seen, ElementsAre("Coin 500>600", "Coin 600>700", "packs"));
  // The popup applies pack 0 again after the loose coins, and its older total of 600 must not
  // replace 700.
  EXPECT_EQ(profile().coin, 700);
  EXPECT_EQ(profile().gameItem.InventoryCollection.size(), 1u);
  EXPECT_EQ(profile().booster.BoosterCollection.size(), 1u);

  // Parsing the text anew gives equal items that are a separate reward, so the guard against
  // repeats must not compare contents.
  handler().ApplyItem(Read<ItemList>(reward), false);
  EXPECT_EQ(profile().booster.BoosterCollection.size(), 2u) << "an equal reward is still another reward";
}

TEST_F(Profile, CardsJoinTheTeamAndANewStarForcesThreeWins) {
  // The user already has p02, so its card count becomes the total of 6 and no card is added. The
  // unknown template after it is dropped, which keeps the team at ten.
  handler().ApplyItem({CurrencyType::Card, 2, 6, {{.player_id = "P02", .pk = "p02"}}});
  handler().ApplyItem({CurrencyType::Card, 1, 1, {{.player_id = "nobody", .pk = "x"}}});
  EXPECT_EQ(profile().team.GetPlayer("p02")->card, 6);
  EXPECT_EQ(profile().team.playerCollection.size(), 10u);
  EXPECT_FALSE(platform::Prefs().HasKey(kForceLossKey));

  handler().ApplyItem({CurrencyType::Card, 1, 1, {{.player_id = "P51", .pk = "star"}}});
  EXPECT_EQ(profile().team.playerCollection.back()->pk, "star");
  // Only the new star writes this key; the two rewards before it left it absent.
  EXPECT_EQ(platform::Prefs().GetInt(kForceLossKey), 13);
}

TEST_F(Profile, EventPointsAreTotalsAndEntriesWithoutDetailsAreSkipped) {
  for (const auto& type :
       {CurrencyType::Card, CurrencyType::GameItem, CurrencyType::Booster, CurrencyType::CPoint}) {
    // These items come without details, so there is nothing to say which card, item, booster or
    // event they mean.
    handler().ApplyItem({type, 1, 1});
  }
  for (const int total : {30, 45})
    handler().ApplyItem({CurrencyType::CPoint, 15, total, {{.challenge_id = "c1"}}});
  EXPECT_EQ(profile().temporaryData.Data.challengePoint.size(), 1u);
  // The third value is the new total, so 45 replaces 30. Adding totals would give 75, and adding
  // counts would give 30.
  EXPECT_EQ(profile().temporaryData.GetChallengePoint("c1")->point, 45);
  EXPECT_THAT(profile().gameItem.InventoryCollection, IsEmpty());
  EXPECT_THAT(profile().booster.BoosterCollection, IsEmpty());
}

TEST_F(Profile, EachLevelGainedAsksOnce) {
  SetConfig("userLevelXp", "[5, 10, 20, 30, 99]");
  int ended = 0;
  handler().UserLevelCheck([&] { ++ended; });
  ASSERT_TRUE(confirm_level_up);
  EXPECT_EQ(ended, 0);

  // Level 4 needs 30, so 31 xp brings up the prompt again, while 1 xp at level 5 is short of 99
  // and ends the check.
  for (const ProfileResponse& next :
       {ProfileResponse{.level = 4, .xp = 31}, ProfileResponse{.level = 5, .xp = 1}}) {
    ASSERT_TRUE(confirm_level_up);
    // The answer has to be in place before the confirmation, which sends the request.
    Answer(api::kUserLevelUp, next);
    // The slot is emptied before the call, so a prompt found in it afterwards is a new one.
    std::exchange(confirm_level_up, {})();
    Settle();
  }
  EXPECT_FALSE(confirm_level_up);
  // The answers change only level and xp here: the 500 coins stay, and the end callback runs once
  // for the whole chain.
  EXPECT_THAT((std::array{profile().level, profile().xp, profile().coin, ended}), ElementsAre(5, 1, 500, 1));
}

TEST_F(Profile, NobodyLevelsUpWithoutALevelTable) {
  bool ended = false;
  handler().UserLevelCheck([&] { ended = true; });
  // With no thresholds to reach, the callback runs at once and no prompt appears.
  EXPECT_TRUE(ended);
  EXPECT_FALSE(confirm_level_up);
}

TEST_F(Profile, ShortCoinsLeadToTheShop) {
  // Having exactly the price is enough: 500 coins pay 500 but not 501.
  EXPECT_TRUE(handler().CheckCurrency(CurrencyType::Coin, 500));
  EXPECT_TRUE(handler().CheckCurrency(CurrencyType::Rial, 1000000));
  EXPECT_FALSE(handler().CheckCurrency(CurrencyType::Gem, 31));
  EXPECT_FALSE(handler().CheckCurrency(CurrencyType::Coin, 501));
  ASSERT_THAT(Messages(), ElementsAre("NotEnoughGem", "NotEnoughCoin"));
  // Declining the coin message must do nothing; only the accepted one opens the shop.
  shell.messages[1].callback(false);
  shell.messages[1].callback(true);
  EXPECT_THAT(seen, ElementsAre("coin shop"));
}

TEST_F(Profile, CareerAdvancesOnlyOnSuccess) {
  std::vector<bool> taken;
  for (const int status : {400, 200}) {
    fakes.http.On("/api/profile/career/", status, R"({"career_prize":[]})");
    // A failed request hands the callback an empty prize and leaves the step alone, so the user
    // can try again.
    profile().career.TakePrize([&](const auto& prize) { taken.push_back(prize.has_value()); });
    Settle();
  }
  EXPECT_THAT(taken, ElementsAre(false, true));
  EXPECT_EQ(profile().career.step, 1);
}

TEST_F(Profile, BoostersRunOnTheServerClockAndRaiseTheBasketLimit) {
  core::UnixTimeCtrl::ins->Now_unix = 1000;
  const BallBasketDataConfigResponse rules{.dayLimit = 1, .firstDayLimit = 3, .boosterLimit = 10};
  const auto at_limit = [&](int total, int today) {
    profile().basket.Set({.basket = total, .dayBasket = today});
    return profile().basket.IsDayLimit(rules);
  };
  // The end time is exclusive: at 1000 the basket booster ending at 1000 is over, while the one
  // ending at 1001 still runs.
  profile().booster.Set({{"a", BoosterKey::UnlimitBasket, 0, 1000}, {"b", BoosterKey::WinPrize2x, 0, 1001}});
  // Two baskets today are over the daily limit of 1, but a total of 2 is still under the first-day
  // limit of 3.
  EXPECT_FALSE(at_limit(2, 2));
  EXPECT_TRUE(at_limit(3, 1));
  EXPECT_FALSE(profile().booster.IsBoosterActive(BoosterKey::Point2x));
  EXPECT_TRUE(profile().booster.IsBoosterActive(std::vector{BoosterKey::Point2x}));

  // One second earlier the basket booster still runs, so the daily limit is 10: nine baskets pass
  // and the tenth reaches it.
  core::UnixTimeCtrl::ins->Now_unix = 999;
  EXPECT_FALSE(at_limit(30, 9));
  EXPECT_TRUE(at_limit(30, 10));
}

TEST_F(Profile, AccountDateIsLocalUnlessItNamesAZone) {
  // The result is the moment of creation in Unix seconds, with fractions dropped. The third text
  // names no zone and matches the others only if local time is 03:30 ahead of UTC.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"2025-01-15T06:30:00.123Z", 1736922600},
      {"2025-01-15T10:00:00+03:30", 1736922600},
      {"2025-01-15 10:00:00", 1736922600},
      {"soon", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    profile().userMetaData.createDate = text;
    EXPECT_EQ(profile().userMetaData.AccountLifeTime(), expected) << text;
  }
}

// Four games, counted as four wins, are taken off first: 7 played and 5 won is 1 of 3, or 33. With
// nothing left after that the rate is 50.
TEST(AccountStatistics, WinRateLeavesTheTutorialOut) {
  // 53 of 100 is 52 in single precision.
  for (const auto [played, won, rate] :
       {std::array{4, 4, 50}, {5, 4, 0}, {5, 5, 100}, {7, 5, 33}, {104, 57, 52}}) {
    EXPECT_EQ((UserMetaData{.gamePlayedCount = played, .gameWinCount = won}.WinRateInt()), rate) << played;
  }
}

TEST(AccountStatistics, FindsPastLeagues) {
  UserMetaData account;
  account.Set(Read<MetaDataResponse>(R"({
    "league_records":[{"id":3,"typ":"d","take":false},{"id":7,"typ":"d","take":false,"prize":{"pack":"RarePack"}},
                      {"id":9,"typ":"d"}],
    "league_summary":[{"type":"d","level":1,"ranks":{"1":4}},{"type":"d","level":2,"ranks":{"2":5}}]})"));
  // Record 9 comes last but has neither take nor prize, so both lookups pass it by. Record 3 is
  // untaken but offers no prize.
  EXPECT_EQ(account.GetLastLeagueRecords("d")->id, 7);
  EXPECT_EQ(account.GetNotTakePrize()->id, 7);
  EXPECT_EQ(account.GetLeagueTrophy("d", 1), 4);
  EXPECT_EQ(account.GetLeagueTrophy("d", 2), 0);
}

TEST(Quests, UpdateReplacesOnlyWhatItCarries) {
  using Quests = std::vector<UserQuestClass>;
  QuestProfile quests;
  // Names are matched without regard to case, so "win" counts as Win, and a name that is no
  // QuestType is dropped.
  quests.Set(Read<Quests>(R"([{"quest_id":"q","progress":{"win":2,"Play":5,"Juggle":1},"take":["s1"]}])"));
  // Progress is merged by type, so Play survives, and an empty take list does not clear prizes
  // already taken. A quest not seen before is added, even with null progress.
  quests.Update(
      Read<Quests>(R"([{"quest_id":"q","progress":{"Win":3},"take":[]},{"quest_id":"r","progress":null}])"));
  EXPECT_EQ(quests.Get("q")->progress, (std::map<QuestType, int>{{QuestType::Win, 3}, {QuestType::Play, 5}}));
  EXPECT_TRUE(quests.Get("q")->IsPrizeTaken("s1"));
  EXPECT_EQ(quests.Get("r")->GetProgress(QuestType::Win), 0);
}

}  // namespace
}  // namespace model
