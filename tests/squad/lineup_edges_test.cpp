/*
 * Plays through the lineup screen as a user would, with taps, drags and scrolling, and checks what
 * the widgets show, what the profile holds and which requests the backend received. The tests
 * built on the fixture start the game at home, open the menu through the fixture and work on the
 * live menu object. The squad vector is the shared state: its first kLineupSize entries are the
 * court, the rest the bench, and the cards and panels hold pointers to the same players. Changes
 * to the arrangement are sent on leaving the menu, so tests about saving go back to the home menu
 * before they count requests. Many end by launching the game again and comparing the holdings it
 * loads, so widget references taken before that point belong to the earlier start.
 */
#include <algorithm>
#include <functional>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/tooltips.h"
#include "shell/theme/theme.h"
#include "shell/widgets/tabs.h"
#include "squad/cards/player_card_ui.h"
#include "squad/club/club_menu.h"
#include "squad/club/game_item_ui.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/lineup/lineup_parts.h"
#include "squad/player_info/player_info_ui.h"
#include "squad/skills/skill_tree_ui.h"
#include "tests/squad/holdings.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

// Shared steps for the tests below. The helpers read the running game at each call and keep no
// state of their own, so they can be used again after another launch.
struct LineupEdges : test::Journey {
  // Needs the home menu on screen, since it begins with a tap there. The reference is read from
  // the UiHandler after the menu has appeared, so call this again after each launch.
  LineupMenu& Open() {
    game.Tap("HomeMenu/MyTeam");
    game.Await("LineupMenu/CourtLineupUI");
    game.Run(1);
    return *UiHandler::Instance->LineupMenu;
  }

  // Counts the requests recorded so far whose whole path equals the given one. The record carries
  // on across a launch, so tests take a count before the action and compare the difference.
  int Requests(const std::string& path) {
    return static_cast<int>(std::ranges::count(game.backend().Requests(), path, &server::SeenRequest::path));
  }

  // Gives the profile's own vector and not a copy: resizing it or changing a player through it
  // changes the game's state.
  std::vector<model::PlayerPtr>& Squad() { return model::UserProfile().team.playerCollection; }

  // A copy of the court's pointers in slot order, so comparing two of them tells whether the same
  // players stand in the same slots. The squad must hold at least kLineupSize players.
  std::vector<model::PlayerPtr> Lineup() { return {Squad().begin(), Squad().begin() + model::kLineupSize}; }

  /// The first shown bench card that `pick` accepts, or null.
  PlayerCardUI* BenchCard(const LineupMenu& menu, const std::function<bool(const PlayerCardUI&)>& pick) {
    // Hidden cards and cards without a player are passed over before the predicate runs, so a
    // predicate may use Player without checking it.
    for (PlayerCardUI* card : menu.BenchLineup->CardCollection) {
      if (card->node().ActiveInHierarchy() && card->Player && pick(*card)) return card;
    }
    // The callers assert on this null before they use the card, so that a squad without a suitable
    // card fails with a message.
    return nullptr;
  }
};

// Spoils the lineup in the profile before the menu opens, lets the button repair it, and then
// checks the result slot by slot against the whole bench.
TEST_F(LineupEdges, AutoArrangePutsTheBestOfEachPostOnCourtAndItsButtonShowsOnlyWhenThatDiffers) {
  game.LaunchAtHome();
  // A weaker bench player takes a court slot of the same post, so that the lineup is not the automatic one.
  std::vector<model::PlayerPtr>& squad = Squad();
  // Both loop conditions matter: the search stops after the first exchange, because one slot out
  // of order is enough for the button to show.
  bool weakened = false;
  for (std::size_t slot = 0; slot < model::kLineupSize && !weakened; ++slot) {
    const auto weaker =
        std::find_if(squad.begin() + model::kLineupSize, squad.end(), [&](const model::PlayerPtr& player) {
          // The same post is required as well as a lower rating, so that the exchange is a
          // permitted one and leaves a better player of that post on the bench.
          return player->post == squad[slot]->post && player->OverallRating() < squad[slot]->OverallRating();
        });
    if (weaker != squad.end()) weakened = model::UserProfile().team.Substitution(squad[slot], *weaker);
  }
  ASSERT_TRUE(weakened) << "the bench has no weaker player of a court post";
  LineupMenu& menu = Open();
  ASSERT_TRUE(menu.AutoArrangeButton->ActiveSelf());

  const std::vector<model::PlayerPtr> before = Lineup();
  // Counted after the menu has opened and before the button is tapped, so that the difference at
  // the end covers the arranging and the leaving.
  const int saves = Requests("/api/team/arrange/");
  game.Tap(*menu.AutoArrangeButton);
  game.Run(0.5f);
  EXPECT_NE(Lineup(), before);
  EXPECT_EQ(game.fakes.audio.Count("AutoArrange"), 1);
  EXPECT_FALSE(menu.AutoArrangeButton->ActiveSelf());
  // Checks the card and the squad entry of each slot together, so a court that was rearranged in
  // the data but not redrawn fails too.
  for (std::size_t slot = 0; slot < model::kLineupSize; ++slot) {
    SCOPED_TRACE(slot);
    const model::PlayerPtr& player = Squad()[slot];
    EXPECT_EQ(menu.CourtLineup->CardCollection[slot]->Player, player);
    // No bench player of the same post is better.
    for (auto bench = Squad().begin() + model::kLineupSize; bench != Squad().end(); ++bench) {
      // Equal ratings are accepted: with 70 on court, a bench player of 70 passes and one of 71
      // fails.
      if ((*bench)->post == player->post) EXPECT_LE((*bench)->OverallRating(), player->OverallRating());
    }
  }
  game.Tap("LineupMenu/TopBar/Back");
  game.Await("HomeMenu");
  // One request for the whole arrangement, made by the time the home menu is back.
  EXPECT_EQ(Requests("/api/team/arrange/"), saves + 1);
  test::ExpectSavedOnServer(game);
  // Starting again must load the arrangement and not send it a second time.
  EXPECT_EQ(Requests("/api/team/arrange/"), saves + 1);
}

// Opens the setter's panel first and a bench card second, with the bench card chosen by each case.
// Only the case with the same post and an owned card expects the button.
TEST_F(LineupEdges, TheSubstitutionButtonShowsOnlyForTwoOpenPanelsOfOnePostWithAnOwnedBenchCard) {
  struct Pair {
    const char* name;
    /// Picks the bench card opened beside the setter's panel.
    std::function<bool(const PlayerCardUI&)> bench;
    bool shown;
  };
  const Pair pairs[] = {
      {"SamePostOwned",
       [](const PlayerCardUI& card) { return card.IsUnLocked && card.Player->post == model::Post::S; }, true},
      {"OtherPost",
       [](const PlayerCardUI& card) { return card.IsUnLocked && card.Player->post != model::Post::S; },
       false},
      {"SamePostLocked",
       [](const PlayerCardUI& card) { return !card.IsUnLocked && card.Player->post == model::Post::S; },
       false},
  };
  // Each case launches anew, so that no panel is left open from the case before and the button's
  // first check sees one panel only.
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    game.LaunchAtHome();
    LineupMenu& menu = Open();
    PlayerCardUI* bench = BenchCard(menu, pair.bench);
    ASSERT_NE(bench, nullptr) << "the veteran's bench lacks such a card";
    // Slot 0 is the setter's, which is why the cases above compare with Post::S.
    game.Tap(menu.CourtLineup->CardCollection[0]->node());
    game.Run(0.6f);
    EXPECT_FALSE(menu.SubstitutionButton->ActiveSelf()) << "one panel only";
    game.Tap(bench->node());
    game.Run(0.6f);
    EXPECT_EQ(menu.SubstitutionButton->ActiveSelf(), pair.shown);
    test::ExpectSavedOnServer(game);
  }
}

// On a 20:9 screen the two sides share the width: the two panels are equally wide, their bodies and their
// corner buttons where the other's are, and the level bar is the bar alone, with no second frame behind it.
TEST(LineupPanels, TheTwoInfoPanelsLookAlikeOnAWideScreen) {
  // 1600 by 720 is 20:9. The test makes its own driver because the size is given when the driver
  // is constructed, and therefore it repeats the steps of the fixture's Open.
  drive::Driver game({.size = {.width = 1600, .height = 720}});
  game.LaunchAtHome();
  game.Tap("HomeMenu/MyTeam");
  game.Await("LineupMenu/CourtLineupUI");
  game.Run(1);
  LineupMenu& menu = *UiHandler::Instance->LineupMenu;
  game.Tap(menu.CourtLineup->CardCollection[0]->node());
  game.Run(0.6f);
  // Opens the first visible owned card of whatever post, as only the look of the panel counts
  // here. Without the break, further cards would be tapped and the panel would change.
  for (PlayerCardUI* card : menu.BenchLineup->CardCollection) {
    if (card->node().ActiveInHierarchy() && card->IsUnLocked) {
      game.Tap(card->node());
      break;
    }
  }
  game.Run(0.8f);
  const engine::Bounds court = game.Await("LineupMenu/CourtInfo/Figures").CanvasBounds();
  const engine::Bounds bench = game.Await("LineupMenu/BenchInfo/Figures").CanvasBounds();
  EXPECT_NEAR(bench.Size().x, court.Size().x, 1);
  const engine::Bounds court_panel = game.Await("LineupMenu/CourtInfo").CanvasBounds();
  const engine::Bounds bench_panel = game.Await("LineupMenu/BenchInfo").CanvasBounds();
  EXPECT_NEAR(bench_panel.Size().x, court_panel.Size().x, 1);
  // Offsets are measured from each panel's own left edge, since the panels stand at different
  // places. If the court panel starts at 100 with its button at 130, the bench panel starting at
  // 900 needs its button within 1 of 930.
  EXPECT_NEAR(game.Await("LineupMenu/BenchInfo/PowerInfo").CanvasBounds().min.x - bench_panel.min.x,
              game.Await("LineupMenu/CourtInfo/PowerInfo").CanvasBounds().min.x - court_panel.min.x, 1);
  // The bar's node itself must carry no image; one there would be the second frame.
  for (const char* panel : {"LineupMenu/CourtInfo/LevelBar", "LineupMenu/BenchInfo/LevelBar"})
    EXPECT_EQ(game.Await(panel).Get<ui::Image>(), nullptr) << panel;
  game.Quit();
}

// The bubble that explains a post opens beside the bench's group title and points at it: neither it nor its
// arrow covers the title's words and button, nor does it reach into the top bar.
TEST_F(LineupEdges, APostsBubbleLeavesWhatItExplainsInSight) {
  // The bubble is checked twice with the same lambda, once for the title at the top of the bench
  // and once for a title reached through its tab.
  game.LaunchAtHome();
  Open();
  const InfoTooltipUI& bubble = *PopupHandler::Instance->InfoTooltip;
  // Expects the bubble to be opening already and closes it again at the end, so the calls can
  // follow each other.
  const auto expect_clear = [&](const engine::Node& subject) {
    game.Run(0.5f);
    // A failed assertion here leaves the lambda only, and the test goes on after the call.
    ASSERT_TRUE(bubble.ActiveSelf());
    const engine::Bounds seen = subject.CanvasBounds();
    EXPECT_TRUE(bubble.node().CanvasBounds().Intersection(seen).Empty()) << subject.Name();
    EXPECT_TRUE(bubble.Arrow->CanvasBounds().Intersection(seen).Empty()) << subject.Name();
    // The canvas has its origin in the middle and y grows upwards, so half the height is the upper
    // edge. On a canvas 800 high that edge is at 400, and the top bar's height is taken off it.
    const float ceiling = game.world().screen().CanvasSize().y / 2 - theme::kTopBarHeight;
    EXPECT_LE(bubble.node().CanvasBounds().max.y, ceiling + 0.5f) << subject.Name();
    const engine::Bounds arrow = bubble.Arrow->CanvasBounds();
    // The arrow's middle must lie within the title's width, or it would point past it.
    EXPECT_TRUE(arrow.Center().x > seen.min.x && arrow.Center().x < seen.max.x) << subject.Name();
    // The bubble may stand above or below its subject, so the smaller of the two gaps counts. An
    // arrow spanning 101 to 110 over a title ending at 100 has a gap of 1 and passes.
    EXPECT_LT(std::min(std::abs(arrow.min.y - seen.max.y), std::abs(arrow.max.y - seen.min.y)), 2)
        << subject.Name() << ": the arrow's tip touches it";
    // A tap away from the bubble dismisses it, so that the next call does not find the old one
    // still open.
    game.TapAt({0, 300});
    game.Run(0.5f);
  };
  game.Tap("LineupMenu/BenchLineupUI/TitleOH/PostInfo");
  expect_clear(game.Await("LineupMenu/BenchLineupUI/TitleOH"));
  // The liberos' title is brought into view by its tab, and the second of running lets the
  // scrolling finish before its button is tapped.
  game.Tap("LineupMenu/BenchLineupUI/TabL");
  game.Run(1);
  game.Tap("LineupMenu/BenchLineupUI/TitleL/PostInfo");
  expect_clear(game.Await("LineupMenu/BenchLineupUI/TitleL"));
}

// Every tab of a bar reads at one size, the size at which the longest fits, on the lineup's bench and in the
// shop, at 16:9 where they are narrowest.
TEST_F(LineupEdges, TheTabsOfABarShareOneLabelSize) {
  // Takes the first visible label as the measure and compares the others with it, so it needs no
  // knowledge of which label is the longest.
  const auto expect_one_size = [&](const char* bar) {
    SCOPED_TRACE(bar);
    std::vector<float> sizes;
    for (const ui::Text* label : game.Await(bar).GetAllInChildren<ui::Text>()) {
      if (label->node().ActiveInHierarchy()) sizes.push_back(label->DrawnSize());
    }
    // Must stay an assertion: with no labels found, front() on the empty vector below would be
    // undefined behaviour.
    ASSERT_GE(sizes.size(), 4U);
    EXPECT_GE(sizes.front(), 18);
    // With a first label of 20, one of 20.2 passes and one of 20.5 fails.
    EXPECT_THAT(sizes, testing::Each(testing::FloatNear(sizes.front(), 0.3f)));
  };
  game.LaunchAtHome();
  Open();
  expect_one_size("LineupMenu/BenchLineupUI/Tabs");
  game.Tap("LineupMenu/TopBar/Back");
  game.Tap("HeaderUI/Gem");
  game.Await("ShopMenu/TabGroup");
  game.Run(1);
  expect_one_size("ShopMenu/TabGroup");
}

// A tab brings its group's title to the top of the bench, below the soft edge that fades what lies above,
// so that it reads as every other title.
TEST_F(LineupEdges, ATabsTitleStandsClearOfTheBenchsSoftEdge) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  const ui::ScrollView& bench = *menu.BenchLineup->Bench;
  // The tabs are tapped in turn on one open menu, so each scroll starts where the last one ended.
  for (const char* tab : {"MB", "S", "L"}) {
    SCOPED_TRACE(tab);
    game.Tap(std::string("LineupMenu/BenchLineupUI/Tab") + tab);
    game.Run(1);
    // Proves that the bench has scrolled at all; at offset 0 the title's place would say nothing
    // about the tab.
    ASSERT_GT(bench.Offset(), 0);
    // The upper limit of what is drawn unfaded: with the bench's top at 200 and a soft edge of 30
    // it is 170, and a title reaching 171 still passes.
    const float top = bench.node().CanvasBounds().max.y - bench.node().Get<ui::Mask>()->soft_edges.top;
    EXPECT_LE(game.Await(std::string("LineupMenu/BenchLineupUI/Title") + tab).CanvasBounds().max.y, top + 1);
  }
}

// The lit tab names the group the bench shows, however the list came there: a tab, a court player's panel
// that scrolls to his post, or the user's own scrolling.
TEST_F(LineupEdges, TheLitTabFollowsTheBench) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  const TabGroupUI& tabs = *menu.BenchLineup->TabGroup;
  ui::ScrollView& bench = *menu.BenchLineup->Bench;
  // Joins the names of all lit tabs, so comparing with one name also checks the number: two lit
  // tabs would give \"TabOHTabL\" and none an empty string.
  const auto lit = [&] {
    std::string names;
    for (const TabButtonUI* tab : tabs.TabCollection) {
      if (tab->Selected()) names += tab->node().Name();
    }
    return names;
  };
  // The card's node for the first court player of the post, or null when there is none. The cast
  // gives both returns the same type, which the lambda's deduced return type requires.
  const auto court_post = [&](model::Post post) {
    for (PlayerCardUI* card : menu.CourtLineup->CardCollection) {
      if (card->Player && card->Player->post == post) return &card->node();
    }
    return static_cast<engine::Node*>(nullptr);
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* tab;
  };
  // The steps share one launch and their order matters: each starts from the scroll position and
  // panel the previous one left. Scrolling to the top, for instance, only shows something because
  // the liberos' tab has moved the list before it.
  const Case cases[] = {
      {"opening", [] {}, "TabOH"},
      {"the liberos' tab", [&] { game.Tap("LineupMenu/BenchLineupUI/TabL"); }, "TabL"},
      {"scrolled back to the top", [&] { bench.SetOffset(0); }, "TabOH"},
      {"a setter's panel", [&] { game.Tap(*court_post(model::Post::S)); }, "TabS"},
      {"closed and scrolled to the end",
       [&] {
         // The setter's panel is closed first, so that the last step tests the user's scrolling
         // without a court panel open.
         menu.HideInfo(*menu.CourtLineup->PlayerInfo);
         game.Run(1);
         bench.SetOffset(bench.Range());
       },
       "TabL"},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.what);
    step.act();
    // Lets the scrolling and the tabs settle before the lit one is read.
    game.Run(1);
    EXPECT_EQ(lit(), step.tab);
  }
}

// Follows one exchange through its three stages: the squad and the panels change at once, each
// card changes when its panel closes, and the server hears of it on leaving the menu.
TEST_F(LineupEdges, TheSubstitutionButtonExchangesThePanelsPlayersAndClosingSavesIt) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  PlayerCardUI* bench = BenchCard(
      menu, [](const PlayerCardUI& card) { return card.IsUnLocked && card.Player->post == model::Post::S; });
  ASSERT_NE(bench, nullptr);
  // Copies of the pointers, because the squad entry and the card are about to refer to other
  // players.
  const model::PlayerPtr setter = Squad()[0];
  const model::PlayerPtr coming = bench->Player;
  game.Tap(menu.CourtLineup->CardCollection[0]->node());
  game.Run(0.6f);
  game.Tap(bench->node());
  game.Run(0.6f);
  // Remembers which widgets were the court's before the tap. After it the menu's PlayerInfo
  // members have traded places, and these pointers tell the objects apart from their roles.
  PlayerInfoUI* const court_panel = menu.CourtLineup->PlayerInfo;
  PlayerCardUI* const court_card = menu.CourtLineup->CardCollection[0];
  const int opened = game.fakes.audio.Count("OpenPopup");
  game.Tap(*menu.SubstitutionButton);
  // Read straight after the tap, while the panels are still on their way; a second later the flag
  // must have been cleared.
  EXPECT_TRUE(menu.IsDraging);
  game.Run(1);
  EXPECT_FALSE(menu.IsDraging);
  EXPECT_EQ(Squad()[0], coming);
  EXPECT_EQ(menu.CourtLineup->PlayerInfo->Player, coming);
  EXPECT_EQ(menu.BenchLineup->PlayerInfo->Player, setter);
  EXPECT_EQ(game.fakes.audio.Count("Substitution"), 1);
  // The panels crossed over as they were, without opening again, and each points at its new side's card.
  EXPECT_EQ(menu.BenchLineup->PlayerInfo, court_panel);
  // The former court panel now belongs to the bench, so its card link must have moved to the bench
  // card.
  EXPECT_EQ(court_panel->Card.get(), bench);
  EXPECT_EQ(menu.CourtLineup->PlayerInfo->Card.get(), court_card);
  EXPECT_TRUE(menu.BenchLineup->node().CanvasBounds().Contains(court_panel->node().CanvasBounds().Center()));
  EXPECT_EQ(game.fakes.audio.Count("OpenPopup"), opened);
  EXPECT_EQ(court_card->Player, setter) << "a card changes when its panel closes";
  game.Tap("LineupMenu/CourtInfo/Close");
  game.Run(0.6f);
  EXPECT_EQ(court_card->Player, coming);
  // Between the two closings both cards show the incoming player, as the bench card waits for its
  // own panel.
  EXPECT_EQ(bench->Player, coming);
  game.Tap("LineupMenu/BenchInfo/Close");
  game.Run(0.6f);
  EXPECT_EQ(menu.CourtLineup->CardCollection[0]->Player, coming);
  EXPECT_EQ(bench->Player, setter);
  // Taken after both panels have closed, so the one request counted below comes from leaving the
  // menu.
  const int saves = Requests("/api/team/arrange/");
  game.Tap("LineupMenu/TopBar/Back");
  game.Await("HomeMenu");
  EXPECT_EQ(Requests("/api/team/arrange/"), saves + 1);
  test::ExpectSavedOnServer(game);
  // Compared by pk and not by pointer, since the squad has been loaded anew by the launch.
  EXPECT_EQ(Squad()[0]->pk, coming->pk);
}

/// A drop, from a card to a card, and whether it exchanges the two players.
struct Drop {
  const char* name;
  std::function<PlayerCardUI*(LineupEdges&, const LineupMenu&)> from;
  // Receives the dragged card as well, since whether a target suits depends on that card's post.
  std::function<PlayerCardUI*(LineupEdges&, const LineupMenu&, const PlayerCardUI&)> to;
  bool exchanged;
};

// Each case names a source and a target by rule, not by fixed position, drags one onto the other
// in a fresh game and checks cards, squad, sound and saved state.
TEST_F(LineupEdges, ACardIsExchangedOnlyWhereItsPostMayGo) {
  const auto court_oh = [](LineupEdges&, const LineupMenu& menu) {
    return menu.CourtLineup->CardCollection[1];
  };
  // The returned lambda keeps the two flags by value because it is called long after this call has
  // ended. The inner one may capture by reference, as BenchCard uses it only while it runs.
  const auto bench_of = [](bool unlocked, bool same_post) {
    return [unlocked, same_post](LineupEdges& test, const LineupMenu& menu, const PlayerCardUI& from) {
      return test.BenchCard(menu, [&](const PlayerCardUI& card) {
        // The dragged card may itself be on the bench, and is excluded by address so that it is
        // not dropped onto itself.
        return &card != &from && card.IsUnLocked == unlocked &&
               (card.Player->post == from.Player->post) == same_post;
      });
    };
  };
  const auto owned_bench = [](LineupEdges& test, const LineupMenu& menu) {
    return test.BenchCard(menu, [](const PlayerCardUI& card) { return card.IsUnLocked; });
  };
  const auto slot_of = [](bool same_post) {
    return [same_post](LineupEdges&, const LineupMenu& menu, const PlayerCardUI& from) -> PlayerCardUI* {
      for (PlayerCardUI* slot : menu.CourtLineup->CardCollection) {
        // With same_post false the comparison picks the first slot of a different post: a bench
        // player S against a slot OH gives false == false, which is true. It needs a player in
        // each slot it looks at.
        if ((slot->Player->post == from.Player->post) == same_post) return slot;
      }
      return nullptr;
    };
  };
  const Drop drops[] = {
      {"CourtOntoOwnedBenchOfItsPost", court_oh, bench_of(true, true), true},
      {"CourtOntoLockedBenchOfItsPost", court_oh, bench_of(false, true), false},
      {"CourtOntoOwnedBenchOfAnotherPost", court_oh, bench_of(true, false), false},
      {"BenchOntoBenchOfItsPost", owned_bench, bench_of(true, true), false},
      {"BenchOntoSlotOfItsPost", owned_bench, slot_of(true), true},
      {"BenchOntoSlotOfAnotherPost", owned_bench, slot_of(false), false},
  };
  for (const Drop& drop : drops) {
    SCOPED_TRACE(drop.name);
    game.LaunchAtHome();
    LineupMenu& menu = Open();
    PlayerCardUI* from = drop.from(*this, menu);
    ASSERT_NE(from, nullptr);
    PlayerCardUI* to = drop.to(*this, menu, *from);
    ASSERT_NE(to, nullptr) << "the veteran's squad lacks such a card";
    // Both players are noted before the drag, since afterwards the cards may already hold each
    // other's.
    const model::PlayerPtr dragged = from->Player;
    const model::PlayerPtr target = to->Player;
    // The whole squad is copied, not just the court, so that a refused drop which altered only the
    // bench would show as well.
    const std::vector<model::PlayerPtr> before = Squad();
    const int sounds = game.fakes.audio.Count("Substitution");
    game.Drag(from->node(), to->node());
    game.Run(0.5f);
    EXPECT_FALSE(menu.IsDraging);
    if (drop.exchanged) {
      EXPECT_EQ(to->Player, dragged);
      EXPECT_EQ(from->Player, target);
      EXPECT_NE(Squad(), before);
    } else {
      EXPECT_EQ(to->Player, target);
      EXPECT_EQ(Squad(), before);
    }
    // The sound counts as a second witness of the exchange: it must play once for an accepted drop
    // and not at all for a refused one.
    EXPECT_EQ(game.fakes.audio.Count("Substitution") - sounds, drop.exchanged ? 1 : 0);
    game.Tap("LineupMenu/TopBar/Back");
    game.Await("HomeMenu");
    test::ExpectSavedOnServer(game);
  }
}

// Covers two ways of leaving with nothing to save: a visit without any change, and a visit whose
// changes cancel each other out.
TEST_F(LineupEdges, AnExchangeUndoneOrNoneAtAllSendsNothing) {
  game.LaunchAtHome();
  const int saves = Requests("/api/team/arrange/");
  Open();
  game.Tap("LineupMenu/TopBar/Back");
  game.Await("HomeMenu");
  LineupMenu& menu = Open();
  // The two outside hitters change places, and back.
  for (int time = 0; time < 2; ++time) {
    // Slots 1 and 4 are of the same post, so the exchange is allowed. The first pass turns A, B
    // into B, A and the second restores A, B.
    game.Drag(menu.CourtLineup->CardCollection[1]->node(), menu.CourtLineup->CardCollection[4]->node());
    game.Run(0.5f);
  }
  // Shows that both drags were carried out; without this, drags that did nothing would also lead
  // to no request.
  EXPECT_EQ(game.fakes.audio.Count("Substitution"), 2);
  game.Tap("LineupMenu/TopBar/Back");
  game.Await("HomeMenu");
  // Compared with the count taken before the first visit, so this covers both visits.
  EXPECT_EQ(Requests("/api/team/arrange/"), saves);
  test::ExpectSavedOnServer(game);
}

TEST_F(LineupEdges, ASquadOfSevenHidesThePostGroupsAndTheirTabsDoNotScroll) {
  game.LaunchAtHome();
  // Taken before the squad is cut down, because the server keeps the full squad and the game's
  // copy no longer matches it at the end.
  const test::Holdings on_server = test::InMemory();
  // Drops everyone after the court. It comes before the menu opens, so that the bench is drawn
  // from the shortened squad.
  Squad().resize(model::kLineupSize);
  LineupMenu& menu = Open();
  BenchLineupUI& bench = *menu.BenchLineup;
  // Asks for owned cards only, as cards of locked players may still be on show.
  EXPECT_EQ(BenchCard(menu, [](const PlayerCardUI& card) { return card.IsUnLocked; }), nullptr);
  for (engine::Node* title : {bench.TitleOH, bench.TitleOP, bench.TitleMB, bench.TitleS, bench.TitleL})
    EXPECT_FALSE(title->ActiveSelf()) << title->Name();
  for (engine::Node* group :
       {bench.OutsideHitters, bench.OppositeHitters, bench.MiddleBlockers, bench.Setters, bench.Liberos})
    EXPECT_FALSE(group->ActiveSelf()) << group->Name();
  EXPECT_TRUE(bench.LockedPlayers->ActiveSelf());
  const engine::Vec3 rest = bench.Bench->Content().LocalPosition();
  // Calls the scrolling directly with each of the five tab indexes, 0 to 4; with the groups hidden
  // none of them may move the content.
  for (int tab = 0; tab < 5; ++tab) bench.ScrollBench(tab);
  game.Run(0.6f);
  EXPECT_EQ(bench.Bench->Content().LocalPosition(), rest);
  // A court card still opens, and no substitution is offered.
  game.Tap(menu.CourtLineup->CardCollection[0]->node());
  game.Run(0.6f);
  EXPECT_FALSE(menu.CourtLineup->PlayerInfo->IsHidden);
  EXPECT_FALSE(menu.SubstitutionButton->ActiveSelf());
  // Only the game's copy lost its bench.
  test::ExpectSavedOnServer(game, on_server);
}

/// A level-up the game refuses by itself, before asking the server.
struct LocalRefusal {
  const char* name;
  /// Brings the opened player to the state refused.
  std::function<void(model::PlayerClass&)> arrange;
  // The message expected in the box. It also decides when the state is arranged, before or after
  // the panel opens.
  const char* message;
};

// Puts the player or the purse into each refused state, taps the button and checks that the
// message comes without a request and without any change to the holdings.
TEST_F(LineupEdges, ALevelUpTheGameCanRefuseItselfSendsNoRequest) {
  // Sets rarity and level together, with 999 cards so that a lack of cards is not what stops the
  // level-up. The values are captured by copy because the lambda runs after this call has ended.
  const auto at_top = [](model::PlayerRarity rarity, int level) {
    return [rarity, level](model::PlayerClass& player) {
      player.rarity = rarity;
      player.level = level;
      player.card = 999;
    };
  };
  const LocalRefusal refusals[] = {
      {"RookieAtTen", at_top(model::PlayerRarity::Rki, 10), "MaxLevel"},
      {"ProAtEight", at_top(model::PlayerRarity::Pro, 8), "MaxLevel"},
      {"StarAtFive", at_top(model::PlayerRarity::Str, 5), "MaxLevel"},
      {"CardsSpentSinceOpening", [](model::PlayerClass& player) { player.card = 0; }, "NotEnoughCard"},
      {"CoinsSpentSinceOpening", [](model::PlayerClass&) { model::UserProfile().coin = 0; }, "NotEnoughCoin"},
  };
  const server::AccountState state = test::RichVeteran();
  for (const LocalRefusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    // Each refusal starts from the same account state, so the coins or cards taken away for one
    // case are back for the next.
    game.LaunchAtHome(state);
    const test::Holdings on_server = test::InMemory();
    LineupMenu& menu = Open();
    PlayerInfoUI& panel = *menu.CourtLineup->PlayerInfo;
    // The conversion to std::string makes this compare the text; two plain character pointers
    // would be compared by address.
    const bool at_top_level = refusal.message == std::string("MaxLevel");
    // A top level is shown as it opens; a change after the opening meets the button still shown.
    if (at_top_level) refusal.arrange(*Squad()[0]);
    game.Tap(menu.CourtLineup->CardCollection[0]->node());
    game.Run(1);
    ASSERT_TRUE(panel.BtnLevelUp->ActiveSelf()) << "the veteran's setter lacks the cards";
    if (at_top_level) {
      // Levels are shown on one scale whatever the rarity: the rookie at 10, the pro at 8 and the
      // star at 5 all show 10.
      EXPECT_EQ(panel.Player->ShowLevel(), 10);
      EXPECT_FALSE(panel.UpgradeOverallRating->ActiveSelf());
    } else {
      refusal.arrange(*panel.Player);
    }
    const int level = panel.Player->level;
    const int sent = Requests("/api/player/levelup/");
    // Taken after the state has been arranged, so it is the altered holdings that the refused tap
    // must leave alone.
    const test::Holdings in_memory = test::InMemory();
    game.Tap(*panel.BtnLevelUp);
    EXPECT_EQ(game.AwaitMessage(), refusal.message);
    game.Run(0.5f);
    EXPECT_EQ(Requests("/api/player/levelup/"), sent);
    EXPECT_EQ(panel.Player->level, level);
    EXPECT_EQ(test::InMemory(), in_memory);
    // The game's copy was changed to meet each refusal; the server still holds what it held.
    test::ExpectSavedOnServer(game, on_server);
  }
}

// Launches twice: the first start only tells which player stands in slot 0 and what his next two
// levels cost, the second plays with that many cards on the account.
TEST_F(LineupEdges, ALevelUpWithCardsToSpareStaysReadyForTheNext) {
  server::AccountState state = test::RichVeteran();
  game.LaunchAtHome(state);
  const model::PlayerPtr first = Squad()[0];
  model::MetaHandler& meta = model::Meta();
  // Cards enough for two levels, on the server as in the game.
  const int two_levels = meta.GetPlayerLevelData(first->rarity, first->level).card +
                         meta.GetPlayerLevelData(first->rarity, first->level + 1).card;
  // If the two levels cost 10 and 20 cards, the account gets 30: the first level-up leaves 20,
  // just enough for the button to stay. The change takes effect with the launch below.
  state.cards[first->id] = two_levels;
  game.LaunchAtHome(state);
  LineupMenu& menu = Open();
  PlayerInfoUI& panel = *menu.CourtLineup->PlayerInfo;
  game.Tap(menu.CourtLineup->CardCollection[0]->node());
  game.Run(1);
  ASSERT_EQ(panel.Player->id, first->id);
  ASSERT_GE(panel.Player->card, two_levels);
  EXPECT_TRUE(panel.BtnLevelUp->ActiveSelf());
  EXPECT_FALSE(panel.BtnAddCard->ActiveSelf());
  const int level = panel.Player->level;
  game.Tap(*panel.BtnLevelUp);
  // Waits for the level itself and not for a fixed time, since the level-up goes through the
  // server.
  game.RunUntil([&] { return panel.Player->level == level + 1; }, "the level-up");
  game.Run(1);
  // The panel must have redrawn itself with the remaining cards: still the level-up button, not
  // the one for adding cards.
  EXPECT_TRUE(panel.BtnLevelUp->ActiveSelf());
  EXPECT_FALSE(panel.BtnAddCard->ActiveSelf());
  test::ExpectSavedOnServer(game);
}

// Visits two players' trees one after the other in the same run, so that anything the first
// drawing leaves behind shows up in the second's count.
TEST_F(LineupEdges, TheSkillTreeIsRedrawnForTheNextPlayerWithoutTheLastOnesLines) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  // Two players whose trees differ in their lines.
  const auto lines_of = [](const model::PlayerClass& player) {
    model::PlayerSkillTree tree;
    tree.Clone(player.skillTree);
    int lines = 0;
    // Counts a line for each parent link whose parent is in the same tree. A node with parents 1
    // and 2, in a tree that holds 1 but not 2, adds one line.
    for (const model::PlayerSkillNode& node : tree.SkillCollection) {
      for (const int parent : node.parent) {
        lines += static_cast<int>(
            std::ranges::count(tree.SkillCollection, parent, &model::PlayerSkillNode::node) > 0);
      }
    }
    return lines;
  };
  const std::vector<PlayerCardUI*>& court = menu.CourtLineup->CardCollection;
  const auto other = std::ranges::find_if(court, [&](const PlayerCardUI* card) {
    // The counts must differ, or a first tree that was never redrawn would pass for the second.
    return lines_of(*card->Player) != lines_of(*court[0]->Player);
  });
  ASSERT_NE(other, court.end()) << "every tree on court has as many lines";
  for (PlayerCardUI* card : {court[0], *other}) {
    SCOPED_TRACE(card->Player->id);
    game.Tap(*card->PlayerInfoMenuButton);
    game.Await("PlayerInfoMenu/SkillTreeUI");
    game.Run(1);
    SkillTreeUI& tree = *UiHandler::Instance->PlayerInfo->SkillTree;
    // The drawer has one child for each line, so leftovers from the last player would make this
    // number too large.
    EXPECT_EQ(static_cast<int>(tree.BranchDrawer->node().Children().size()), lines_of(*card->Player));
    EXPECT_EQ(tree.allNodes.size(), card->Player->skillTree.SkillCollection.size());
    game.Tap("PlayerInfoMenu/TopBar/Back");
    game.AwaitGone("PlayerInfoMenu");
  }
  test::ExpectSavedOnServer(game);
}

// Follows a logo from trying it on, through the confirmation, to the profile and back from the
// server.
TEST_F(LineupEdges, ALogoBoughtInTheChooserBecomesTheTeamsAndIsKeptAcrossARestart) {
  const server::AccountState state = test::RichVeteran();
  game.LaunchAtHome(state);
  LineupMenu& menu = Open();
  game.Tap("LineupMenu/ChooseLogo");
  game.Await("ChooseLogoPopupUI");
  const std::vector<GameItemUI*>& cards = menu.TeamInformation->ChooseLogoPopup->LogoCollection;
  // Looks for a logo that can be bought by itself: shown, not owned, not part of a bundle and with
  // a price above zero, so that the coins must change.
  const auto locked = std::ranges::find_if(cards, [](const GameItemUI* card) {
    return card->IsActive && !card->IsInInventory && !card->IsInPack && card->GameItem->cost.price > 0;
  });
  ASSERT_NE(locked, cards.end()) << "the veteran owns every logo";
  GameItemUI& card = **locked;
  // The item is held by its own pointer, because its id and price are still needed after the
  // chooser has closed.
  const model::GameItemPtr logo = card.GameItem;
  const int before = model::UserProfile().team.logo;
  const int coins = model::UserProfile().coin;

  game.Tap(card.node());
  EXPECT_TRUE(card.PurchaseButton->ActiveSelf());
  EXPECT_EQ(model::UserProfile().team.logo, before) << "only tried on";
  game.Tap(*card.PurchaseButton);
  EXPECT_EQ(game.AwaitMessage(), "AreYouSure");
  game.Tap("MsgBox/Yes");
  // The team stores its logo as a number and the item its id as text, hence the conversion. The
  // wait ends once the purchase has also put the logo on.
  game.RunUntil([&] { return model::UserProfile().team.logo == std::stoi(logo->itemId); }, "the logo kept");
  game.AwaitGone("ChooseLogoPopupUI");
  EXPECT_EQ(model::UserProfile().coin, coins - logo->cost.price);
  EXPECT_TRUE(model::UserProfile().gameItem.GetGameItem(model::GameItemType::Logo, logo->itemId));
  test::ExpectSavedOnServer(game);
  EXPECT_EQ(model::UserProfile().team.logo, std::stoi(logo->itemId));
}

// Every buy button of the rows the chooser shows in full stands clear of the list's faded lower edge, where
// it would look switched off, and of its card's lower edge; the chooser's ribbon stands clear of the screen's
// top.
TEST_F(LineupEdges, TheLogoChoosersBuyButtonsAreNotFaded) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  game.Tap("LineupMenu/ChooseLogo");
  game.Await("ChooseLogoPopupUI");
  game.Run(0.5f);
  const engine::Node& list = game.Await("ChooseLogoPopupUI/List");
  const engine::Bounds view = list.CanvasBounds();
  // With y growing upwards, the fade reaches from the view's lower edge up to this height: an edge
  // at -200 with a fade of 30 gives -170.
  const float faded_below = view.min.y + list.Get<ui::Mask>()->soft_edges.bottom;
  int shown = 0;
  for (const GameItemUI* card : menu.TeamInformation->ChooseLogoPopup->LogoCollection) {
    const engine::Bounds bounds = card->node().CanvasBounds();
    // A card that sticks out below the view belongs to a row shown only in part, whose button may
    // well be faded.
    if (!card->node().ActiveInHierarchy() || bounds.min.y < view.min.y) continue;
    ++shown;
    const engine::Node* buy = card->node().FindDescendant("PurchaseButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_GE(buy->CanvasBounds().min.y, faded_below) << card->node().Name();
    EXPECT_GE(buy->CanvasBounds().min.y, bounds.min.y + theme::kCard.bevel + theme::kSmallGap)
        << card->node().Name();
  }
  // Keeps the loop from passing by having checked nothing, or next to nothing.
  EXPECT_GE(shown, 8);
  const engine::Node& chooser = game.Await("ChooseLogoPopupUI");
  const engine::Node* ribbon = chooser.FindChild("Title");
  ASSERT_NE(ribbon, nullptr);
  EXPECT_GE(chooser.Parent()->CanvasBounds().max.y - ribbon->CanvasBounds().max.y, theme::kGap);
}

// Tries on a logo that is not owned and closes the chooser, then checks the profile, the requests,
// the chooser's marks on reopening and the saved state.
TEST_F(LineupEdges, ALogoTriedOnButNotBoughtIsNotKept) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  const int before = model::UserProfile().team.logo;
  game.Tap("LineupMenu/ChooseLogo");
  game.Await("ChooseLogoPopupUI");
  // This reference and the iterator found in it are used again after the chooser has been closed
  // and reopened, so the collection must stay in place between the two.
  const std::vector<GameItemUI*>& cards = menu.TeamInformation->ChooseLogoPopup->LogoCollection;
  const auto locked = std::ranges::find_if(
      cards, [](const GameItemUI* card) { return card->IsActive && !card->IsInInventory; });
  ASSERT_NE(locked, cards.end());
  // Counted before the logo is tried on, so that a request sent by the trying on would be noticed
  // as well as one sent by the closing.
  const int sent = Requests("/api/inventory/select/");
  game.Tap((*locked)->node());
  game.Tap("ChooseLogoPopupUI/Close");
  game.AwaitGone("ChooseLogoPopupUI");
  EXPECT_EQ(model::UserProfile().team.logo, before);
  EXPECT_EQ(Requests("/api/inventory/select/"), sent);
  // Opened again, the team's own logo is the marked one.
  game.Tap("LineupMenu/ChooseLogo");
  game.Await("ChooseLogoPopupUI");
  for (const GameItemUI* card : cards) {
    if (card->IsActive) EXPECT_EQ(card->SelectedIcon->ActiveSelf(), card->IsWorn() && card->IsInInventory);
  }
  // The logo tried on must have lost its worn state, not just its mark.
  EXPECT_FALSE((*locked)->IsWorn());
  test::ExpectSavedOnServer(game);
  EXPECT_EQ(model::UserProfile().team.logo, before);
}

TEST_F(LineupEdges, ALogoOnlyABundleSellsLeadsToTheClubsBundles) {
  game.LaunchAtHome();
  LineupMenu& menu = Open();
  game.Tap("LineupMenu/ChooseLogo");
  game.Await("ChooseLogoPopupUI");
  const std::vector<GameItemUI*>& cards = menu.TeamInformation->ChooseLogoPopup->LogoCollection;
  // Picks the first shown logo flagged as part of a bundle; its purchase button leads to another
  // menu where a logo sold singly would ask for confirmation.
  const auto bundled =
      std::ranges::find_if(cards, [](const GameItemUI* card) { return card->IsActive && card->IsInPack; });
  ASSERT_NE(bundled, cards.end()) << "no logo is sold only in a bundle";
  game.Tap((*bundled)->node());
  game.Tap(*(*bundled)->PurchaseButton);
  game.AwaitGone("ChooseLogoPopupUI");
  game.Await("ClubMenu");
  EXPECT_EQ(UiHandler::Instance->CurrentMenu, MenuNameEnum::Club);
  // The club must open on its bundles and not merely open, so the item type it shows is checked
  // too.
  EXPECT_EQ(UiHandler::Instance->ClubMenu->Type, model::GameItemType::Pack);
  test::ExpectSavedOnServer(game);
}

}  // namespace
}  // namespace screens
