#include <gmock/gmock.h>

#include "core/util/extention.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/league/league_table.h"
#include "match/game/game_handler.h"
#include "match_view/assistant/assistant_analysor.h"
#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/theme/theme.h"
#include "tests/support/fake_device.h"
#include "tests/support/journey.h"

namespace {

using screens::AssistantAnalysor;
using Note = AssistantAnalysor::AnalysNote;
using model::PlayerRarity;

constexpr PlayerRarity R = PlayerRarity::Rki;
constexpr PlayerRarity P = PlayerRarity::Pro;
constexpr PlayerRarity S = PlayerRarity::Str;

/// A squad whose slots S, OH1, MB, OP, OH2, L and Out hold players of these rarities.
model::TeamClass Squad(const std::array<PlayerRarity, 7>& rarities) {
  model::TeamClass team;
  std::string model::TeamArrangeClass::*const slots[] = {
      &model::TeamArrangeClass::S,  &model::TeamArrangeClass::OH1, &model::TeamArrangeClass::MB,
      &model::TeamArrangeClass::OP, &model::TeamArrangeClass::OH2, &model::TeamArrangeClass::L,
      &model::TeamArrangeClass::Out};
  for (std::size_t i = 0; i < rarities.size(); ++i) {
    auto player = std::make_shared<model::PlayerClass>();
    player->pk = "pk" + std::to_string(i);
    player->id = "P" + std::to_string(i);
    player->rarity = rarities[i];
    team.playerCollection.push_back(player);
    team.arrange.*slots[i] = player->pk;
  }
  return team;
}

TEST(LineupAnalysis, NotesFollowTheRaritiesOfTheSlotsInTheirDisplayOrder) {
  struct Case {
    std::array<PlayerRarity, 7> lineup;  // S, OH1, MB, OP, OH2, L, Out
    std::vector<Note> notes;
  };
  const Case cases[] = {
      {{S, R, R, R, R, S, R}, {Note::NoPassTargetCritical}},
      {{P, R, S, R, R, R, R},
       {Note::LowChansePassForMB, Note::SetterNotStar, Note::LBSubVeryWeak, Note::NoWayResiveCritical}},
      {{R, S, R, S, S, R, R}, {Note::NotAblePassForMB, Note::SetterNotStar, Note::NoWayResiveCritical}},
      {{S, S, S, S, S, S, S}, {}},
      {{R, R, R, R, R, R, R}, {Note::SetterNotStar, Note::NoWayResiveCritical}},
      // A star setter with a single star outside hitter: unbalanced, yet someone to set for.
      {{S, S, R, R, R, S, R}, {Note::BadBalance}},
      // Both middle blockers stars behind a star setter: no note on passing to them.
      {{S, R, S, R, R, S, S}, {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.lineup));
    AssistantAnalysor::Analysor rules;
    EXPECT_EQ(rules.Analys(Squad(row.lineup), true), row.notes);
  }
}

TEST(LineupAnalysis, UnsortedNotesKeepTheOrderOfTheRulesAndAnEmptySlotIsNoStar) {
  AssistantAnalysor::Analysor rules;
  EXPECT_THAT(rules.Analys(Squad({P, R, S, R, R, R, R}), false),
              testing::ElementsAre(Note::LBSubVeryWeak, Note::LowChansePassForMB, Note::SetterNotStar,
                                   Note::NoWayResiveCritical));
  model::TeamClass team = Squad({S, S, S, S, S, S, S});
  team.arrange.L = "nobody";
  team.arrange.Out.clear();
  EXPECT_THAT(rules.Analys(team, true), testing::ElementsAre(Note::LBSubVeryWeak, Note::NoWayResiveCritical));
}

struct Guide : test::Journey {
  static screens::OnboardingHandler& guide() { return *screens::OnboardingHandler::Instance; }
  static screens::AssistantCoach& coach() { return *guide().assistant.Coach; }
  static screens::AssistantMask& mask() { return *guide().assistant.Mask; }
  /// What the coach says first after the splash, or "" when he says nothing.
  std::string FirstWords() {
    game.Run(2);
    return game.Shows("AssistantCoach") ? coach().Key() : "";
  }
  /// A newcomer with a full basket, led by the mask to the first pack's box, whose open button it then holds.
  void OpenTheFirstPackBoxByTheMask() {
    game.LaunchAtHome({.played = 3, .won = 3, .balls = 10, .baskets_opened = 0});
    game.Tap("AssistantCoach/Ok");
    game.Await("AssistantMask");
    game.Run(0.5f);
    game.Tap("AssistantMask/Target");
    game.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
  }
};

TEST_F(Guide, TheStepAfterTheSplashFollowsTheWonGames) {
  struct Case {
    server::AccountState state;
    std::string words;
  };
  game.PatchConfig("ballBasket", R"({"capacity": 10, "dayLimit": 3, "firstDayLimit": 3})");
  const Case cases[] = {
      {{.played = 0, .won = 0}, "Welcome"},
      {{.played = 1, .won = 1}, "BallBasket"},
      {{.played = 2, .won = 2}, "Continue"},
      {{.played = 3, .won = 3, .balls = 10, .baskets_opened = 0}, "OpenBallBasket"},
      // With the basket empty and too few cards for slot OP, nothing is left to show.
      {{.played = 3, .won = 3, .balls = 0, .baskets_opened = 1}, ""},
      // An account staged with four wins is already in the leagues, so the league step has nothing to do.
      {{.played = 4, .won = 4, .league_points = 10}, ""},
      {{.played = 9, .won = 9}, ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << *row.state.won << " " << row.words);
    game.LaunchAtHome(row.state);
    EXPECT_EQ(FirstWords(), row.words);
    EXPECT_EQ(guide().StartOnboarding(), *row.state.won >= 4);
  }
}

TEST_F(Guide, WithTheRemoteFlagANewUserGoesStraightIntoTheFirstLesson) {
  game.PatchConfig("UIData", R"({"tutorialAfterCreateAcount": true})");
  game.LaunchAtHome({.played = 0, .won = 0});
  game.RunUntil([] { return match::GameHandler::ins != nullptr; }, "the first lesson");
  EXPECT_FALSE(game.Shows("AssistantCoach"));
  EXPECT_EQ(game.fakes.analytics.Count("Onboarding:1-ShowMsg"), 0);
}

TEST_F(Guide, TheEndComesAtThreeWinsBeforeTheRewardsAndAtFourForTheMenus) {
  for (const int won : {2, 3, 4}) {
    game.LaunchAtHome({.played = won, .won = won, .league_points = 10});
    EXPECT_EQ(screens::OnboardingHandler::IsEnd(true), won >= 3);
    EXPECT_EQ(screens::OnboardingHandler::IsEnd(false), won >= 4);
  }
}

// Both of the coach's buttons lead to the mask; the mask ignores a tap in its first moments and taps outside
// its button, and its own tap plays as the Play button would.
TEST_F(Guide, TheMaskForcesOnlyItsButtonAndIgnoresTheTapThatRaisedIt) {
  game.LaunchAtHome({.played = 0, .won = 0});
  game.Await("AssistantCoach");
  game.Tap("AssistantCoach/Close");
  game.Await("AssistantMask");
  EXPECT_EQ(mask().Target()->Name(), "Play");
  mask().Click();
  EXPECT_TRUE(mask().IsShown()) << "a tap within the guard";

  game.Run(0.5f);
  game.TapAt(game.Find("BallBasketUI")->CanvasBounds().Center());
  game.Run(0.5f);
  EXPECT_TRUE(mask().IsShown());
  EXPECT_FALSE(game.Shows("PackInfoPopupUI"));

  game.Tap("AssistantMask/Target");
  EXPECT_FALSE(mask().IsShown());
  game.RunUntil([] { return match::GameHandler::ins != nullptr; }, "the first lesson");
}

// A mask without a button to tap lets its step go, with false, rather than leave the player nothing to tap:
// no button at all, one destroyed, or one that does not show within the mask's patience.
TEST_F(Guide, WithoutItsButtonTheMaskLetsTheStepGo) {
  game.LaunchAtHome();
  engine::Node& home = *game.Find("HomeMenu");
  int actions = 0;
  std::vector<bool> answers;
  const auto raise = [&](engine::Node* button) {
    answers.clear();
    mask().Init(
        button, [&] { ++actions; }, [&](bool tapped) { answers.push_back(tapped); });
  };

  raise(nullptr);
  EXPECT_FALSE(mask().IsShown());
  EXPECT_THAT(answers, testing::ElementsAre(false));

  engine::Node& destroyed = home.AddChild("Destroyed");
  raise(&destroyed);
  EXPECT_TRUE(mask().IsShown());
  destroyed.Destroy();
  game.Run(0.1f);
  EXPECT_FALSE(mask().IsShown());
  EXPECT_THAT(answers, testing::ElementsAre(false));

  engine::Node& hidden = home.AddChild("Hidden", false);
  raise(&hidden);
  game.Run(static_cast<float>(screens::AssistantMask::kPatience / 2));
  EXPECT_TRUE(mask().IsShown()) << "a button still coming up is waited for";
  EXPECT_THAT(answers, testing::IsEmpty());
  game.Run(static_cast<float>(screens::AssistantMask::kPatience));
  EXPECT_FALSE(mask().IsShown());
  EXPECT_THAT(answers, testing::ElementsAre(false));
  EXPECT_EQ(actions, 0);
}

// The league screen left without the mask's tap still leads on to the ball basket; the tap that never came
// is not reported.
TEST_F(Guide, TheGuideGoesOnWhenTheMaskedButtonGoes) {
  game.PatchConfig("ballBasket", R"({"capacity": 10, "dayLimit": 3, "firstDayLimit": 3})");
  game.LaunchAtHome({.played = 6, .won = 6, .balls = 10, .baskets_opened = 1, .league_points = 10});
  game.Run(1);
  game.Tap("HomeMenu/League");
  game.Tap("AssistantCoach/Ok");
  game.Await("AssistantMask");
  ASSERT_EQ(mask().Target()->Name(), "Back");
  screens::UiHandler::Instance->LeagueMenu->Close();
  game.AwaitGone("LeagueMenu");
  game.RunUntil(
      [] { return mask().IsShown() && mask().Target() && mask().Target()->Name() == "BallBasketUI"; },
      "the mask over the ball basket");
  EXPECT_EQ(game.fakes.analytics.Count("Onboarding:10-Action"), 0);
  game.Run(0.5f);
  game.Tap("AssistantMask/Target");
  game.Await("PackInfoPopupUI");
  EXPECT_EQ(game.fakes.analytics.Count("Onboarding:11-Action"), 1);
}

// Past the fourth win the start-up leaves a user without a league alone; after a match the league step runs
// for him each time it is asked for, with no memory of having run.
TEST_F(Guide, WithoutALeagueTheLeagueStepRunsOnEveryCallButNotAtStartUp) {
  game.LaunchAtHome({.played = 4, .won = 4});
  ASSERT_THAT(model::UserProfile().league.leagueCollection, testing::IsEmpty());
  EXPECT_EQ(FirstWords(), "");
  EXPECT_TRUE(guide().StartOnboarding());
  game.Run(1);
  EXPECT_FALSE(game.Shows("AssistantCoach"));
  EXPECT_EQ(game.fakes.analytics.Count("Onboarding:9-ShowMsg"), 0);
  // The start-up offers the league itself; the popup's button joins it.
  game.Tap("LeagueResultPopupUI/Button");
  game.AwaitGone("LeagueResultPopupUI");

  for (int call = 1; call <= 2; ++call) {
    SCOPED_TRACE(call);
    // As the guide sees it, the user is out of the leagues again.
    model::UserProfile().league.leagueCollection.clear();
    guide().EndMacth();
    game.Await("AssistantCoach");
    EXPECT_EQ(coach().Key(), "League");
    EXPECT_EQ(game.fakes.analytics.Count("Onboarding:9-ShowMsg"), call);
    game.Tap("AssistantCoach/Close");
    game.Await("LeagueResultPopupUI");
    game.Tap("LeagueResultPopupUI/Button");
    game.AwaitGone("LeagueResultPopupUI");
    EXPECT_EQ(game.fakes.analytics.Count("Onboarding:9-Action"), call);
  }
}

// A restart between the pack and the level-up leads back to the lineup, so that the road is taken up again.
TEST_F(Guide, ARestartResumesWhereTheRoadWasLeft) {
  const server::AccountState after_pack{.played = 3,
                                        .won = 3,
                                        .balls = 0,
                                        .baskets_opened = 1,
                                        .cards = {{"P04", 6}},
                                        .lineup = {{"OP", "P04"}}};
  game.LaunchAtHome(after_pack);
  EXPECT_EQ(FirstWords(), "OpenBallBasket2");
  game.Tap("AssistantCoach/Ok");
  game.Await("AssistantMask");
  EXPECT_EQ(mask().Target()->Name(), "MyTeam");
  game.Run(0.5f);
  game.Tap("AssistantMask/Target");
  game.Await("LineupMenu");

  game.LaunchPastSplash();
  EXPECT_EQ(FirstWords(), "OpenBallBasket2");
}

// The popup pages through the notes without wrapping, says the team is fine when there is nothing to say,
// and speaks of the opponent with the "Opp" entries.
TEST_F(Guide, TheAnalysisPopupPagesThroughItsNotesWithoutWrapping) {
  game.LaunchAtHome();
  AssistantAnalysor& popup = *guide().assistant.Analysor;
  const auto says = [&](const std::string& key) {
    return popup.txt->GetText() == core::Extention::GetLocalizedStringOrText("AssistantCoach", key);
  };
  popup.Init(Squad({S, S, S, S, S, S, S}), false);
  game.Await("AssistantAnalysor");
  EXPECT_TRUE(says("TeamOk"));
  EXPECT_EQ(game.fakes.analytics.Count("AssistantAnalysor:TeamOk"), 1);
  popup.Close();
  game.AwaitGone("AssistantAnalysor");

  popup.Init(Squad({P, R, S, R, R, R, R}), false);
  game.Await("AssistantAnalysor");
  EXPECT_EQ(game.fakes.analytics.Count("AssistantAnalysor:" +
                                       AssistantAnalysor::NoteName(popup.allCorn[popup.index])),
            1);
  const auto live = [&](engine::Node* button) { return button->Get<ui::Button>()->interactable; };
  for (int i = 0; i < 5; ++i) game.Tap("AssistantAnalysor/Back");
  EXPECT_EQ(popup.index, 0);
  EXPECT_TRUE(says("LowChansePassForMB"));
  EXPECT_FALSE(live(popup.BackBtn)) << "nothing before the first note";
  EXPECT_TRUE(live(popup.NextBtn));
  for (int i = 0; i < 5; ++i) game.Tap("AssistantAnalysor/Next");
  EXPECT_EQ(popup.index, 3);
  EXPECT_TRUE(says("NoWayResiveCritical"));
  EXPECT_TRUE(live(popup.BackBtn));
  EXPECT_FALSE(live(popup.NextBtn)) << "nothing after the last note";
  popup.Close();
  game.AwaitGone("AssistantAnalysor");

  popup.Init(Squad({R, R, R, R, R, R, R}), true);
  popup.index = 0;
  popup.Show();
  EXPECT_TRUE(says("OppSetterNotStar"));
  EXPECT_THAT(guide().Analys(Squad({R, R, R, R, R, R, R})),
              testing::ElementsAre("SetterNotStar", "NoWayResiveCritical"));
}

/// Which way a chevron on the screen points: -1 left, +1 right. Its tip is the end of its middle row's ink
/// that lies furthest out, read from the picture's pixels and turned over when the node is mirrored.
int PointsTo(const engine::Node& icon) {
  const engine::Image& picture = *icon.Get<ui::Image>()->Sprite();
  const std::vector<std::uint8_t>& rgba = picture.Pixels();
  const auto ink = [&](int x, int y) { return rgba[4 * (y * picture.Width() + x) + 3] > 128; };
  double all = 0, middle = 0;
  int all_count = 0, middle_count = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (ink(x, y)) {
        all += x, ++all_count;
        if (y == picture.Height() / 2) middle += x, ++middle_count;
      }
  const int way = middle / middle_count < all / all_count ? -1 : 1;
  return icon.Scale().x < 0 ? -way : way;
}

// For a reader from the right the next note lies to the left: the chevron of "next" points left, at the
// button's left end, and that of "previous" points right, at its right end.
TEST_F(Guide, TheAnalysisPagersPointTheWaysTheyPage) {
  game.LaunchAtHome();
  AssistantAnalysor& popup = *guide().assistant.Analysor;
  popup.Init(Squad({P, R, S, R, R, R, R}), false);
  game.Await("AssistantAnalysor");
  struct Case {
    engine::Node* button;
    int way;
  };
  for (const Case& pager : {Case{popup.NextBtn, -1}, Case{popup.BackBtn, 1}}) {
    SCOPED_TRACE(pager.button->Name());
    const engine::Node& icon = *pager.button->FindDescendant("Icon");
    const engine::Node& caption = pager.button->GetInChildren<ui::Text>()->node();
    EXPECT_EQ(PointsTo(icon), pager.way);
    EXPECT_EQ(icon.CanvasBounds().Center().x < caption.CanvasBounds().Center().x ? -1 : 1, pager.way)
        << "the chevron stands at the end it points to";
  }
}

// In both of the coach's popups he stands inside the panel's border and fades out at his chest, where his
// picture is cut, instead of ending on a hard line.
TEST_F(Guide, TheCoachStandsInsideHisPopupsAndFadesOutAtTheCut) {
  game.LaunchAtHome();
  const auto check = [&](const std::string& name) {
    SCOPED_TRACE(name);
    game.Await(name);
    game.Run(1);
    const engine::Node& popup = *game.Find(name);
    const engine::Node& figure = *popup.FindDescendant("Coach");
    const engine::Bounds inside = ui::Insets(theme::kPanel.border).Shrink(popup.CanvasBounds());
    EXPECT_EQ(figure.CanvasBounds().Intersection(inside), figure.CanvasBounds())
        << "he hangs over the border";
    const ui::Mask* frame = figure.Get<ui::Mask>();
    ASSERT_NE(frame, nullptr) << "nothing softens where his picture is cut";
    EXPECT_GT(frame->soft_edges.bottom, 0);
  };
  coach().Explain("League", screens::AssistantCoach::Emotion::Happy, nullptr);
  check("AssistantCoach");
  game.Tap("AssistantCoach/Ok");
  game.AwaitGone("AssistantCoach");
  guide().assistant.Analysor->Init(Squad({P, R, S, R, R, R, R}), false);
  check("AssistantAnalysor");
}

// From the league screen with a full basket after the first one, the coach sends the user back to open it,
// once in a run of the game.
TEST_F(Guide, AFullBasketOnTheLeagueScreenLeadsBackToItOnce) {
  game.PatchConfig("ballBasket", R"({"capacity": 10, "dayLimit": 3, "firstDayLimit": 3})");
  game.LaunchAtHome({.played = 6, .won = 6, .balls = 10, .baskets_opened = 1, .league_points = 10});
  game.Run(1);
  game.Tap("HomeMenu/League");
  game.Await("AssistantCoach");
  EXPECT_EQ(coach().Key(), "BallBasketIsFull");
  EXPECT_TRUE(guide().IsShowBallBasketIsFull);
  game.Tap("AssistantCoach/Ok");
  game.Await("AssistantMask");
  EXPECT_EQ(mask().Target()->Name(), "Back");
  game.Run(0.5f);
  game.Tap("AssistantMask/Target");
  game.AwaitGone("LeagueMenu");
  game.Await("AssistantMask");
  EXPECT_EQ(mask().Target()->Name(), "BallBasketUI");
  game.Run(0.5f);
  game.Tap("AssistantMask/Target");
  game.Await("PackInfoPopupUI");
  EXPECT_EQ(game.fakes.analytics.Count("Onboarding:11-Action"), 1);
  game.Tap("PackInfoPopupUI/NormalBoxV2/Close");
  game.AwaitGone("PackInfoPopupUI");

  game.Tap("HomeMenu/League");
  game.Await("LeagueMenu");
  game.Run(1);
  EXPECT_FALSE(game.Shows("AssistantCoach"));
}

/// The canvas rectangles of what `button` shows: its label and its pictures.
std::vector<engine::Bounds> FaceOf(const engine::Node& button) {
  std::vector<engine::Bounds> parts;
  button.Visit([&](const engine::Node& part) {
    if (&part != &button && part.ActiveInHierarchy() && (part.Get<ui::Text>() || part.Get<ui::Image>()))
      parts.push_back(part.CanvasBounds());
  });
  return parts;
}

bool Overlap(const engine::Bounds& a, const engine::Bounds& b) { return !a.Intersection(b).Empty(); }

/// How deep `cover` lies over `part`, up or down.
float Covered(const engine::Bounds& part, const engine::Bounds& cover) {
  const engine::Bounds both = part.Intersection(cover);
  return both.Empty() ? 0 : both.Size().y;
}

constexpr float kFingertip = 20;

// Under the coach's highlight a button looks as it does without it: nothing of the mask lies over its label
// or its icon, the hand taps it from where the screen has room, and all of the hand stays on the screen.
TEST_F(Guide, TheHighlightedButtonKeepsItsLabelAndIconInSight) {
  game.PatchConfig("ballBasket", R"({"capacity": 10, "dayLimit": 3, "firstDayLimit": 3})");
  const auto expect_in_sight = [&](const std::string& button) {
    SCOPED_TRACE(button);
    game.Run(1.5f);
    ASSERT_TRUE(mask().IsShown());
    const engine::Node& target = *mask().Target();
    ASSERT_EQ(target.Name(), button);
    const std::vector<engine::Bounds> face = FaceOf(target);
    ASSERT_FALSE(face.empty());
    const engine::Bounds screen = game.Find("AssistantMask")->CanvasBounds();
    const engine::Node& hand = game.Await("AssistantMask/MaskHand/Picture");
    const engine::Bounds palm = hand.CanvasBounds();
    EXPECT_TRUE(screen.Contains(palm.min) && screen.Contains(palm.max));
    const engine::Vec3 tip = game.Await("AssistantMask/MaskHand/ClickPoint").Position();
    EXPECT_TRUE(target.CanvasBounds().Contains({tip.x, tip.y}));
    for (const engine::Bounds& part : face) {
      // A label's box is its line, taller than its letters: the fingertip may touch its edge, no more.
      EXPECT_LT(Covered(part, palm), kFingertip);
      for (const engine::Node* shade : mask().Shades) {
        if (shade->ActiveSelf()) EXPECT_FALSE(Overlap(part, shade->CanvasBounds()));
      }
    }
  };
  game.LaunchAtHome({.played = 0, .won = 0});
  game.Tap("AssistantCoach/Ok");
  expect_in_sight("Play");

  OpenTheFirstPackBoxByTheMask();
  expect_in_sight("PriceButton");
}

/// How bright a colour looks, from 0 to 1.
float Brightness(const engine::Color& color) {
  return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
}

/// `color` as it shows once `cover` is drawn over it.
engine::Color Under(const engine::Color& color, const engine::Color& cover) {
  return Mix(color, cover.WithAlpha(1), cover.a);
}

// The shade around the highlight, as it is drawn, dims a popup's face plainly and leaves its white words
// readable: the coach's box may stand on a popup that dims the screen already.
TEST_F(Guide, TheShadeAroundTheHighlightDimsAPopupButLeavesItReadable) {
  game.PatchConfig("ballBasket", R"({"capacity": 10, "dayLimit": 3, "firstDayLimit": 3})");
  OpenTheFirstPackBoxByTheMask();
  game.Run(1.5f);
  ASSERT_TRUE(mask().IsShown());
  engine::QuadList quads;
  game.world().Service<ui::Canvases>()->Paint(quads);
  int shades = 0;
  for (const engine::Node* shade : mask().Shades) {
    if (!shade->ActiveInHierarchy()) continue;
    const engine::Bounds place = shade->CanvasBounds();
    for (const engine::Quad& quad : quads) {
      if (quad.additive || glm::distance(quad.corners[0], place.min) > 0.5f ||
          glm::distance(quad.corners[2], place.max) > 0.5f)
        continue;
      SCOPED_TRACE(shade->Name());
      ++shades;
      for (const engine::Color& face : {theme::kPanel.fill.top, theme::kPanel.fill.bottom}) {
        EXPECT_LT(Brightness(Under(face, quad.top)), 0.7f * Brightness(face));
        EXPECT_LT(Brightness(Under(face, quad.bottom)), 0.7f * Brightness(face));
      }
      EXPECT_GT(Brightness(Under(engine::kWhite, quad.top)), 0.4f);
    }
  }
  EXPECT_GE(shades, 3);
}

}  // namespace
