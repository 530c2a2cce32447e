#include "core/upward.h"
#include "core/util/extention.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "model/menu_links.h"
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

// A prize's pack is titled by its name, as a bought one is; a pack without a name keeps the plain title.
TEST_F(PackOpening, TheRewardsAreTitledWithThePacksName) {
  PackHolds("RarePack", R"({"coin": [5]})");
  OpenHome();
  const model::ItemList granted = Granted(R"({"pack": ["RarePack"]})");
  const auto title = [&](const model::ItemList& items) {
    popup().ShowMultiPackPopup(items, [] {});
    popup().Skip();
    const std::string shown = popup().PackResultPage->Title->GetText();
    TapThrough(3);
    return shown;
  };
  const std::string name = core::Extention::GetLocalizedStringOrText("UiTable", "RarePack");
  ASSERT_NE(name, "RarePack");
  EXPECT_EQ(title(granted),
            core::Extention::GetLocalizedStringWithArguments("UiTable", "PackContentsTitle", {name}));
  model::ItemList unnamed = granted;
  for (ItemResponse& item : unnamed) item.name = "NoSuchPack";
  EXPECT_EQ(title(unnamed), core::Extention::GetLocalizedStringOrText("UiTable", "PackRewardsTitle"));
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

/// Where the moving parts of the opening stand, on the canvas.
std::vector<engine::Bounds> PartsOf(drive::Driver& game) {
  std::vector<engine::Bounds> parts;
  for (const char* name : {"PackOpenUI/PackUI", "PackOpenUI/OpenPackTextUI", "PackOpenUI/ContinueUI"})
    parts.push_back(game.Await(name).CanvasBounds());
  return parts;
}

int Showing(engine::Node& root) {
  int shown = 0;
  for (int i = 0; i < root.ChildCount(); ++i) shown += root.Child(i).ActiveSelf() ? 1 : 0;
  return shown;
}

TEST_F(PackOpening, EveryOpeningStartsAsTheFirstDid) {
  OpenHome();
  std::vector<engine::Bounds> first;
  for (int opening = 0; opening < 3; ++opening) {
    SCOPED_TRACE(opening);
    popup().ShowMultiPackPopup({Entry(0, CurrencyType::Coin, 5, profile().coin + 5),
                                Entry(0, CurrencyType::Gem, 2, profile().gem + 2)},
                               [] {});
    game.Run(0.5f);
    const std::vector<engine::Bounds> parts = PartsOf(game);
    if (opening == 0) first = parts;
    EXPECT_EQ(parts, first);
    // The two hints never lie on each other, and the opening hint stands clear of the pack.
    EXPECT_TRUE(parts[1].Intersection(parts[2]).Empty());
    game.Tap("PackPopupUI/Tap");
    game.Run(0.1f);
    // One revealed reward at a time.
    game.Await("PackOpenUI/RewardItemRoot/CoinRewardAnimated");
    EXPECT_EQ(Showing(game.Await("PackOpenUI/RewardItemRoot")), 1);
    TapThrough(5);
  }
}

// Before it is torn, the grey copy of the top lies under the top itself, not somewhere across the pack.
TEST_F(PackOpening, TheTornCopyOfTheTopWaitsUnderTheTop) {
  OpenHome();
  popup().ShowMultiPackPopup({Entry(0, CurrencyType::Coin, 5, profile().coin + 5)}, [] {});
  game.Run(0.5f);
  const engine::Bounds top = game.Await("PackOpenUI/Top").CanvasBounds();
  const engine::Bounds copy = game.Await("PackOpenUI/TornTop").CanvasBounds();
  EXPECT_NEAR(copy.min.x, top.min.x, 0.5f);
  EXPECT_NEAR(copy.min.y, top.min.y, 0.5f);
  EXPECT_NEAR(copy.max.y, top.max.y, 0.5f);
  TapThrough(5);
}

/// The canvas rectangles of what `root` draws below it: texts, pictures, panels and buttons.
std::vector<engine::Bounds> DrawnIn(const engine::Node& root) {
  std::vector<engine::Bounds> drawn;
  root.Visit([&](const engine::Node& part) {
    if (&part != &root && part.ActiveInHierarchy() && part.Get<ui::Graphic>())
      drawn.push_back(part.CanvasBounds());
  });
  return drawn;
}

/// The one card of a pack: a player the user has not had before.
ItemResponse NewPlayersCard() {
  ItemResponse card(CurrencyType::Card, 1, 1,
                    model::ItemExtradataResponse{.player_id = "P51", .pk = "new-P51", .is_new = true});
  card.name = "KingsPack";
  card.index = 0;
  return card;
}

bool Inside(const engine::Bounds& part, const engine::Bounds& frame) {
  return frame.Contains(part.min) && frame.Contains(part.max);
}

// Once a reward stands, the continue hint lies on neither it nor the open pack, at 16:9 and at 20:9.
TEST(PackRevealLayout, TheContinueHintStandsClearOfTheRewardAndThePack) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    drive::Driver game({.size = {.width = width, .height = 720}});
    game.LaunchAtHome();
    const ItemResponse card = NewPlayersCard();
    core::Use<model::PackOpener>().ShowMultiPackPopup({card}, [] {});
    game.Run(0.5f);
    game.Tap("PackPopupUI/Tap");
    game.Run(4);
    const engine::Bounds hint = game.Await("PackOpenUI/ContinueUI").CanvasBounds();
    const engine::Bounds screen = game.Await("PackPopupUI").CanvasBounds();
    EXPECT_TRUE(screen.Contains(hint.min) && screen.Contains(hint.max));
    EXPECT_TRUE(hint.Intersection(game.Await("PackOpenUI/PackImage").CanvasBounds()).Empty());
    // The light behind the reward may shine under the hint; nothing of the reward itself.
    game.Await("PackOpenUI/RewardItemRoot/CardRewardAnimated").Visit([&](const engine::Node& part) {
      const bool light = part.Name() == "Rays" || part.Name() == "Effect";
      if (!light && part.ActiveInHierarchy() && part.Get<ui::Graphic>())
        EXPECT_TRUE(hint.Intersection(part.CanvasBounds()).Empty()) << part.Name();
    });
    game.Quit();
  }
}

// The hint to go on stands in one place at every step of an opening: before the pack is opened, over each
// reward, and over the result's grid.
TEST(PackRevealLayout, EveryStepsHintStandsInOnePlace) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    drive::Driver game({.size = {.width = width, .height = 720}});
    game.LaunchAtHome();
    const ItemResponse card = NewPlayersCard();
    core::Use<model::PackOpener>().ShowMultiPackPopup({card, card}, [] {});
    game.Run(0.5f);
    const auto middle = [&](const char* hint) { return game.Await(hint).CanvasBounds().Center().y; };
    const float place = middle("PackOpenUI/OpenPackTextUI");
    game.Tap("PackPopupUI/Tap");
    game.Run(4);
    EXPECT_NEAR(middle("PackOpenUI/ContinueUI"), place, 1) << "over the reward";
    game.Tap("PackPopupUI/Skip");
    game.Run(1);
    EXPECT_NEAR(middle("PackResultUI/ContinueHint"), place, 1) << "over the result";
    game.Quit();
  }
}

// A pack of many new players ends in a grid whose cells hold all of their card, amount and button, on a 16:9
// and on a 20:9 screen: nothing of one reward reaches into another, the title or the continue hint, and all
// of it stays on the screen.
TEST(PackResultLayout, EveryRewardStaysInItsCell) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    drive::Driver game({.size = {.width = width, .height = 720}});
    game.LaunchAtHome();
    model::ItemList items;
    for (const char* player : {"P51", "P15", "P01", "P02", "P03", "P04"}) {
      ItemResponse card(CurrencyType::Card, 1, 1,
                        model::ItemExtradataResponse{
                            .player_id = player, .pk = std::string("new-") + player, .is_new = true});
      card.name = "KingsPack";
      items.push_back(card);
    }
    items.push_back(PackOpening::Entry(0, CurrencyType::Coin, 750, model::UserProfile().coin + 750));
    items.push_back(PackOpening::Entry(0, CurrencyType::Gem, 12, model::UserProfile().gem + 12));
    for (ItemResponse& item : items) item.index = 0;
    core::Use<model::PackOpener>().ShowMultiPackPopup(items, [] {});
    game.Tap("PackPopupUI/Skip");
    game.Run(1);
    const engine::Bounds screen = game.Await("PackPopupUI").CanvasBounds();
    const engine::Bounds title = game.Await("PackResultUI/Title").CanvasBounds();
    const engine::Bounds hint = game.Await("PackResultUI/ContinueHint").CanvasBounds();
    engine::Node& grid = game.Await("PackResultUI/RewardRoot");
    int cells = 0;
    for (int i = 0; i < grid.ChildCount(); ++i) {
      const engine::Node& cell = grid.Child(i);
      if (!cell.ActiveSelf()) continue;
      ++cells;
      const engine::Bounds room = cell.CanvasBounds();
      EXPECT_TRUE(Inside(room, screen));
      EXPECT_TRUE(room.Intersection(title).Empty() && room.Intersection(hint).Empty()) << cell.Name();
      for (const engine::Bounds& part : DrawnIn(cell)) {
        EXPECT_TRUE(Inside(part, room)) << cell.Name() << " " << part.min.y << " " << part.max.y << " in "
                                        << room.min.y << " " << room.max.y;
      }
    }
    EXPECT_EQ(cells, 8);
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
}

// A short pack's row stands in the middle under the title, and its amounts stand on one line.
TEST(PackResultLayout, AShortRowIsCentredAndItsAmountsStandLevel) {
  drive::Driver game({.size = {.width = 1600, .height = 720}});
  game.LaunchAtHome();
  ItemResponse card(CurrencyType::Card, 3, 3,
                    model::ItemExtradataResponse{.player_id = "P51", .pk = "new-P51", .is_new = false});
  card.name = "KingsPack";
  ItemResponse coin = PackOpening::Entry(0, CurrencyType::Coin, 98, model::UserProfile().coin + 98);
  coin.name = "KingsPack";
  model::ItemList items{card, card, coin};
  items[1].extra_data->player_id = "P15";
  items[1].extra_data->pk = "new-P15";
  for (ItemResponse& item : items) item.index = 0;
  core::Use<model::PackOpener>().ShowMultiPackPopup(items, [] {});
  game.Tap("PackPopupUI/Skip");
  game.Run(1);
  const engine::Bounds title = game.Await("PackResultUI/Title").CanvasBounds();
  engine::Node& grid = game.Await("PackResultUI/RewardRoot");
  std::optional<engine::Bounds> row;
  std::vector<float> amounts;
  const auto join = [](const engine::Bounds& a, const engine::Bounds& b) {
    return engine::Bounds{glm::min(a.min, b.min), glm::max(a.max, b.max)};
  };
  for (int i = 0; i < grid.ChildCount(); ++i) {
    engine::Node& cell = grid.Child(i);
    if (!cell.ActiveSelf()) continue;
    row = row ? join(*row, cell.CanvasBounds()) : cell.CanvasBounds();
    const engine::Node* amount = cell.FindDescendant("AddedAmount");
    ASSERT_NE(amount, nullptr);
    amounts.push_back(amount->CanvasBounds().max.y);
  }
  ASSERT_TRUE(row.has_value());
  ASSERT_EQ(amounts.size(), 3U);
  EXPECT_NEAR(row->Center().x, title.Center().x, 1);
  EXPECT_THAT(amounts, testing::Each(testing::FloatNear(amounts.front(), 0.5f)));
  game.Quit();
}

// A reward's amount is written in the form of the totals under it, thousands grouped, in the grid as on its
// reveal.
TEST(PackResultLayout, AmountsAreGroupedAsTheTotalsBeforeThem) {
  drive::Driver game;
  game.LaunchAtHome();
  ItemResponse coin = PackOpening::Entry(0, CurrencyType::Coin, 2021, 12021);
  coin.name = "KingsPack";
  core::Use<model::PackOpener>().ShowMultiPackPopup({coin}, [] {});
  game.Tap("PackPopupUI/Skip");
  game.Run(1);
  EXPECT_EQ(game.TextOf("PackResultUI/RewardRoot/CoinReward/AddedAmount"), "×2,021");
  EXPECT_EQ(game.TextOf("PackResultUI/RewardRoot/CoinReward/CurrentAmount"), "10,000");
  game.Quit();
}

// A club item in the grid says what it is under its picture, as the revealed one does.
TEST(PackResultLayout, AClubItemIsNamedInTheGrid) {
  drive::Driver game;
  game.LaunchAtHome();
  ItemResponse kit(CurrencyType::GameItem, 1, 1);
  kit.name = "KingsPack";
  kit.index = 0;
  kit.game_item_data = model::GameItemProfileResponse{.type = model::GameItemType::Kit, .item_id = "02"};
  core::Use<model::PackOpener>().ShowMultiPackPopup({kit}, [] {});
  game.Tap("PackPopupUI/Skip");
  game.Run(1);
  EXPECT_EQ(game.TextOf("PackResultUI/RewardRoot/GameItemReward/Type"),
            core::Extention::GetLocalizedStringWithArguments("UiTable", "Kit", {}));
  game.Quit();
}

}  // namespace
}  // namespace screens
