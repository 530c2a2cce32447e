#include "model/meta_handler.h"
#include "squad/packs/pack_popup_ui.h"
#include "tests/shell/home/home_fixture.h"

namespace screens {
namespace {

using model::CurrencyType;
using model::ItemResponse;

struct PackOpening : test::HomeJourney {
  static ItemResponse Entry(int pack, CurrencyType type, int amount, int total) {
    ItemResponse item(type, amount, total);
    item.index = pack;
    item.name = "RarePack";
    return item;
  }
  static ItemResponse Card(int pack, const std::string& player, const std::string& pk) {
    ItemResponse card(CurrencyType::Card, 1, 1,
                      model::ItemExtradataResponse{.player_id = player, .pk = pk, .is_new = true});
    card.index = pack;
    card.name = "RarePack";
    return card;
  }
  PackPopupUI& popup() { return *menus().PackPopup; }
  /// Taps until the popup has closed, at most `taps` times.
  void TapThrough(int taps) {
    for (int i = 0; i < taps && popup().IsOpen(); ++i) {
      game.Tap("PackPopupUI/Tap");
      game.Run(0.1f);
    }
  }
};

TEST_F(PackOpening, ShowsAtMostThreePacksAppliesEachEntryOnceAndEndsOnce) {
  OpenHome();
  const int coins = profile().coin;
  model::ItemList items;
  for (int pack = 0; pack < 4; ++pack)
    items.push_back(Entry(pack, CurrencyType::Coin, 10, coins + 10 * (pack + 1)));
  items.push_back(Entry(model::ItemResponse::kLoose, CurrencyType::Gem, 5, 999));
  int ended = 0;
  popup().ShowMultiPackPopup(items, [&ended] { ++ended; });
  ASSERT_TRUE(popup().IsOpen());
  // Applying the same entries again, as a caller may, changes nothing more.
  model::ProfileHandler::Instance->ApplyItem(items[0], false);
  TapThrough(30);
  EXPECT_FALSE(popup().IsOpen());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(profile().coin, coins + 30);
  EXPECT_NE(profile().gem, 999);
}

TEST_F(PackOpening, AListWithoutPacksEndsAtOnce) {
  OpenHome();
  int ended = 0;
  popup().ShowMultiPackPopup({Entry(model::ItemResponse::kLoose, CurrencyType::Coin, 1, 1)},
                             [&ended] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(popup().IsOpen());
}

TEST_F(PackOpening, RewardsWithoutAViewArePassedOverWithoutStalling) {
  OpenHome();
  // Points have no view: a thousand of them neither recurse nor need a tap each.
  model::ItemList items(1000, Entry(0, CurrencyType::Point, 1, 1));
  items.push_back(Entry(0, CurrencyType::Coin, 5, profile().coin + 5));
  popup().ShowMultiPackPopup(items, [] {});
  game.Tap("PackPopupUI/Tap");
  game.Run(0.1f);
  // The tap cut the tearing short and showed the coins, the only reward with a view.
  game.Tap("PackPopupUI/Tap");
  EXPECT_TRUE(game.Shows("PackOpenUI/RewardItemRoot/CoinRewardAnimated"));
  game.Tap("PackPopupUI/Tap");
  EXPECT_TRUE(game.Shows("PackResultUI/RewardRoot/CoinReward"));
  EXPECT_FALSE(game.Shows("PackResultUI/RewardRoot/PointReward"));
}

TEST_F(PackOpening, ANewCardIsACopyOfTheCatalogueAndJoinsTheSquadOnce) {
  OpenHome();
  const model::ConstPlayerPtr catalogue = model::Meta().PlayerDataControl.GetPlayer("P15");
  ASSERT_TRUE(catalogue);
  const std::string catalogue_pk = catalogue->pk;
  const std::size_t squad = profile().team.playerCollection.size();
  ItemResponse card = Card(0, "P15", "fresh-pk");
  // The reveal finds no such card in the squad, as when the entry was applied elsewhere without it.
  popup().ShowPopup(model::ShopSku::RarePack, {card}, [] {});
  game.Tap("PackPopupUI/Tap");
  game.Tap("PackPopupUI/Tap");
  game.Await("PackOpenUI/RewardItemRoot/CardRewardAnimated");
  EXPECT_EQ(catalogue->pk, catalogue_pk);
  ASSERT_TRUE(profile().team.GetPlayer("fresh-pk"));
  EXPECT_NE(profile().team.GetPlayer("fresh-pk").get(), catalogue.get());
  game.Tap("PackPopupUI/Tap");
  TapThrough(3);
  EXPECT_EQ(profile().team.playerCollection.size(), squad + 1);
}

}  // namespace
}  // namespace screens
