/*
 * Plays the squad screen as a player would, with taps, drags and waits on a driven game, and
 * compares three views of the result: what the screen shows, the profile in memory, and what the
 * test server holds. Most tests launch at home, open the lineup through the fixture, act, wait for
 * the effect, and close by checking the server's copy. The lineup is saved when its menu is left,
 * so tests of an exchange leave the menu before that check. Objects come from the global UI
 * handler and profile, so whatever a test compares later is copied before the action that changes
 * it. The last two tests build a driver of their own for each screen width and check layout only.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/config/live_options.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"
#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/startup/startup_links.h"
#include "shell/theme/theme.h"
#include "shell/widgets/progress_bar_ui.h"
#include "shell/widgets/tabs.h"
#include "squad/cards/player_card_ui.h"
#include "squad/club/game_item_ui.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/lineup/lineup_parts.h"
#include "squad/player_info/player_info_ui.h"
#include "squad/shop/shop_menu.h"
#include "squad/skills/skill_tree_ui.h"
#include "tests/squad/holdings.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

struct Lineup : test::Journey {
  Lineup() = default;
  // Lets a derived fixture choose the driver's options, such as the screen size; the other tests
  // take the defaults.
  explicit Lineup(const drive::Driver::Options& options) : Journey(options) {}

  // Expects the home menu to be on screen, since it taps a button there. The reference belongs to
  // the current launch: tests that launch again call this again rather than keep the old one.
  LineupMenu& Open() {
    game.Tap("HomeMenu/MyTeam");
    game.Await("LineupMenu/CourtLineupUI");
    game.Run(1);
    return *UiHandler::Instance->LineupMenu;
  }

  /// Signs the account in on the server as on the device, and opens its lineup.
  LineupMenu& OpenAs(const server::AccountState& state) {
    game.SignIn(state);
    game.LaunchAtHome(state);
    return Open();
  }

  /// Opens a card's full-screen info by its button, and lets it settle.
  void OpenFullScreenInfo(PlayerCardUI& card) {
    game.Tap(*card.PlayerInfoMenuButton);
    game.Await("PlayerInfoMenu/SkillTreeUI");
    game.Run(1);
  }

  /// An owned bench card whose post has a slot on the court.
  PlayerCardUI& BenchCard(const LineupMenu& menu) {
    // Takes the first match in collection order. The test for a Player comes last but matters most
    // to callers, which read the card's post without checking it again.
    for (PlayerCardUI* card : menu.BenchLineup->CardCollection) {
      if (card->IsUnLocked && card->node().ActiveInHierarchy() && card->Player) return *card;
    }
    // Throwing, rather than returning null, lets the callers bind a reference and ends the test
    // with a reason.
    throw std::runtime_error("the squad has no bench");
  }

  // Counts all the arrange requests the backend has recorded so far, not those since the last
  // call, so a test notes the number first and compares the difference.
  int ArrangeRequests() {
    return static_cast<int>(std::ranges::count(game.backend().Requests(), std::string("/api/team/arrange/"),
                                               &server::SeenRequest::path));
  }
};

TEST_F(Lineup, ACardDraggedOntoItsPostIsSubstitutedAndKeptAcrossARestart) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  PlayerCardUI& bench = BenchCard(menu);
  // Both players are noted before the drag, because the exchange swaps the Player of the two cards
  // and leaves the cards themselves in place.
  const model::PlayerPtr coming = bench.Player;
  // A post may have several slots on the court; the first one will do. The same index is used for
  // the court's cards and for the profile's player collection, whose first entries are the court.
  const int slot = SlotsFor(coming->post).front();
  const model::PlayerPtr going = menu.CourtLineup->CardCollection[static_cast<std::size_t>(slot)]->Player;
  const int before = ArrangeRequests();

  game.Drag(bench.node(), menu.CourtLineup->CardCollection[static_cast<std::size_t>(slot)]->node());
  game.Run(0.5f);
  // The exchange is checked in three places: the profile, the court card and the bench card. A
  // drag that updated only the cards would look right and still save the old lineup.
  EXPECT_FALSE(menu.IsDraging);
  EXPECT_EQ(model::UserProfile().team.playerCollection[static_cast<std::size_t>(slot)], coming);
  EXPECT_EQ(menu.CourtLineup->CardCollection[static_cast<std::size_t>(slot)]->Player, coming);
  EXPECT_EQ(bench.Player, going);
  EXPECT_EQ(game.fakes.audio.Count("Substitution"), 1);

  // Leaving the menu is what sends the lineup: the count rises by exactly one for the whole visit.
  game.Tap("LineupMenu/TopBar/Back");
  game.Await("HomeMenu");
  EXPECT_EQ(ArrangeRequests(), before + 1);

  test::ExpectSavedOnServer(game);
  // Compared by pk and not by pointer, so the check holds even when the profile's player objects
  // have been built anew.
  EXPECT_EQ(model::UserProfile().team.playerCollection[static_cast<std::size_t>(slot)]->pk, coming->pk);
}

TEST_F(Lineup, LeavingByAnotherMenuAlsoSavesTheLineup) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  PlayerCardUI& bench = BenchCard(menu);
  const model::PlayerPtr coming = bench.Player;
  const int slot = SlotsFor(coming->post).front();
  game.Drag(bench.node(), menu.CourtLineup->CardCollection[static_cast<std::size_t>(slot)]->node());
  game.Run(0.5f);
  // Read after the drag, so that the one request expected below can only come from leaving the
  // menu or later.
  const int before = ArrangeRequests();
  // Out through a court player's "more cards", to the shop.
  const auto& court = menu.CourtLineup->CardCollection;
  // A card that is not full is needed because the next step taps the panel's button for more
  // cards; a full one offers the level-up instead.
  const auto lacking = std::ranges::find_if(court, [](PlayerCardUI* card) { return !card->IsFull(); });
  ASSERT_NE(lacking, court.end()) << "every court player of the veteran can level up";
  game.Tap((*lacking)->node());
  game.Run(1);
  game.Tap(*menu.CourtLineup->PlayerInfo->BtnAddCard);
  game.Await("ShopMenu");
  game.Run(0.5f);
  EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Shop);
  // The way out makes no difference to the save: one request, as with the back button.
  EXPECT_EQ(ArrangeRequests(), before + 1);
  EXPECT_FALSE(game.Shows("LineupMenu"));
  test::ExpectSavedOnServer(game);
  EXPECT_EQ(model::UserProfile().team.playerCollection[static_cast<std::size_t>(slot)]->pk, coming->pk);
}

TEST_F(Lineup, ACardDroppedOnAnotherPostFliesBackAndTheDragEnds) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  const std::vector<PlayerCardUI*>& slots = menu.CourtLineup->CardCollection;
  // A copy of the pointers of the seven court slots. Comparing it later shows that the very same
  // players stand in the same order, not merely players of the same posts.
  const std::vector<model::PlayerPtr> lineup(model::UserProfile().team.playerCollection.begin(),
                                             model::UserProfile().team.playerCollection.begin() + 7);
  // The setter onto the middle blocker.
  game.Drag(slots[0]->node(), slots[2]->node());
  // The tooltip is looked for before time runs on; the end of the drag is checked after, once the
  // card has had time to fly back.
  EXPECT_TRUE(game.Shows("UiTooltipUI"));
  game.Run(0.5f);
  EXPECT_FALSE(menu.IsDraging);
  // The flying copy is hidden and the original card shows its content again. Without the second
  // check a card could stay blank in its slot after a refused drop.
  EXPECT_FALSE(menu.DragCard->node().ActiveSelf());
  EXPECT_TRUE(slots[0]->AllObjects->ActiveSelf());
  EXPECT_EQ(std::vector<model::PlayerPtr>(model::UserProfile().team.playerCollection.begin(),
                                          model::UserProfile().team.playerCollection.begin() + 7),
            lineup);
  // A new drag starts again.
  PlayerCardUI& bench = BenchCard(menu);
  game.Drag(bench.node(), slots[static_cast<std::size_t>(SlotsFor(bench.Player->post).front())]->node());
  game.Run(0.5f);
  // One sound for the whole test: the refused drop gave none, and the valid drag gave one.
  EXPECT_EQ(game.fakes.audio.Count("Substitution"), 1);
  game.Tap("LineupMenu/TopBar/Back");
  game.Await("HomeMenu");
  test::ExpectSavedOnServer(game);
}

TEST_F(Lineup, LevellingUpSpendsCoinsAndGrowsThePowers) {
  LineupMenu& menu = OpenAs(test::RichVeteran());
  PlayerCardUI& card = *menu.CourtLineup->CardCollection[0];
  game.Tap(card.node());
  PlayerInfoUI& panel = *menu.CourtLineup->PlayerInfo;
  game.Run(1);
  EXPECT_FALSE(panel.IsHidden);
  // The shared pointer stays on the same player while his numbers change, so the numbers to
  // compare are copied into plain integers before the tap.
  const model::PlayerPtr player = panel.Player;
  ASSERT_TRUE(panel.BtnLevelUp->ActiveSelf()) << "the veteran's setter lacks the cards";
  const int level = player->level;
  const int rating = player->OverallRating();
  const int coins = model::UserProfile().coin;
  const int cards = player->card;
  game.Tap(*panel.BtnLevelUp);
  // Waits for the level itself instead of a fixed time, as the level-up also goes through the
  // server.
  game.RunUntil([&] { return player->level == level + 1; }, "the level-up");
  // Only the direction of each change is checked, so the test does not depend on the prices or
  // powers in the game's data.
  EXPECT_LT(model::UserProfile().coin, coins);
  EXPECT_LT(player->card, cards);
  EXPECT_GT(player->OverallRating(), rating);
  EXPECT_GT(game.fakes.audio.Count("Button"), 0);
  game.Run(1);
  test::ExpectSavedOnServer(game);
}

TEST_F(Lineup, TheXpOfALevelUpFliesToTheRaisedLevelWhileTheHeaderIsCovered) {
  LineupMenu& menu = OpenAs(test::RichVeteran());
  game.Tap(menu.CourtLineup->CardCollection[0]->node());
  PlayerInfoUI& panel = *menu.CourtLineup->PlayerInfo;
  game.Run(1);
  const model::PlayerPtr player = panel.Player;
  const int level = player->level;
  game.Tap(*panel.BtnLevelUp);
  game.RunUntil([&] { return player->level == level + 1; }, "the level-up");
  const CollectionController& effects = *UiHandler::Instance->CollectionController;
  // Searched as soon as the level has risen, without running on, because the list holds only
  // effects still in flight.
  const auto xp = std::ranges::find(effects.Running(), TypeParticle::Xp, &Collecting::typeParticle);
  ASSERT_NE(xp, effects.Running().end()) << "no xp flies";
  const engine::Node* target = (*xp)->endPosition.get();
  ASSERT_NE(target, nullptr);
  // The target must be the panel's own level circle, and a visible one. An effect that flew to a
  // hidden node would end where the player sees nothing.
  EXPECT_EQ(target, &panel.LevelCircle->node());
  EXPECT_TRUE(target->ActiveInHierarchy());
}

TEST_F(Lineup, AnExchangeTheSquadRefusesFliesBackAndEndsTheDrag) {
  game.LaunchAtHome();
  // A squad as a damaged save could hold it: a second libero in an outside hitter's slot.
  std::vector<model::PlayerPtr>& squad = model::UserProfile().team.playerCollection;
  const auto libero =
      std::find_if(squad.begin() + model::kLineupSize, squad.end(),
                   [](const model::PlayerPtr& player) { return player->post == model::Post::L; });
  ASSERT_NE(libero, squad.end());
  // The exchange is made in the profile before the menu opens, so that the cards are first drawn
  // with the misplaced libero. Slot 1 then holds a libero who came from beyond the court's part of
  // the collection.
  std::iter_swap(squad.begin() + 1, libero);
  // The collection is held by reference above, so a real copy is needed here; comparing the
  // reference with itself would pass whatever happened.
  const std::vector<model::PlayerPtr> before = squad;
  LineupMenu& menu = Open();
  PlayerCardUI& stray = *menu.CourtLineup->CardCollection[1];
  // The card is dropped on a slot of its own post, so this is not the wrong-post case tested
  // above: the post fits, and the exchange is still refused.
  PlayerCardUI& slot = *menu.CourtLineup->CardCollection[SlotsFor(model::Post::L).front()];

  game.Drag(stray.node(), slot.node());
  game.Run(0.5f);
  EXPECT_FALSE(menu.IsDraging);
  EXPECT_FALSE(menu.DragCard->ActiveSelf());
  EXPECT_TRUE(stray.AllObjects->ActiveSelf());
  // A refused exchange must leave no half of itself behind: the whole collection is compared,
  // bench included, and not just the two slots.
  EXPECT_EQ(squad, before);
  EXPECT_EQ(stray.Player, before[1]);
  EXPECT_EQ(game.fakes.audio.Count("Substitution"), 0);
  // The next drag is not refused for a drag that never ended.
  PlayerCardUI& bench = BenchCard(menu);
  game.Drag(bench.node(), menu.CourtLineup->CardCollection[SlotsFor(bench.Player->post).front()]->node());
  game.Run(0.5f);
  EXPECT_EQ(game.fakes.audio.Count("Substitution"), 1);
  game.Tap("LineupMenu/TopBar/Back");
  game.Await("HomeMenu");
  test::ExpectSavedOnServer(game);
}

TEST_F(Lineup, ALogoChosenHereIsKeptAcrossARestart) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  const std::vector<model::GameItemPtr>& logos = model::Meta().GameItemDataControl.Logo;
  // Looks for a logo that the account owns and does not wear now. The item's id is text while the
  // team's logo is a number, hence the conversions here and below.
  const auto other = std::ranges::find_if(logos, [](const model::GameItemPtr& logo) {
    return model::UserProfile().gameItem.GetGameItem(model::GameItemType::Logo, logo->itemId) &&
           logo->itemId != std::to_string(model::UserProfile().team.logo);
  });
  ASSERT_NE(other, logos.end()) << "the veteran owns one logo only";
  const int chosen = std::stoi((*other)->itemId);

  game.Tap("LineupMenu/ChooseLogo");
  game.Await("ChooseLogoPopupUI");
  // The position in the game's logo list is used as the position in the popup, so both must keep
  // the same order. If the popup sorted its logos, this would tap another one.
  game.Tap(
      menu.TeamInformation->ChooseLogoPopup->LogoCollection[static_cast<std::size_t>(other - logos.begin())]
          ->node());
  game.RunUntil([&] { return model::UserProfile().team.logo == chosen; }, "the logo chosen");
  test::ExpectSavedOnServer(game);
  EXPECT_EQ(model::UserProfile().team.logo, chosen);
}

TEST_F(Lineup, TooFewCoinsForALevelUpLeadToTheShopsCoins) {
  server::AccountState state = server::AccountState::Veteran();
  // Ten coins are too few for the level-up, while the cards suffice; the button therefore shows
  // and the tap runs into the price.
  state.coin = 10;
  game.SignIn(state);
  game.LaunchAtHome(state);
  LineupMenu& menu = Open();
  game.Tap(menu.CourtLineup->CardCollection[0]->node());
  PlayerInfoUI& panel = *menu.CourtLineup->PlayerInfo;
  game.Run(1);
  ASSERT_TRUE(panel.BtnLevelUp->ActiveSelf()) << "the veteran's setter lacks the cards";
  const int level = panel.Player->level;
  game.Tap(*panel.BtnLevelUp);
  EXPECT_EQ(game.AwaitMessage(), "NotEnoughCoin");
  game.Tap("MsgBox/Yes");
  game.Await("ShopMenu/CoinPosition");
  EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Shop);
  const ShopMenu& shop = *UiHandler::Instance->ShopMenu;
  // The strip comes to rest with the coin section's cards at the view's edge, inside its soft edge.
  game.RunUntil(
      [&] {
        // Canvas x grows to the right, so this is the right end of the view less its soft edge.
        // With a right end of 1200 and a soft edge of 40, the wait is over once the cards' right
        // end lies between 1159 and 1161.
        const float edge = shop.View->node().CanvasBounds().max.x - shop.View->SoftEdge();
        return std::abs(edge - shop.CoinPosition->FindChild("Cards")->CanvasBounds().max.x) < 1;
      },
      "the coin section in view");
  // Being sent to the shop must cost nothing: neither level nor coins move until the player buys.
  EXPECT_EQ(panel.Player->level, level);
  EXPECT_EQ(model::UserProfile().coin, 10);
  test::ExpectSavedOnServer(game);
}

/// A level-up that the game allows and the server refuses, and what the player is told.
struct Refusal {
  // Names the case in the trace of a failure, as all cases run inside one test.
  const char* name;
  /// A player whose cards fall short on the server, rather than one ready to level up.
  bool short_of_cards;
  /// Makes the game's copy disagree with the server's, or the server fail; notes in `on_server` what the
  /// server then holds.
  std::function<void(drive::Driver&, model::PlayerClass&, test::Holdings& on_server)> arrange;
  // Compared as it stands with the message the game shows.
  const char* message;
};

TEST_F(Lineup, ALevelUpTheServerRefusesSaysWhyAndChangesNothing) {
  const Refusal refusals[] = {
      {"CoinsSpentElsewhere", false,
       [](drive::Driver& game, model::PlayerClass&, test::Holdings& on_server) {
         // Changed on the server alone, after the game has loaded its own coins. The game still
         // believes it can pay, so the request goes out and the server refuses it. The expected
         // holdings are changed to match.
         game.backend().SetAccountState({.coin = 10});
         on_server.coin = 10;
       },
       "NotEnoughCoin"},
      {"CardsNotOnTheServer", true,
       [](drive::Driver&, model::PlayerClass& player, test::Holdings&) { player.card = 99; },
       "NotEnoughCard"},
      {"ServerFault", false,
       [](drive::Driver& game, model::PlayerClass&, test::Holdings&) {
         // The two sides agree here; only the answer to the level-up request fails.
         game.backend().Inject({.path = "/api/player/levelup/", .status = 500});
       },
       "ConnectionFailed"},
  };
  const server::AccountState state = test::RichVeteran();
  game.SignIn(state);
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    game.LaunchAtHome(state);
    LineupMenu& menu = Open();
    const auto& court = menu.CourtLineup->CardCollection;
    // The comparison turns the condition round for each case: with short_of_cards false it finds a
    // full card, with true one that is not full.
    const auto card = std::ranges::find_if(
        court, [&](PlayerCardUI* shown) { return shown->IsFull() != refusal.short_of_cards; });
    ASSERT_NE(card, court.end());
    model::PlayerClass& player = *(*card)->Player;
    // The order of the next three steps matters. The server's expected holdings are taken while
    // both sides still agree, then the case makes them differ, then the game's own holdings are
    // taken. For CardsNotOnTheServer this leaves the old card count in the first copy and 99 in
    // the second.
    test::Holdings on_server = test::InMemory();
    refusal.arrange(game, player, on_server);
    const test::Holdings in_memory = test::InMemory();
    game.Tap((*card)->node());
    PlayerInfoUI& panel = *menu.CourtLineup->PlayerInfo;
    game.Run(1);
    ASSERT_TRUE(panel.BtnLevelUp->ActiveSelf());
    game.Tap(*panel.BtnLevelUp);
    EXPECT_EQ(game.AwaitMessage(), refusal.message);
    game.Run(0.5f);
    // After a refusal the game keeps its own figures, even where they differ from the server's;
    // nothing has been spent or raised.
    EXPECT_EQ(test::InMemory(), in_memory);
    // Cleared before the server is compared and the next case launches, so the injected fault
    // touches the level-up only.
    game.backend().ClearFaults();
    test::ExpectSavedOnServer(game, on_server);
  }
}

// Stands in for the game's links and counts the calls, so a test can tell whether the channels
// would have been shown.
struct SocialChannels : EventLinks {
  bool AutoShowSocialMedia() override {
    ++shown;
    return true;
  }
  int shown = 0;
};

TEST_F(Lineup, ClosingShowsTheSocialChannelsOnlyWhenTheRemoteFlagSaysSo) {
  game.LaunchAtHome();
  SocialChannels channels;
  game.world().Provide<EventLinks>(channels);
  for (const bool flag : {false, true}) {
    SCOPED_TRACE(flag);
    // The flag is set anew before each opening and the counter returns to zero, so that each round
    // is judged alone: no call with the flag off, exactly one with it on.
    core::LiveOptions::Instance->UIData.socialMediaAfterCloseMenu = flag;
    channels.shown = 0;
    Open();
    game.Tap("LineupMenu/TopBar/Back");
    game.Await("HomeMenu");
    EXPECT_EQ(channels.shown, flag ? 1 : 0);
  }
  test::ExpectSavedOnServer(game);
}

TEST_F(Lineup, TheCoachButtonOpensTheAnalysisOfTheSquadWhenTheRemoteFlagAllowsIt) {
  game.LaunchAtHome();
  // Set before the menu opens. The second half leaves the menu and opens it again after changing
  // the flag, so the button is judged on a fresh opening each time.
  core::LiveOptions::Instance->UIData.assistantCoach = false;
  EXPECT_FALSE(Open().AssistantCoach->ActiveSelf());
  game.Tap("LineupMenu/TopBar/Back");
  core::LiveOptions::Instance->UIData.assistantCoach = true;
  Open();
  game.Tap("LineupMenu/AssistantCoach");
  game.Await("AssistantAnalysor");
  EXPECT_FALSE(game.TextOf("AssistantAnalysor/Text").empty());
  test::ExpectSavedOnServer(game);
}

TEST_F(Lineup, ACardsTreeButtonOpensTheFullScreenInfoWithItsSkillTree) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  PlayerCardUI& card = *menu.CourtLineup->CardCollection[0];
  // The button's small face has a finger's room around it: a corner of that room, well off the face, opens
  // the page.
  const engine::Bounds area = card.PlayerInfoMenuButton->CanvasBounds();
  // The area that takes the finger must be at least the theme's touch size in height, yet must not
  // reach the middle of the card, where a tap opens the panel instead.
  EXPECT_GE(area.Size().y, theme::kTouch);
  EXPECT_FALSE(area.Contains(card.node().CanvasBounds().Center())) << "the card's own tap keeps its middle";
  // Four units in from the lowest corner on both axes: just inside the touch area, where only the
  // added room can catch the tap.
  game.TapAt(area.min + engine::Vec2(4));
  game.Await("PlayerInfoMenu/SkillTreeUI");
  EXPECT_EQ(UiHandler::Instance->PlayerInfo->Player, card.Player);
  game.Run(1);
  EXPECT_FALSE(game.Await("PlayerInfoMenu").GetAllInChildren<NodeUI>().empty());
  game.Tap("PlayerInfoMenu/TopBar/Back");
  game.AwaitGone("PlayerInfoMenu");
  test::ExpectSavedOnServer(game);
}

// The tree's branches run between the skills, crossing none of their names.
TEST_F(Lineup, NoBranchOfTheSkillTreeCrossesASkillsName) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  game.TapAt(menu.CourtLineup->CardCollection[0]->PlayerInfoMenuButton->CanvasBounds().Center());
  engine::Node& tree = game.Await("PlayerInfoMenu/SkillTreeUI");
  game.Run(1);
  std::vector<engine::Bounds> names;
  for (const NodeUI* skill : tree.GetAllInChildren<NodeUI>()) {
    // Hidden skills and skills without a title have no name on screen that a branch could cross.
    if (skill->Title && skill->node().ActiveInHierarchy())
      names.push_back(skill->Title->node().CanvasBounds());
  }
  // With fewer than two names the loop below would prove nothing, so the test stops here.
  ASSERT_GE(names.size(), 2u);
  int branches = 0;
  const std::vector<BranchUI*> drawers = tree.GetAllInChildren<BranchUI>();
  // One drawer holds all the branches, each of them a child node.
  ASSERT_EQ(drawers.size(), 1u);
  for (const engine::Node* line : drawers.front()->node().Children()) {
    if (!line->ActiveInHierarchy()) continue;
    ++branches;
    // A branch runs along its own x axis. Points are taken in its local space and then transformed
    // to the canvas, so that a slanted line is followed exactly; its canvas bounds would be a box
    // much larger than the line.
    const engine::Bounds local = line->LocalBounds();
    // Nineteen points, from 5% to 95% of the length: a line from 0 to 200 is tested at 10, 20 and
    // so on up to 190. The two ends, where a branch meets its skills, are left out.
    for (int step = 1; step < 20; ++step) {
      const float x = glm::mix(local.min.x, local.max.x, static_cast<float>(step) / 20);
      const engine::Vec2 point(line->TransformPoint(engine::Vec3(x, local.Center().y, 0)));
      for (const engine::Bounds& name : names) EXPECT_FALSE(name.Contains(point)) << "branch " << branches;
    }
  }
  EXPECT_GE(branches, 1);
}

// On either shape the tree takes the page's width beside the body, with no empty band at the ends, and its
// rows stand in the middle of their area, every name inside the frame.
struct SkillTreeOnEachShape : Lineup, testing::WithParamInterface<int> {
  // GetParam is a static function in GoogleTest, so it can be called here although the base that
  // offers it is built after Lineup.
  SkillTreeOnEachShape() : Lineup(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

TEST_P(SkillTreeOnEachShape, TheTreeFillsItsSideAndStandsInTheMiddleOfIt) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  OpenFullScreenInfo(*menu.CourtLineup->CardCollection[0]);
  const engine::Node& well = game.Await("PlayerInfoMenu/Skills");
  const engine::Bounds skills = well.CanvasBounds();
  const engine::Bounds row = well.Parent()->CanvasBounds();
  const engine::Bounds body = game.Await("PlayerInfoMenu/Figures").CanvasBounds();
  // The body stands at the left of the row and the skills at the right; their outer margins must
  // match within one unit.
  EXPECT_NEAR(row.max.x - skills.max.x, body.min.x - row.min.x, 1);

  const engine::Node& tree = game.Await("PlayerInfoMenu/SkillTreeUI");
  const engine::Bounds area = tree.CanvasBounds();
  // Each extreme starts at the opposite edge, so the first visible skill replaces both. Canvas y
  // grows upwards, which makes the top row the largest value.
  float top = area.min.y;
  float lowest = area.max.y;
  for (const NodeUI* skill : tree.GetAllInChildren<NodeUI>()) {
    if (!skill->node().ActiveInHierarchy()) continue;
    top = std::max(top, skill->node().CanvasBounds().Center().y);
    lowest = std::min(lowest, skill->node().CanvasBounds().Center().y);
    // The title is checked beside the skill itself, as a name may be wider than its skill and
    // stick out of the frame alone.
    for (const engine::Node* part : {&skill->node(), &skill->Title->node()}) {
      const engine::Bounds bounds = part->CanvasBounds();
      EXPECT_TRUE(skills.Contains(bounds.min) && skills.Contains(bounds.max)) << part->Path();
    }
  }
  // Fails when no skill is visible, since the starting values are then unchanged, and also when
  // there is a single row, which would have no spread to centre.
  ASSERT_GT(top, lowest);
  // In an area from 0 to 600 with rows between 100 and 500, both distances are 100 and the tree is
  // centred.
  EXPECT_NEAR(area.max.y - top, lowest - area.min.y, 1);
}

// With the height of 720 these widths give 16:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(Shapes, SkillTreeOnEachShape, testing::Values(1280, 1600));

// The guide's level-up step holds for the full-screen info as for the lineup's panels.
TEST_F(Lineup, TheGuidePointsAtTheLevelUpOfTheFullScreenInfo) {
  const server::AccountState state = test::RichVeteran();
  game.LaunchAtHome(state);
  LineupMenu& menu = Open();
  // The last lesson is under way; set once the lineup has opened, so that its own step stays out of the way.
  model::UserProfile().userMetaData.gameWinCount = OnboardingHandler::kWinsToEnd - 1;
  PlayerCardUI& card = *menu.CourtLineup->CardCollection[0];
  ASSERT_TRUE(card.IsFull()) << "the veteran's setter lacks the cards";
  const model::PlayerPtr player = card.Player;
  const int level = player->level;
  OpenFullScreenInfo(card);
  const AssistantMask& mask = *OnboardingHandler::Instance->assistant.Mask;
  ASSERT_TRUE(mask.IsShown());
  // The lineup's panels have level-up buttons too, so the target is compared with the one that
  // belongs to the full-screen info.
  EXPECT_EQ(mask.Target(), UiHandler::Instance->PlayerInfo->BtnLevelUp);
  // Tapped through the mask and not on the button directly: the level can only rise if the mask
  // passes the tap on to its target.
  game.Tap("AssistantMask/Target");
  game.RunUntil([&] { return player->level == level + 1; }, "the level-up");
  game.Run(1);
  test::ExpectSavedOnServer(game);
}

// Both roads to the shop from the full-screen info leave it, so that the shop can be used.
TEST_F(Lineup, TheFullScreenInfoMakesWayForTheShop) {
  server::AccountState state = server::AccountState::Veteran();
  state.coin = 10;
  // Each round launches afresh, because the first one ends in the shop.
  for (const bool more_cards : {true, false}) {
    SCOPED_TRACE(more_cards ? "more cards" : "too few coins");
    game.LaunchAtHome(state);
    LineupMenu& menu = Open();
    const auto card = std::ranges::find_if(menu.CourtLineup->CardCollection, [&](PlayerCardUI* shown) {
      // The button for more cards needs a card that is not full, the one for the level-up a full
      // one; comparing with the flag picks the right sort in either round.
      return shown->Player && shown->IsFull() != more_cards;
    });
    ASSERT_NE(card, menu.CourtLineup->CardCollection.end());
    OpenFullScreenInfo(**card);
    if (more_cards) {
      game.Tap("PlayerInfoMenu/BtnAddCard");
    } else {
      game.Tap("PlayerInfoMenu/BtnLevelUp");
      EXPECT_EQ(game.AwaitMessage(), "NotEnoughCoin");
      game.Tap("MsgBox/Yes");
    }
    // The info must be gone before the shop is tapped; a page still lying above would take the
    // taps meant for it.
    game.AwaitGone("PlayerInfoMenu");
    EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Shop);
    // The shop answers taps.
    game.Tap("ShopMenu/Coin1/Buy");
    EXPECT_EQ(game.AwaitMessage(), "ChangeGemToCoin");
    // Declining leaves coins and gems as they were, so the account still agrees with the server at
    // the end.
    game.Tap("MsgBox/No");
    game.AwaitGone("MsgBox");
  }
  test::ExpectSavedOnServer(game);
}

// A level-up in the full-screen info shows on the lineup's card once the info closes.
TEST_F(Lineup, ALevelUpInTheFullScreenInfoShowsOnItsCard) {
  LineupMenu& menu = OpenAs(test::RichVeteran());
  PlayerCardUI& card = *menu.CourtLineup->CardCollection[0];
  ASSERT_TRUE(card.IsFull()) << "the veteran's setter lacks the cards";
  const model::PlayerPtr player = card.Player;
  const int level = player->level;
  OpenFullScreenInfo(card);
  game.Tap("PlayerInfoMenu/BtnLevelUp");
  game.RunUntil([&] { return player->level == level + 1; }, "the level-up");
  game.Run(1);
  game.Tap("PlayerInfoMenu/TopBar/Back");
  game.AwaitGone("PlayerInfoMenu");
  game.Run(1);
  EXPECT_EQ(card.Player, player);
  // The wait above follows the raw level, while the card prints ShowLevel, so the expected text is
  // taken from the latter.
  EXPECT_EQ(card.LevelText->GetText(), std::to_string(player->ShowLevel()));
  // The level-up has spent cards, so the card may or may not be full now; the upgrade mark has to
  // follow whichever it is.
  EXPECT_EQ(card.IsFull(), card.UpgradeImage->ActiveSelf());
  test::ExpectSavedOnServer(game);
}

// A level that asks for no cards is levelled up like any other.
TEST_F(Lineup, ALevelThatNeedsNoCardsIsLevelledUp) {
  // Patched before the launch, so the game starts with this table. Every level costs no cards but
  // still 50 coins, which separates a free card price from a level that cannot be raised.
  game.PatchConfig("playerLevelData", R"({"Rki": {"card": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
                                                   "coin": [50, 50, 50, 50, 50, 50, 50, 50, 50, 50],
                                                   "xp": [10, 10, 10, 10, 10, 10, 10, 10, 10, 10]},
                                           "Pro": {"card": [0, 0, 0, 0, 0, 0, 0, 0],
                                                   "coin": [50, 50, 50, 50, 50, 50, 50, 50],
                                                   "xp": [10, 10, 10, 10, 10, 10, 10, 10]},
                                           "Str": {"card": [0, 0, 0, 0, 0], "coin": [50, 50, 50, 50, 50],
                                                   "xp": [10, 10, 10, 10, 10]}})");
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  game.Tap(menu.CourtLineup->CardCollection[0]->node());
  PlayerInfoUI& panel = *menu.CourtLineup->PlayerInfo;
  game.Run(1);
  const model::PlayerPtr player = panel.Player;
  // Guards the rest of the test: a player at the top of the table would have no next level to
  // offer.
  ASSERT_LT(player->ShowLevel(), 10);
  EXPECT_TRUE(panel.BtnLevelUp->ActiveSelf());
  EXPECT_FALSE(panel.BtnAddCard->ActiveSelf());
  EXPECT_TRUE(panel.UpgradeImage->ActiveSelf());
  // A share of zero cards needed cannot be worked out by division, so the bar must count as full,
  // and the text says that no cards are needed instead of giving a count.
  EXPECT_EQ(panel.LevelBarAmount->UpgradeAmount->fill, 1);
  EXPECT_EQ(panel.PlayerCards->GetText(), *game.world().strings().Find("UiTable", "NoCardsNeeded"));
  const int level = player->level;
  const int cards = player->card;
  game.Tap(*panel.BtnLevelUp);
  game.RunUntil([&] { return player->level == level + 1; }, "the level-up");
  EXPECT_EQ(player->card, cards);
  game.Run(1);
  test::ExpectSavedOnServer(game);
}

// A card just won wears its badge where it hides nothing of the card: not the button to the player's page,
// nor the rating, post, flag, level or name, on the court and on the bench, at 16:9 and at 20:9.
TEST(CardBadge, TheNewBadgeCoversNothingOfTheCard) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    // A driver for each width, as the size is fixed when the driver is made.
    drive::Driver game({.size = {.width = width, .height = 720}});
    game.LaunchAtHome();
    // Marked after the launch and before the lineup opens, so that the cards are drawn with their
    // badges.
    for (const model::PlayerPtr& player : model::UserProfile().team.playerCollection) player->IsNew = true;
    game.Tap("HomeMenu/MyTeam");
    game.Await("LineupMenu/CourtLineupUI");
    game.Run(1);
    int badges = 0;
    const LineupMenu& menu = *UiHandler::Instance->LineupMenu;
    std::vector<PlayerCardUI*> cards = menu.CourtLineup->CardCollection;
    cards.insert(cards.end(), menu.BenchLineup->CardCollection.begin(),
                 menu.BenchLineup->CardCollection.end());
    for (const PlayerCardUI* card : cards) {
      if (!card->ExtraInfo->ActiveInHierarchy()) continue;
      ++badges;
      // With room all round: a badge that touches a figure reads as jammed against it.
      const engine::Bounds badge = card->ExtraInfo->CanvasBounds().Grown(3);
      const engine::Bounds whole = card->node().CanvasBounds();
      // The intersection equals the badge only if the badge lies wholly inside the card.
      EXPECT_EQ(whole.Intersection(card->ExtraInfo->CanvasBounds()), card->ExtraInfo->CanvasBounds());
      for (const char* part : {"Face", "OverallRating", "PlayerPost", "Country", "LevelCircle", "Name"}) {
        const engine::Node* covered = card->node().FindDescendant(part);
        ASSERT_TRUE(covered) << part;
        // A part that is hidden on this card cannot be covered; the part must still exist, or a
        // renamed node would slip through untested.
        if (covered->ActiveInHierarchy())
          EXPECT_TRUE(covered->CanvasBounds().Intersection(badge).Empty())
              << part << " of " << card->Player->id;
      }
    }
    // More than the seven court cards can give, so at least one bench badge was checked as well.
    EXPECT_GT(badges, 7);
    // Quitting first lets errors raised during the shutdown count too.
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
}

// With a court player's panel and a bench player's open side by side, each covers its whole side (at 20:9 the
// bench's tabs do not show around the bench's panel), and the substitution button between them covers
// none of their controls or texts.
TEST(LineupPanels, TheOpenPanelsCoverTheirSidesAndTheSubstitutionButtonNoneOfTheirControls) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    drive::Driver game({.size = {.width = width, .height = 720}});
    game.LaunchAtHome();
    game.Tap("HomeMenu/MyTeam");
    game.Await("LineupMenu/CourtLineupUI");
    game.Run(1);
    const LineupMenu& menu = *UiHandler::Instance->LineupMenu;
    const PlayerCardUI& court = *menu.CourtLineup->CardCollection[0];
    const auto bench = std::ranges::find_if(menu.BenchLineup->CardCollection, [&](const PlayerCardUI* card) {
      // The bench player shares the court player's post, so that the two can be exchanged and the
      // substitution button appears. The lock is tested before the player's post is read.
      return card->node().ActiveInHierarchy() && card->IsUnLocked && card->Player->post == court.Player->post;
    });
    ASSERT_NE(bench, menu.BenchLineup->CardCollection.end());
    // The court's panel is opened first and given time to settle; the bench tap then has to leave
    // it open beside the second one.
    game.Tap(court.node());
    game.Run(0.6f);
    game.Tap((*bench)->node());
    game.Run(1);
    ASSERT_TRUE(menu.SubstitutionButton->ActiveInHierarchy());

    const engine::Bounds swap = menu.SubstitutionButton->CanvasBounds();
    for (const PlayerInfoUI* panel : {menu.CourtLineup->PlayerInfo, menu.BenchLineup->PlayerInfo}) {
      panel->node().Visit([&](const engine::Node& part) {
        // Only visible buttons and texts count; the button may lie over the plain background of
        // the panels.
        if (!part.ActiveInHierarchy() || (!part.Get<ui::Button>() && !part.Get<ui::Text>())) return;
        EXPECT_TRUE(part.CanvasBounds().Intersection(swap).Empty()) << part.Path();
      });
    }
    const engine::Bounds cover = menu.BenchLineup->PlayerInfo->node().CanvasBounds();
    for (const engine::Node* side : {&menu.BenchLineup->TabGroup->node(), &menu.BenchLineup->node()}) {
      const engine::Bounds under = side->CanvasBounds();
      // The intersection equals the lower area only if the panel covers it completely, tabs
      // included.
      EXPECT_EQ(cover.Intersection(under), under) << side->Path();
    }
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace screens
