#include "model/meta_handler.h"
#include "squad/packs/pack_popup_ui.h"
#include "tests/shell/home/home_fixture.h"
#include "tests/squad/holdings.h"

namespace screens {
namespace {

using model::CurrencyType;
using model::ItemResponse;

/// Counts the icons sent flying to the header.
struct Flights : model::HeaderCounters {
  int flown = 0;
  void Collect(CurrencyType, int, engine::Node*) override { ++flown; }
};

struct PackOpening : test::HomeJourney {
  /// Each pack of this name holds `contents` (a band's "earn"), whatever the level.
  void PackHolds(const std::string& pack, const std::string& contents) {
    game.backend().OverrideConfig(pack, R"([{"from": 1, "to": 999, "earn": )" + contents + "}]");
  }
  /// What the server grants as the prize `bundle`, as a screen receives it: credited on the server, not yet
  /// applied to the game's profile.
  model::ItemList Granted(const std::string& bundle) {
    game.backend().OverrideConfig("socialMediaPrize", R"({"instagram": )" + bundle + "}");
    std::optional<model::ItemList> granted;
    model::ProfileHandler::Instance->TakeSocialMediaPrize(
        "instagram", [&granted](const core::HttpResponse<model::ItemList>& answer) {
          EXPECT_EQ(answer.StatusCode, core::kOk);
          granted = answer.SerializedBody;
        });
    game.RunUntil([&] { return granted.has_value(); }, "the prize");
    return *granted;
  }
  static ItemResponse Entry(int pack, CurrencyType type, int amount, int total) {
    ItemResponse item(type, amount, total);
    item.index = pack;
    item.name = "RarePack";
    return item;
  }
  PackPopupUI& popup() { return *menus().PackPopup; }
  Flights flights;
  /// Taps until the popup has closed, at most `taps` times.
  void TapThrough(int taps) {
    for (int i = 0; i < taps && popup().IsOpen(); ++i) {
      game.Tap("PackPopupUI/Tap");
      game.Run(0.1f);
    }
  }
  /// What is no pack is the caller's to apply; then the game holds what a fresh load gives.
  void ExpectSavedOnServerOnceTheRestIsApplied(const model::ItemList& granted) {
    model::ProfileHandler::Instance->ApplyItem(granted, false);
    test::ExpectSavedOnServer(game);
  }
};

TEST_F(PackOpening, ShowsAtMostThreePacksAppliesEachEntryOnceAndEndsOnce) {
  PackHolds("CommonPack", R"({"coin": [10]})");
  OpenHome();
  const int coins = profile().coin;
  const int gems = profile().gem;
  const model::ItemList items =
      Granted(R"({"pack": ["CommonPack", "CommonPack", "CommonPack", "CommonPack"], "gem": 5})");
  ASSERT_EQ(model::ItemResponseHandler(items).GetPacks().size(), 4);
  game.world().Provide<model::HeaderCounters>(flights);
  int ended = 0;
  popup().ShowMultiPackPopup(items, [&ended] { ++ended; });
  ASSERT_TRUE(popup().IsOpen());
  // Applying the first pack again, as a caller may, changes nothing more.
  model::ProfileHandler::Instance->ApplyItem(model::ItemResponseHandler(items).GetPacks().front(), false);
  TapThrough(30);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(profile().coin, coins + 30);
  EXPECT_EQ(profile().gem, gems) << "the entries of no pack are left to the caller";
  // Packs are applied without the collect effect, and closing sends nothing flying either.
  EXPECT_EQ(flights.flown, 0);
  // The fourth pack was credited but neither shown nor applied: the next load brings it.
  ExpectSavedOnServerOnceTheRestIsApplied(items);
}

TEST_F(PackOpening, AListWithoutPacksEndsAtOnce) {
  OpenHome();
  const int coins = profile().coin;
  const model::ItemList items = Granted(R"({"coin": 7})");
  ASSERT_TRUE(model::ItemResponseHandler(items).GetPacks().empty());
  int ended = 0;
  popup().ShowMultiPackPopup(items, [&ended] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(profile().coin, coins);
  ExpectSavedOnServerOnceTheRestIsApplied(items);
}

TEST_F(PackOpening, RewardsWithoutAViewArePassedOverWithoutStalling) {
  PackHolds("RarePack", R"({"coin": [5]})");
  OpenHome();
  const model::ItemList granted = Granted(R"({"pack": ["RarePack"]})");
  ASSERT_EQ(granted.size(), 1);
  // Points have no view: a thousand of them ahead of the coins neither recurse nor need a tap each.
  model::ItemList items(1000, Entry(0, CurrencyType::Point, 1, 1));
  items.insert(items.end(), granted.begin(), granted.end());
  popup().ShowMultiPackPopup(items, [] {});
  game.Tap("PackPopupUI/Tap");
  game.Run(0.1f);
  // The tap cut the tearing short and showed the coins, the only reward with a view.
  game.Tap("PackPopupUI/Tap");
  EXPECT_TRUE(game.Shows("PackOpenUI/RewardItemRoot/CoinRewardAnimated"));
  game.Tap("PackPopupUI/Tap");
  EXPECT_TRUE(game.Shows("PackResultUI/RewardRoot/CoinReward"));
  EXPECT_FALSE(game.Shows("PackResultUI/RewardRoot/PointReward"));
  TapThrough(3);
  test::ExpectSavedOnServer(game);
}

TEST_F(PackOpening, ANewCardIsACopyOfTheCatalogueAndJoinsTheSquadOnce) {
  PackHolds("RarePack", R"({"Pro": [1], "newPlayerChance": {"Pro": 1}})");
  OpenHome();
  const model::ItemList items = Granted(R"({"pack": ["RarePack"]})");
  ASSERT_EQ(items.size(), 1);
  const ItemResponse& card = items.front();
  ASSERT_EQ(card.type, CurrencyType::Card);
  ASSERT_TRUE(card.extra_data && card.extra_data->is_new);
  const model::ConstPlayerPtr catalogue =
      model::Meta().PlayerDataControl.GetPlayer(card.extra_data->player_id);
  ASSERT_TRUE(catalogue);
  const std::string catalogue_pk = catalogue->pk;
  const std::size_t squad = profile().team.playerCollection.size();
  // The reveal finds no such card in the squad, as when the entry was applied elsewhere without it.
  popup().ShowPopup(model::ShopSku::RarePack, items, [] {});
  game.Tap("PackPopupUI/Tap");
  game.Tap("PackPopupUI/Tap");
  game.Await("PackOpenUI/RewardItemRoot/CardRewardAnimated");
  EXPECT_EQ(catalogue->pk, catalogue_pk);
  const std::string& pk = card.extra_data->pk;
  ASSERT_TRUE(profile().team.GetPlayer(pk));
  EXPECT_NE(profile().team.GetPlayer(pk).get(), catalogue.get());
  game.Tap("PackPopupUI/Tap");
  TapThrough(3);
  EXPECT_EQ(profile().team.playerCollection.size(), squad + 1);
  // Applied after the reveal had made the player, the entry adds no second one.
  ExpectSavedOnServerOnceTheRestIsApplied(items);
}

}  // namespace
}  // namespace screens
