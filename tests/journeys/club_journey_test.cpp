/*
 * Drives the club menu end to end: taps on cards, tabs and message boxes are made by node path,
 * and the results are read from the widgets, the profile and the server's request log. Two teams
 * have to be kept apart. The menu's own team changes as soon as an item is tried on, while the
 * profile's team takes the choice only once the menu is left, so tests leave first and then wait
 * for the profile. Card paths carry an index, which is looked up from the item's id because the
 * tests know items and not positions. The journeys finish with a check against the server, and the
 * last fixture repeats the layout tests at two screen widths.
 */
#include <gmock/gmock.h>

#include <optional>
#include <utility>

#include "core/util/extention.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/team/team_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/popup_handler.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"
#include "shell/theme/theme.h"
#include "shell/widgets/switches.h"
#include "squad/club/club_parts.h"
#include "squad/club/game_item_ui.h"
#include "tests/squad/club/club_fixture.h"
#include "tests/squad/holdings.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace screens {
namespace {

using model::GameItemType;

struct Club : test::Journey {
  Club() = default;
  // Lets a derived fixture choose the driver's options, such as the screen size, before the game
  // is launched.
  explicit Club(const drive::Driver::Options& options) : Journey(options) {}

  // The links are provided after home stands and before the club is tapped, so the menu opens on
  // the fixture's shop. A test that must change the catalogue or the profile first repeats these
  // steps itself with its change in between.
  void OpenClub(const server::AccountState& state = server::AccountState::Veteran()) {
    game.LaunchAtHome(state);
    game.Await("HomeMenu");
    Provide();
    game.Tap("HomeMenu/Club");
    game.Await("ClubMenu");
  }
  // One object answers for both kinds of links, so whatever the club asks of the shop or the store
  // ends at the same place.
  void Provide() {
    game.world().Provide<ShopLinks>(shop);
    game.world().Provide<StoreLinks>(shop);
    shop.MakePacks();
  }
  // Looked up at each call rather than kept, because the game is launched more than once in some
  // tests. It needs a running UiHandler with a club menu.
  static ClubMenu& club() { return *UiHandler::Instance->ClubMenu; }
  // The profile's team, which still holds the old choice while something is only tried on in the
  // club.
  static model::TeamClass& team() { return model::UserProfile().team; }

  /// The path of the shown card of that item.
  static std::string CardOf(const char* list, GameItemType type, const std::string& id) {
    // The index in the path is the card's position in this whole list, hidden cards included. A
    // kit found third gives "ClubMenu/KitCard[2]".
    const std::vector<GameItemUI*>& cards = club().CardsOf(type);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      // A card may hold no item, so the pointer is tested before the id is read.
      if (cards[i]->GameItem && cards[i]->GameItem->itemId == id) {
        return "ClubMenu/" + std::string(list) + "[" + std::to_string(i) + "]";
      }
    }
    // A fatal assertion cannot be used in a function that returns a value. The failure is recorded
    // and the test goes on with an empty path.
    ADD_FAILURE() << "no card of " << id;
    return {};
  }
  // Asks the profile's inventory and not the card, so it turns true only when the purchase has
  // been credited.
  bool Owns(GameItemType type, const std::string& id) {
    return model::UserProfile().gameItem.GetGameItem(type, id).has_value();
  }
  // The first tap selects the card and the second presses its button. It returns right after the
  // answer, before the item is credited, so callers wait on Owns before they check anything that
  // depends on the purchase.
  void BuyOn(const std::string& card) {
    game.Tap(card);
    game.Tap(card + "/PurchaseButton");
    EXPECT_EQ(game.AwaitMessage(), "AreYouSure");
    game.Tap("MsgBox/Yes");
  }

  test::ClubShop shop;
};

TEST_F(Club, ADressedClubWearsItsKitInAMatchAndAfterARestart) {
  OpenClub();
  // Read before buying, so that the price is checked as a difference and the account's starting
  // sum does not matter.
  const int coins = model::UserProfile().coin;
  BuyOn(CardOf("KitCard", GameItemType::Kit, "03"));
  game.RunUntil([&] { return Owns(GameItemType::Kit, "03"); }, "the kit bought");
  EXPECT_EQ(model::UserProfile().coin, coins - 400);
  // The kit is already on the menu's team here, though the club has not been left and nothing has
  // been chosen in the profile.
  EXPECT_EQ(club().Team.homeKit->itemId, "03");

  game.Tap("ClubMenu/Logos");
  game.Tap(CardOf("LogoCard", GameItemType::Logo, "3"));
  EXPECT_EQ(club().ClubTeam->Logo->Sprite(), Catalogue().GetTeamLogo(3));
  game.Tap("ClubMenu/Balls");
  BuyOn(CardOf("BallCard", GameItemType::Ball, "02"));
  game.RunUntil([&] { return Owns(GameItemType::Ball, "02"); }, "the ball bought");

  game.Tap("ClubMenu/Close");
  game.Await("HomeMenu");
  // The profile may have no ball yet, hence the null test. The kit and logo are checked right
  // after without a wait of their own, which relies on all three choices arriving together.
  game.RunUntil([&] { return team().ball && team().ball->itemId == "02"; }, "the choice saved");
  EXPECT_EQ(team().homeKit->itemId, "03");
  EXPECT_EQ(team().logo, 3);

  // Home has to be awaited again after this call, and the same three values are then read a second
  // time.
  test::ExpectSavedOnServer(game);
  game.Await("HomeMenu");
  EXPECT_EQ(team().homeKit->itemId, "03");
  EXPECT_EQ(team().logo, 3);
  EXPECT_EQ(team().ball->itemId, "02");

  drive::StartMatchFromHome(game);
  const auto sides = game.world().root().GetAllInChildren<match::TeamHandler>();
  const auto user =
      std::ranges::find_if(sides, [](const match::TeamHandler* side) { return side->PlayerTeam; });
  // Fatal, because the iterator is dereferenced on the next lines.
  ASSERT_NE(user, sides.end());
  EXPECT_EQ((*user)->Team->homeKit->itemId, "03");
  EXPECT_EQ((*user)->KitsTextureModel[0], game.world().assets().FindTexture((*user)->Team->homeKit->assetId));
  // The comparison above would also hold if both textures were missing, so the texture's presence
  // is checked on its own.
  EXPECT_TRUE((*user)->KitsTextureModel[0]);
}

// The question names what is bought and what it costs; once the kit is owned its card shows no price.
TEST_F(Club, TheBuyQuestionNamesTheItemAndItsPriceAndAnOwnedKitShowsNone) {
  OpenClub();
  const std::string card = CardOf("KitCard", GameItemType::Kit, "03");
  // The same card is held through the purchase, so its price is read before and after without
  // looking it up again.
  auto& shown = *game.Find(card)->Get<GameItemUI>();
  EXPECT_THAT(shown.Price->GetText(), testing::HasSubstr("400"));
  game.Tap(card);
  game.Tap(card + "/PurchaseButton");
  EXPECT_EQ(game.AwaitMessage(), "AreYouSure");
  // Copied before the box is answered, since the text has to be compared after the box has done
  // its work.
  const std::string question = PopupHandler::Instance->MsgBox->Description->GetText();
  game.Tap("MsgBox/Yes");
  EXPECT_THAT(question, testing::HasSubstr(core::Extention::GetLocalizedStringOrText("GameItemTable",
                                                                                     shown.GameItem->title)));
  EXPECT_THAT(question, testing::HasSubstr("400"));
  EXPECT_THAT(question, testing::HasSubstr("sprite name=coin"));
  game.RunUntil([&] { return Owns(GameItemType::Kit, "03"); }, "the kit bought");
  EXPECT_EQ(shown.Price->GetText(), "");
  // Another kit still shows a price, which proves that buying "03" cleared one card and not the
  // whole list.
  EXPECT_EQ(
      game.Find(CardOf("KitCard", GameItemType::Kit, "04"))->Get<GameItemUI>()->Price->GetText().empty(),
      false);
}

// The save is answered after home has opened: home's captain then changes into the saved kit.
TEST_F(Club, HomesCaptainWearsTheKitSavedOnLeaving) {
  OpenClub();
  BuyOn(CardOf("KitCard", GameItemType::Kit, "03"));
  game.RunUntil([&] { return Owns(GameItemType::Kit, "03"); }, "the kit bought");
  game.Tap("ClubMenu/Close");
  game.Await("HomeMenu");
  game.RunUntil([&] { return team().homeKit->itemId == "03"; }, "the choice saved");
  // The captain changes after the save is answered, so a little time passes between the saved
  // choice and the check.
  game.Run(0.5f);
  const UIPlayer& captain = *UiHandler::Instance->HomeMenu->Avatar;
  ASSERT_TRUE(captain.HomeKitId);
  EXPECT_EQ(captain.HomeKitId->itemId, "03");
  EXPECT_EQ(captain.BaseColor, team().homeKit->colorId);
}

// Provide is left out on purpose here: the purchase runs over the links the game itself has set
// up, and so reaches the server.
TEST_F(Club, ABundleBoughtInTheClubIsOwnedAtOnceAndOnTheServer) {
  server::AccountState state = server::AccountState::Veteran();
  // The bundle costs 300 gems: 400 at the start leave the 100 checked below.
  state.gem = 400;
  game.LaunchAtHome(state);
  game.Tap("HomeMenu/Club");
  game.Tap("ClubMenu/Packs");
  const std::vector<GameItemUI*>& packs = club().CardsOf(GameItemType::Pack);
  const auto shown = std::ranges::find_if(
      packs, [](const GameItemUI* card) { return card->GameItem && card->GameItem->title == "BVBBundle"; });
  ASSERT_NE(shown, packs.end());
  // The bundle is found by its title, and its position in the list becomes the index in the path,
  // as in CardOf.
  const std::string bundle = "ClubMenu/PackCard[" + std::to_string(shown - packs.begin()) + "]";
  game.Tap(bundle);
  // Unlike a purchase through BuyOn, no question is answered after this tap.
  game.Tap(bundle + "/PurchaseButton");
  game.RunUntil([&] { return Owns(GameItemType::Kit, "BVB_H"); }, "the bundle credited");
  game.Run(1);
  EXPECT_EQ(model::UserProfile().gem, 100);
  // The club shows the bundle's kit as owned without being opened again.
  game.Tap("ClubMenu/Kits");
  const std::vector<GameItemUI*>& kits = club().CardsOf(GameItemType::Kit1);
  const auto kit = std::ranges::find_if(
      kits, [](const GameItemUI* card) { return card->GameItem && card->GameItem->itemId == "BVB_H"; });
  ASSERT_NE(kit, kits.end());
  EXPECT_TRUE((*kit)->IsInInventory);
  EXPECT_FALSE((*kit)->PurchaseButton->ActiveSelf());
  game.Tap("ClubMenu/Close");
  game.Await("HomeMenu");
  game.Run(1);
  test::ExpectSavedOnServer(game);
  // The team wears the whole bundle, on the server too.
  game.Await("HomeMenu");
  // Fatal, as the three pointers are read next. The logo is a plain number and needs no such test.
  ASSERT_TRUE(team().homeKit && team().awayKit && team().ball);
  EXPECT_EQ(team().homeKit->itemId, "BVB_H");
  EXPECT_EQ(team().awayKit->itemId, "BVB_A");
  EXPECT_EQ(team().logo, 26);
  EXPECT_EQ(team().ball->itemId, "11");
}

// A bundle sold for money goes through the store as itself: no offer is sent, and the offer view stays.
TEST_F(Club, AMoneyBundleBoughtInTheClubIsAPlainStorePurchase) {
  game.LaunchAtHome();
  // Stored before the club is opened and compared letter for letter at the end, so any write to
  // the offer's data during the purchase shows up.
  game.fakes.preferences.SetString("OfferMetaData", R"({"click":1,"view":2,"watch":0,"dur":5})");
  game.Tap("HomeMenu/Club");
  game.Tap("ClubMenu/Packs");
  const std::vector<GameItemUI*>& packs = club().CardsOf(GameItemType::Pack);
  const auto shown = std::ranges::find_if(
      packs, [](const GameItemUI* card) { return card->GameItem && card->GameItem->title == "IRIBundle"; });
  ASSERT_NE(shown, packs.end());
  const std::string bundle = "ClubMenu/PackCard[" + std::to_string(shown - packs.begin()) + "]";
  game.Tap(bundle);
  game.Tap(bundle + "/PurchaseButton");
  // The purchase waits on the store's prompt, and the bundle is credited only after it is
  // finished.
  game.Tap("StandInPrompt/Finish");
  game.RunUntil([&] { return Owns(GameItemType::Kit, "IRI_H"); }, "the bundle credited");
  game.Run(1);
  std::vector<std::string> sent;
  for (const server::SeenRequest& request : game.backend().Requests())
    if (request.path == "/api/purchase/purchase/") sent.push_back(request.body);
  // Exactly one purchase may be sent. The check is fatal because the first body is read next.
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_THAT(sent[0], testing::HasSubstr(R"("sku":"IRIBundle")"));
  // Looks for the bare word anywhere in the body, so a field of any name containing it would fail
  // the test.
  EXPECT_THAT(sent[0], testing::Not(testing::HasSubstr("offer")));
  EXPECT_EQ(game.fakes.preferences.values.at("OfferMetaData"), R"({"click":1,"view":2,"watch":0,"dur":5})");
  EXPECT_FALSE(game.fakes.preferences.values.contains("FailedPurchase"));
  game.Tap("ClubMenu/Close");
  game.Await("HomeMenu");
  game.Run(1);
  test::ExpectSavedOnServer(game);
}

TEST_F(Club, TooFewCoinsForAnItemAskToGoToTheShop) {
  server::AccountState state = server::AccountState::Veteran();
  // Far below the kit's price of 400, so the purchase is refused before any question about buying.
  state.coin = 10;
  OpenClub(state);
  const std::string card = CardOf("KitCard", GameItemType::Kit, "03");
  game.Tap(card);
  game.Tap(card + "/PurchaseButton");
  EXPECT_EQ(game.AwaitMessage(), "NotEnoughCoin");
  game.Tap("MsgBox/Yes");
  game.Await("ShopMenu");
  EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Shop);
  EXPECT_FALSE(Owns(GameItemType::Kit, "03"));
  EXPECT_EQ(model::UserProfile().coin, 10);
  test::ExpectSavedOnServer(game);
  // The kit was tried on when its card was tapped, but without a purchase the team keeps the one
  // it had.
  EXPECT_EQ(team().homeKit->itemId, "01");
}

TEST_F(Club, LeavingWithAnUnpaidKitAsksAndSavesOnlyWhatIsOwned) {
  OpenClub();
  const int coins = model::UserProfile().coin;
  game.Tap(CardOf("KitCard", GameItemType::Kit, "05"));
  game.Tap("ClubMenu/Logos");
  game.Tap(CardOf("LogoCard", GameItemType::Logo, "2"));
  game.Tap("ClubMenu/Close");
  EXPECT_EQ(game.AwaitMessage(), "ThereAreUnpaidItems");
  game.Tap("MsgBox/Yes");
  game.Await("HomeMenu");
  // The logo is the owned half of the two choices. Once it has arrived the save is done, and the
  // unpaid kit can be checked as absent.
  game.RunUntil([&] { return team().logo == 2; }, "the logo saved");
  EXPECT_EQ(team().homeKit->itemId, "01");
  EXPECT_EQ(model::UserProfile().coin, coins);
  test::ExpectSavedOnServer(game);
  EXPECT_EQ(team().logo, 2);
  EXPECT_EQ(team().homeKit->itemId, "01");
}

// Leaving through the header's counters to the shop keeps the owned choices as the close button does, without
// its question; an unpaid kit tried on is dropped, and nothing is charged.
TEST_F(Club, LeavingByAnotherMenuKeepsTheLogo) {
  OpenClub();
  const int coins = model::UserProfile().coin;
  // If the account owned this kit, keeping it would be right and the rest of the test would prove
  // nothing.
  ASSERT_FALSE(Owns(GameItemType::Kit, "05"));
  game.Tap(CardOf("KitCard", GameItemType::Kit, "05"));
  // Shows that the kit really was tried on, so that its absence later means it was dropped.
  EXPECT_EQ(club().Team.homeKit->itemId, "05");
  game.Tap("ClubMenu/Logos");
  game.Tap(CardOf("LogoCard", GameItemType::Logo, "4"));
  game.Tap("HeaderUI/Coin");
  game.Await("ShopMenu");
  EXPECT_FALSE(game.Shows("MsgBox"));
  game.RunUntil([&] { return team().logo == 4; }, "the logo saved");
  EXPECT_EQ(team().homeKit->itemId, "01");
  EXPECT_FALSE(Owns(GameItemType::Kit, "05"));
  EXPECT_EQ(model::UserProfile().coin, coins);
  test::ExpectSavedOnServer(game);
  game.Await("HomeMenu");
  EXPECT_EQ(team().logo, 4);
  EXPECT_EQ(team().homeKit->itemId, "01");
  // The club opened again wears what was kept, not what was tried on.
  Provide();
  game.Tap("HomeMenu/Club");
  game.Await("ClubMenu");
  EXPECT_EQ(club().Team.homeKit->itemId, "01");
  EXPECT_EQ(club().Team.logo, 4);
}

TEST_F(Club, TheAwayKitCannotBeTheHomeKit) {
  OpenClub();
  // Kit "02" is the team's away kit, so choosing it as the home kit is refused with a message and
  // the menu's team stays on "01".
  game.Tap(CardOf("KitCard", GameItemType::Kit, "02"));
  EXPECT_EQ(game.AwaitMessage(), "ThisKitChosenForAwayKit");
  EXPECT_EQ(club().Team.homeKit->itemId, "01");
  test::ExpectSavedOnServer(game);
}

TEST_F(Club, OpensOnTheTabItIsToldHeldToTheFour) {
  // A number past the end is held to the last tab and one below zero to the first: 7 opens the
  // packs, -1 the kits, and 1, which is in range, the logos.
  for (const auto& [tab, shown] : std::vector<std::pair<int, GameItemType>>{
           {7, GameItemType::Pack}, {-1, GameItemType::Kit1}, {1, GameItemType::Logo}}) {
    // Patched before OpenClub launches the game, so the launch already meets the new value.
    game.PatchConfig("UIData", R"({"clubDefaultTab": )" + std::to_string(tab) + "}");
    OpenClub();
    EXPECT_EQ(club().Type, shown) << tab;
    test::ExpectSavedOnServer(game);
    // Each pass needs a launch of its own, or the next tab number would meet a game already
    // running.
    game.Quit();
  }
}

TEST_F(Club, AnItemOnlyABundleSellsIsListedWhileOneSellsItAndItsButtonLeadsThere) {
  game.LaunchAtHome();
  game.Await("HomeMenu");
  // Kit "03" as if it had left the coin shelf without joining a bundle.
  const auto lone = std::ranges::find(model::Meta().GameItemDataControl.Kit, std::string("03"),
                                      [](const model::GameItemPtr& kit) { return kit->itemId; });
  // Fatal, because the kit is written to next. That change comes before the menu is opened, so the
  // cards are filled from the altered catalogue.
  ASSERT_NE(lone, model::Meta().GameItemDataControl.Kit.end());
  (*lone)->cost.price = -1;
  Provide();
  game.Tap("HomeMenu/Club");
  game.Await("ClubMenu");
  // Returns the card even if it is hidden, and null if there is none. CardOf would record a
  // failure and give only a path, while this test has to look at hidden cards.
  const auto card_of = [](const std::string& id) {
    const std::vector<GameItemUI*>& cards = club().CardsOf(GameItemType::Kit1);
    const auto found = std::ranges::find_if(
        cards, [&](const GameItemUI* card) { return card->GameItem && card->GameItem->itemId == id; });
    return found == cards.end() ? nullptr : *found;
  };
  ASSERT_NE(card_of("03"), nullptr);
  // The card exists but is switched off: nothing sells this kit any more, neither for coins nor in
  // a bundle.
  EXPECT_FALSE(card_of("03")->IsActive);
  EXPECT_FALSE(card_of("03")->ActiveSelf());
  GameItemUI* bundled = card_of("BVB_H");
  ASSERT_NE(bundled, nullptr);
  EXPECT_TRUE(bundled->IsInPack);
  EXPECT_TRUE(bundled->ActiveSelf());
  game.Tap(bundled->node());
  game.Tap(*bundled->PurchaseButton);
  // The button of a bundled kit buys nothing by itself; it turns the menu to the tab of packs.
  EXPECT_EQ(club().Type, GameItemType::Pack);
  test::ExpectSavedOnServer(game);
}

TEST_F(Club, ClosingWithoutAChangeSendsNothing) {
  OpenClub();
  const auto selects = [&] {
    return std::ranges::count(game.backend().Requests(), std::string("/api/inventory/select/"),
                              &server::SeenRequest::path);
  };
  // Counted once the club is open, so requests made during the launch do not enter the comparison.
  const auto before = selects();
  // Tried on and taken off again.
  game.Tap("ClubMenu/Logos");
  game.Tap(CardOf("LogoCard", GameItemType::Logo, "2"));
  // The profile's logo has not moved while another was tried on, so its number still names the
  // card to go back to.
  game.Tap(CardOf("LogoCard", GameItemType::Logo, std::to_string(team().logo)));
  game.Tap("ClubMenu/Close");
  game.Await("HomeMenu");
  // A request that should not come cannot be waited for, so a second is allowed in which a late
  // one would be seen.
  game.Run(1);
  EXPECT_EQ(selects(), before);
  test::ExpectSavedOnServer(game);
}

TEST_F(Club, AnItemWithoutAPictureShowsTheDefaultAndANameIsDrawnAsWritten) {
  game.LaunchAtHome();
  game.Await("HomeMenu");
  // Both changes are made before the club opens: an id for which no picture exists, and a team
  // name that would be read as markup if it were drawn unescaped.
  model::Meta().GameItemDataControl.Kit.front()->itemId = "no-such-kit";
  team().name = "<color=#FF0000>Red</color>";
  Provide();
  game.Tap("HomeMenu/Club");
  game.Await("ClubMenu");
  const auto unknown = std::ranges::find_if(
      club().KitCollection, [](const GameItemUI* card) { return card->GameItem->itemId == "no-such-kit"; });
  ASSERT_NE(unknown, club().KitCollection.end());
  EXPECT_EQ((*unknown)->ItemPicture->Sprite(), game.world().assets().Sprite("club/Default"));
  EXPECT_EQ(club().ClubTeam->TeamName->GetText(), engine::Literal(team().name));
  // Text that is a number gives that number; text that is not, or is empty, gives the fallback
  // passed as the second argument.
  EXPECT_EQ(LogoNumber("12"), 12);
  EXPECT_EQ(LogoNumber("x1", 5), 5);
  EXPECT_EQ(LogoNumber("", 5), 5);
  test::ExpectSavedOnServer(game);
}

// The kit switch is a choice between the two kits: the name of the kit shown is lit, on the knob's side, the
// other one is not, and the track shows no on or off colour.
TEST_F(Club, TheKitSwitchLightsTheKitShownOnTheKnobsSide) {
  OpenClub();
  game.Run(0.5f);
  const ToggleUI& toggle = *club().KitToggle;
  // Each pass measures first and taps afterwards, so the three passes see the starting kit, the
  // other one and the starting kit again.
  for (int tap = 0; tap < 3; ++tap) {
    SCOPED_TRACE(toggle.Active ? "the home kit" : "the away kit");
    const float knob = toggle.Handle->CanvasBounds().Center().x;
    const float middle = toggle.node().CanvasBounds().Center().x;
    int lit = 0;
    for (const char* name : {"HomeKitName", "AwayKitName"}) {
      const engine::Node& caption = game.Await(std::string("ClubMenu/KitToggleRow/") + name);
      // Gold is what counts as lit. Captions in another colour are skipped here and caught by the
      // count below.
      if (caption.Get<ui::Text>()->color != theme::kGold) continue;
      ++lit;
      // Both sides are compared as "right of the middle", so the test holds whichever way the
      // switch is laid out.
      EXPECT_EQ(caption.CanvasBounds().Center().x > middle, knob > middle) << name;
    }
    // Without this count, a switch with no lit name would pass, as the loop would have skipped
    // both.
    EXPECT_EQ(lit, 1);
    EXPECT_FALSE(toggle.ToggleBackground->node().ActiveInHierarchy());
    game.Tap("ClubMenu/KitToggle");
    game.Run(0.5f);
  }
}

struct ClubOnEachShape : Club, testing::WithParamInterface<int> {
  // The parameter is the width at a fixed height of 720, handed on before the driver is built.
  ClubOnEachShape() : Club(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

// The kit grid's window holds a row and a half. Wherever a drag lets go of it, and when a tap brings a kit
// into view, it comes to rest with a whole row at its top, and no stub of the row above shows there.
TEST_P(ClubOnEachShape, TheKitGridComesToRestOnAWholeRow) {
  OpenClub();
  game.Tap("ClubMenu/KitToggle");
  const ui::ScrollView& list = *club().Contents->Parent()->Get<ui::ScrollView>();
  // Read after the switch was tapped, so the list is that of the kit now shown.
  const std::vector<GameItemUI*>& cards = club().CardsOf(club().Type);
  ASSERT_GT(list.Range(), 0) << "the grid is longer than its window";
  // Names the first card that the window's top edge cuts through, or gives an empty string. With y
  // growing upwards and the top at 500, a card from 380 to 520 is cut; one from 380 to 500.3 is
  // within the half unit of tolerance.
  const auto cut_at_top = [&]() -> std::string {
    const float top = list.node().CanvasBounds().max.y;
    for (const GameItemUI* card : cards) {
      const engine::Bounds bounds = card->node().CanvasBounds();
      if (card->node().ActiveInHierarchy() && bounds.min.y < top - 0.5f && bounds.max.y > top + 0.5f)
        return card->node().Name() + " at " + std::to_string(list.Offset());
    }
    return "";
  };
  const float pitch = cards.at(0)->node().Size().y;
  // The list is not put back between drags, so each one starts from where the last came to rest.
  for (const float rows : {0.3f, 0.6f, 1.2f, 0.4f}) {
    SCOPED_TRACE(testing::Message() << "a drag of " << rows << " rows");
    const engine::Vec2 from = list.node().CanvasBounds().Center() - engine::Vec2(0, pitch / 2);
    game.PressAt(from);
    // Twelve even steps upwards, as a finger would move. With a row of 120 units, a drag of 0.6
    // rows covers 72 units, 6 at each step.
    for (int move = 1; move <= 12; ++move) game.MoveTo(from + engine::Vec2(0, rows * pitch * move / 12.0f));
    game.Release();
    game.Run(3);
    EXPECT_EQ(cut_at_top(), "");
    EXPECT_EQ(list.node().Get<ui::Mask>()->soft_edges.top, 0) << "a list at rest on a row keeps a hard top";
  }
  // A list that had never moved would pass every check above, so the drags must have left it away
  // from its start.
  EXPECT_GT(list.Offset(), 0);
  const auto shown =
      std::ranges::count_if(cards, [](const GameItemUI* card) { return card->node().ActiveSelf(); });
  // The last shown card, reached by count: the shown cards are taken to come first in the list.
  game.Tap("ClubMenu/KitCard[" + std::to_string(shown - 1) + "]");
  game.Run(1);
  EXPECT_EQ(cut_at_top(), "");
}

// The shelf keeps one height on every tab. A tab with fewer cards than a row holds sets them in the middle of
// the row, and cards that take less than the window stand in its middle rather than over a bare band.
TEST_P(ClubOnEachShape, EveryTabKeepsTheShelfAndSetsItsCardsInTheMiddle) {
  OpenClub();
  std::optional<engine::Bounds> first;
  for (const auto& [tab, type] :
       {std::pair{"Kits", GameItemType::Kit}, std::pair{"Logos", GameItemType::Logo},
        std::pair{"Balls", GameItemType::Ball}, std::pair{"Packs", GameItemType::Pack}}) {
    SCOPED_TRACE(tab);
    game.Tap(std::string("ClubMenu/") + tab);
    game.Run(1);
    const engine::Bounds shelf = game.Await("ClubMenu/Shelf").CanvasBounds();
    // The first tab sets the measure, and the shelf on the later tabs is held against it.
    if (!first) first = shelf;
    EXPECT_NEAR(shelf.min.y, first->min.y, 0.5f);
    EXPECT_NEAR(shelf.max.y, first->max.y, 0.5f);
    // Starts inside out, with the lower corner huge and the upper one hugely negative, so the
    // first card replaces both and the later ones only widen the box.
    engine::Bounds cards{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
    int shown = 0;
    for (const GameItemUI* card : club().CardsOf(type)) {
      if (!card->node().ActiveInHierarchy()) continue;
      ++shown;
      const engine::Bounds bounds = card->node().CanvasBounds();
      cards = {glm::min(cards.min, bounds.min), glm::max(cards.max, bounds.max)};
    }
    // Fatal, since with no card the box would still be inside out and the margins below
    // meaningless.
    ASSERT_GT(shown, 0);
    const engine::Node& list = game.Await("ClubMenu/List");
    const engine::Bounds window = list.CanvasBounds();
    // The space left of the cards equals the space right of them: in a window from 0 to 1000,
    // cards from 100 to 900 leave 100 on each side.
    EXPECT_NEAR(cards.min.x - window.min.x, window.max.x - cards.max.x, 2);
    // If the lowest card ends above the window's bottom, everything fits and is centred, give or
    // take one gap. Otherwise the list scrolls, and only its top row can be checked.
    if (cards.min.y >= window.min.y) {
      EXPECT_NEAR(cards.min.y - window.min.y, window.max.y - cards.max.y, theme::kGap + 2);
    } else {
      EXPECT_NEAR(cards.max.y, window.max.y, 0.5f)
          << "a list that scrolls starts with its top row on the window's";
    }
  }
}

// At a height of 720 these widths make a 16:9 and a 20:9 screen.
INSTANTIATE_TEST_SUITE_P(Shapes, ClubOnEachShape, testing::Values(1280, 1600));

}  // namespace
}  // namespace screens
