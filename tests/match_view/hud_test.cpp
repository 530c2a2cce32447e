#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/config/live_options.h"
#include "core/util/extention.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/court/court_layout.h"
#include "match/game/game_event_system.h"
#include "match/game/game_speed.h"
#include "match/player/player_handler.h"
#include "match/rules/match_class.h"
#include "match/team/team_handler.h"
#include "match_view/cameras/game_play_camera.h"
#include "match_view/controls/critical_shoot.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/hud/boards.h"
#include "match_view/hud/diagnostics.h"
#include "match_view/hud/guide_gameplay.h"
#include "match_view/hud/hud_control.h"
#include "match_view/hud/scoreboard_ui.h"
#include "match_view/hud/text_motive_ui.h"
#include "model/player/player_class.h"
#include "model/profile/profile_handler.h"
#include "model/team/team_class.h"
#include "shell/theme/theme.h"
#include "tests/match_view/match_hud.h"

namespace {

using test::AtTheServe;

using Overlays = AtTheServe;

/// A match at the user's serve, on a screen `width` units wide and 720 high.
std::unique_ptr<drive::Driver> ServingOn(int width) {
  auto game =
      std::make_unique<drive::Driver>(drive::Driver::Options{.size = {.width = width, .height = 720}});
  game->LaunchAtHome();
  drive::StartMatchFromHome(*game);
  drive::AwaitUserServe(*game);
  return game;
}

/// Runs `check` at the user's serve on a 16:9 and on a 20:9 screen.
void AtTheServeOnEachShape(const std::function<void(drive::Driver&, screens::HUDControl&)>& check) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(std::to_string(width) + " wide");
    const std::unique_ptr<drive::Driver> game = ServingOn(width);
    check(*game, *screens::HUDControl::Instance);
  }
}

// Only a colour of nothing at all stands for white; any other keeps its hue and takes the banner's alpha.
TEST_F(Overlays, ABannerOfNoColourIsWhiteAndAnyOtherKeepsItsHue) {
  screens::TextMotiveUI& banner = *Hud().TextMotiveUI;
  struct Case {
    engine::Color asked, shown;
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {1, 1, 1, 0.9f}}, {{0, 0, 0, 1}, {0, 0, 0, 0.9f}}, {{1, 0, 0, 0.2f}, {1, 0, 0, 0.9f}}};
  for (const Case& row : cases) {
    banner.Init("GameStart", row.asked, 0);
    EXPECT_EQ(banner.Text->color, row.shown);
    EXPECT_EQ(banner.Line1->Get<ui::Box>()->color, row.shown);
  }
}

// While the game's clock stands (a prompt, the match end) banners and action sprites still play out, but the
// substitution notice's three seconds are the game's.
TEST_F(Overlays, AStoppedClockHoldsTheSubstitutionNoticeButNotTheBanners) {
  screens::TextMotiveUI& banner = *Hud().TextMotiveUI;
  game.world().SetTimeScale(0);
  banner.Init("GameStart", {0, 0, 0, 0}, 0);
  Hud().ShowCommentary({0, 0, 0}, match::CommentaryText::GoodBlock);
  const model::PlayerClass& in = *Match().TeamA->PlayerCollection[0]->Player;
  const model::PlayerClass& out = *Match().TeamA->PlayerCollection[1]->Player;
  Hud().SubstitutionUI->init(in, out);
  game.Run(4);
  EXPECT_FALSE(banner.node().ActiveSelf());
  EXPECT_FALSE(game.Shows("Commentaries/Commentary"));
  EXPECT_TRUE(game.Shows("SubstitutionUI"));
  game.world().SetTimeScale(1);
  game.Run(2.5f);
  EXPECT_TRUE(game.Shows("SubstitutionUI"));
  game.Run(1);
  EXPECT_FALSE(game.Shows("SubstitutionUI"));
}

// Escape skips only what the skip button could skip, however quickly the key is tapped.
TEST_F(Overlays, EscapeSkipsOnlyWhileTheSkipButtonShows) {
  using Event = engine::InputEvent::Type;
  for (const bool shown : {false, true}) {
    for (const bool quick : {false, true}) {
      SCOPED_TRACE(testing::Message() << shown << quick);
      Match().IsSkiped = false;
      Hud().SetSkipButtonActive(shown);
      game.world().input().Push({.type = Event::KeyDown, .key = engine::Key::Escape});
      if (!quick) game.Step();
      EXPECT_FALSE(Match().IsSkiped) << "a skip waits for the key to come up";
      game.world().input().Push({.type = Event::KeyUp, .key = engine::Key::Escape});
      game.Step();
      EXPECT_EQ(Match().IsSkiped, shown);
    }
  }
  Hud().SetSkipButtonActive(false);
  Match().IsSkiped = false;
}

// The scoreboard's halves mirror each other about the divider: each side's points in the middle, then its
// sets won, then its name, at the same distances on both sides.
TEST_F(Overlays, TheScoreboardsHalvesMirrorEachOther) {
  screens::ScoreboardUI& board = *Hud().Scoreboard;
  board.Enable();
  game.Run(0.1f);
  const engine::Bounds divider = game.Find("ScoreboardUI/Divider")->CanvasBounds();
  const float middle = (divider.min.x + divider.max.x) / 2;
  // Distances from the middle, outwards.
  const auto out = [middle](const engine::Node& part, bool left) {
    const engine::Bounds box = part.CanvasBounds();
    return left ? std::pair(middle - box.max.x, middle - box.min.x)
                : std::pair(box.min.x - middle, box.max.x - middle);
  };
  const engine::Node* parts[2][2] = {{board.TeamAPoints->node().Parent(), board.TeamASet->node().Parent()},
                                     {board.TeamBPoints->node().Parent(), board.TeamBSet->node().Parent()}};
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left ? "left half" : "right half");
    const auto [well_near, well_far] = out(*parts[left ? 0 : 1][0], left);
    const float sets_near = out(*parts[left ? 0 : 1][1], left).first;
    EXPECT_GT(well_near, 0) << "the points well crosses the middle";
    EXPECT_LE(well_far, sets_near) << "the sets stand between the middle and the points";
  }
  const float a_well = out(*parts[0][0], true).first;
  const float b_well = out(*parts[1][0], false).first;
  const auto [a_sets, a_sets_far] = out(*parts[0][1], true);
  const auto [b_sets, b_sets_far] = out(*parts[1][1], false);
  EXPECT_NEAR(a_well, b_well, 1);
  EXPECT_NEAR(a_sets, b_sets, 1);
  const float a_name = out(board.TeamAName->node(), true).first;
  const float b_name = out(board.TeamBName->node(), false).first;
  EXPECT_GE(a_name, a_sets_far);
  EXPECT_GE(b_name, b_sets_far);
}

// A team's name is drawn as written; each point moves the score and the serve marker to the side that won it.
TEST_F(Overlays, TheScoreboardShowsNamesAsWrittenAndFollowsThePoints) {
  screens::ScoreboardUI& board = *Hud().Scoreboard;
  const std::string name = std::exchange(Match().TeamB->Team->name, "<b>GameStart</b>");
  board.Init();
  EXPECT_EQ(board.TeamBName->GetText(), engine::Literal("<b>GameStart</b>"));
  Match().TeamB->Team->name = name;
  match::Set& set = *Match().MatchClass->CurrentSet;
  struct Case {
    match::TeamNames scorer;
    int ours, theirs;
  };
  for (const Case& row : {Case{match::TeamNames::TeamB, 0, 1}, Case{match::TeamNames::TeamA, 1, 1}}) {
    set.TeamAPoints = row.ours;
    set.TeamBPoints = row.theirs;
    Match().LastScoredTeamName = row.scorer;
    auto& events = *match::GameEventSystem::instance;
    (row.scorer == match::TeamNames::TeamA ? events.OnPointWin : events.OnPointLose).Raise();
    EXPECT_EQ(board.TeamAPoints->GetText(), std::to_string(row.ours));
    EXPECT_EQ(board.TeamBPoints->GetText(), std::to_string(row.theirs));
    EXPECT_EQ(board.TeamAServeTurn->ActiveSelf(), row.scorer == match::TeamNames::TeamA);
    EXPECT_EQ(board.TeamBServeTurn->ActiveSelf(), row.scorer == match::TeamNames::TeamB);
  }
}

TEST_F(Overlays, TheLogKeepsTheLastFiveLines) {
  screens::HUDLogger& log = *Hud().HUDLogger;
  log.LogStack.clear();
  for (const char* line : {"a", "b", "c", "d", "e", "f"}) log.Log(line);
  EXPECT_THAT(log.LogStack, testing::ElementsAre("b", "c", "d", "e", "f"));
  EXPECT_EQ(log.txt->GetText(), engine::Literal("b\nc\nd\ne\nf"));
}

/// The coach's strip, for a user who has played a number of matches.
struct CoachStrip : AtTheServe {
  static screens::GuideGameplay& strip() { return *Hud().GuideGameplay; }
  static int& Played() { return model::UserProfile().userMetaData.gamePlayedCount; }
  static bool Folded() { return strip().Mask->insets.left >= strip().Mask->node().Size().x - 0.5f; }
  void Offer(int ours, int theirs) {
    Match().IsSubstitutionShow = false;
    Match().MatchClass->CurrentSet->TeamAPoints = ours;
    Match().MatchClass->CurrentSet->TeamBPoints = theirs;
    strip().ShowSubstitutionSuggestion();
  }
};

TEST_F(CoachStrip, HintsWaitForTheFourthMatch) {
  for (const int played : {3, 4}) {
    SCOPED_TRACE(played);
    Played() = played;
    strip().node().SetActive(true);
    strip().Show("FillPowerMore");
    EXPECT_EQ(strip().node().ActiveSelf(), played == 4);
  }
  EXPECT_EQ(strip().Text->GetText(),
            core::Extention::GetLocalizedStringOrText("MessageBoxTable", "FillPowerMore"));
}

// A second hint takes the strip's text and slides in again; the first one's hide still comes on its time.
TEST_F(CoachStrip, ASecondHintDoesNotPutOffTheFirstOnesHide) {
  Played() = 10;
  strip().Show("FillPowerMore");
  game.Run(2);
  strip().Show("FillPowerLess");
  EXPECT_EQ(strip().Text->GetText(),
            core::Extention::GetLocalizedStringOrText("MessageBoxTable", "FillPowerLess"));
  game.Run(2.8f);
  EXPECT_FALSE(strip().isHide);
  game.Run(0.4f);
  EXPECT_TRUE(strip().isHide);
  game.Run(0.6f);
  EXPECT_TRUE(Folded());
}

// The strip stands folded until a hint comes; the light that passes over it as it comes in lights it while it
// opens and leaves nothing of itself in sight once it is open.
TEST_F(CoachStrip, FoldedUntilAHintAndNoLightLeftOnceOpen) {
  Played() = 10;
  strip().Enable();
  game.Run(0.1f);
  EXPECT_TRUE(Folded()) << "the strip stands open before any hint";
  const auto seen = [] {
    const engine::Node& light = *strip().Highlight;
    const engine::Bounds window = strip().Mask->insets.Shrink(strip().Mask->node().CanvasBounds());
    const float alpha = light.Get<ui::Box>()->color.a * light.frame().opacity;
    return alpha > 0 && !light.CanvasBounds().Intersection(window).Empty();
  };
  strip().Show("FillPowerMore");
  game.Run(0.4f);
  EXPECT_TRUE(seen()) << "no light while the strip opens";
  game.Run(0.8f);
  EXPECT_FALSE(Folded());
  EXPECT_FALSE(seen()) << "a light left over the open strip";
}

// A suggestion needs five points on either side, and names the player it would take off; a libero going out
// is never suggested.
TEST_F(CoachStrip, ASuggestionNeedsFivePointsAndNoLiberoGoingOut) {
  Played() = 10;
  struct Case {
    int ours, theirs;
    bool offered;
  };
  for (const Case& row : {Case{4, 4, false}, Case{5, 0, true}, Case{0, 5, true}}) {
    SCOPED_TRACE(testing::Message() << row.ours << ":" << row.theirs);
    Offer(row.ours, row.theirs);
    EXPECT_EQ(Match().IsSubstitutionShow, row.offered);
    EXPECT_EQ(game.Shows("SubstitutionSuggestionUI"), row.offered);
    if (row.offered) {
      const screens::SubstitutionSuggestionUI& card = *strip().SubstitutionSuggestion;
      EXPECT_THAT(strip().Text->GetText(), testing::HasSubstr(card.InGamePlayer->Player->name));
      EXPECT_THAT(strip().Text->GetText(), testing::Not(testing::HasSubstr(card.BenchPlayer->name)));
    }
    strip().HideSubstitutionSuggestion();
  }
  // The libero off court, as between his turns in the back row: the match's out slot holds him.
  match::TeamPlayerRuls& roles = Match().PlayerTeam->TeamPlayerRuls;
  ASSERT_TRUE(roles.Libro && roles.OutPlayer);
  match::PlayerHandler* const libero =
      roles.Libro->Player->post == model::Post::L ? roles.Libro : roles.OutPlayer;
  ASSERT_EQ(libero->Player->post, model::Post::L);
  if (roles.OutPlayer != libero) std::swap(roles.Libro, roles.OutPlayer);
  Offer(5, 0);
  std::swap(roles.Libro, roles.OutPlayer);
  EXPECT_FALSE(Match().IsSubstitutionShow);
  Offer(5, 0);
  EXPECT_TRUE(Match().IsSubstitutionShow) << "the middle blocker out";
  strip().HideSubstitutionSuggestion();
  Played() = 3;
  Offer(5, 0);
  EXPECT_FALSE(Match().IsSubstitutionShow);
  EXPECT_FALSE(strip().node().ActiveSelf());
}

// Each of the coach's hints, the longest included, ends above the band of the banner that may come with it
// and clear of the notice beside it, on a 16:9 and a 20:9 screen.
TEST(EveryHint, EndsAboveTheBannersBand) {
  AtTheServeOnEachShape([&](drive::Driver& game, screens::HUDControl& hud) {
    model::UserProfile().userMetaData.gamePlayedCount = 10;
    for (const char* key :
         {"IHopeLuck", "FillPowerMore", "FillPowerLess", "RecruitPlayersForBetterReceptions",
          "HoldPassButton", "Hit3TimeLimit", "YouJumpTooSoon", "AtterkerNotReady"}) {
      SCOPED_TRACE(key);
      hud.GuideGameplay->Show(key);
      hud.TextMotiveUI->PlayBanner("PointForOpponent", 0, {});
      game.Run(0.6f);
      const engine::Bounds strip = hud.GuideGameplay->Mask->node().CanvasBounds();
      EXPECT_GE(strip.min.y, hud.TextMotiveUI->node().CanvasBounds().max.y);
      EXPECT_TRUE(strip.Intersection(hud.SubstitutionUI->node().CanvasBounds()).Empty());
    }
  });
}

// A point lost comes with its banner, often a hint about it, perhaps a notice of a change still up, and the
// verdict on the last touch: on a 16:9 and a 20:9 screen the banner runs clear of the coach's strip, and a
// verdict that would rise into any of them rises below it instead.
TEST(AfterAPoint, TheBannerTheCoachAndAVerdictStayClearOfEachOther) {
  AtTheServeOnEachShape([&](drive::Driver& game, screens::HUDControl& hud) {
    match::GameHandler& match = *match::GameHandler::ins;
    model::UserProfile().userMetaData.gamePlayedCount = 10;
    hud.GuideGameplay->Show("FillPowerMore");
    hud.SubstitutionUI->init(*match.PlayerTeam->PlayerCollection[2]->Player,
                             *match.PlayerTeam->PlayerCollection[1]->Player);
    hud.TextMotiveUI->PlayBanner("PointForOpponent", 0, {});
    game.Run(0.3f);
    const engine::Bounds strip = hud.GuideGameplay->Mask->node().CanvasBounds();
    const std::vector<engine::Bounds> panels = {strip, hud.Scoreboard->node().CanvasBounds(),
                                                hud.SubstitutionUI->node().CanvasBounds(),
                                                hud.TextMotiveUI->node().CanvasBounds()};
    EXPECT_TRUE(panels.back().Intersection(strip).Empty()) << "the banner runs across the coach's strip";
    // Verdicts that start just under each panel, and would rise into it.
    for (const engine::Bounds& panel : panels) {
      const engine::Vec2 centre = (panel.min + panel.max) * 0.5f;
      hud.ShowCommentary({centre.x, panel.min.y - 20, 0}, match::CommentaryText::GreatRecieve);
      game.Run(0.5f);
      ASSERT_GT(hud.Commentary->ChildCount(), 0);
      const engine::Bounds badge = hud.Commentary->Child(hud.Commentary->ChildCount() - 1).CanvasBounds();
      for (const engine::Bounds& other : panels)
        EXPECT_TRUE(badge.Intersection(other).Empty())
            << "a verdict under (" << centre.x << ", " << panel.min.y << ") rises into (" << other.min.x
            << ", " << other.min.y << ")-(" << other.max.x << ", " << other.max.y << ")";
      // The banner fades in a second and a half: the next verdict comes with it still up.
      hud.TextMotiveUI->PlayBanner("PointForOpponent", 0, {});
      game.Run(0.2f);
    }
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  });
}

/// Where each player of both sides stands on the screen, from the feet to the head.
std::vector<std::pair<std::string, engine::Bounds>> PlayersOnScreen() {
  const match::GameHandler& match = *match::GameHandler::ins;
  const engine::Camera& camera = *screens::GamePlayCamera::Instance->cam;
  std::vector<std::pair<std::string, engine::Bounds>> bodies;
  for (const match::TeamHandler* side : {match.TeamA, match.TeamB}) {
    for (const match::PlayerHandler* player : side->PlayerCollection) {
      const engine::Vec3 feet = player->node().Position();
      const engine::Vec2 low(camera.WorldToScreenPoint(feet));
      const engine::Vec2 high(camera.WorldToScreenPoint(feet + engine::Vec3(0, 1.9f, 0)));
      bodies.emplace_back(player->node().Path(), engine::Bounds{glm::min(low, high) - engine::Vec2(20, 0),
                                                                glm::max(low, high) + engine::Vec2(20, 0)});
    }
  }
  return bodies;
}

// After a point, on a 16:9 and a 20:9 screen, the best-player board hides none of the players, and each of
// its figures stands inside its frame, clear of the border.
TEST(TheBestPlayersBoard, HidesNoPlayerAndKeepsItsFiguresInside) {
  AtTheServeOnEachShape([&](drive::Driver& game, screens::HUDControl& hud) {
    match::GameHandler& match = *match::GameHandler::ins;
    hud.HudButtonManager->CahngeCanvasStatus(false);
    match::PlayerHandler& star = *match.PlayerTeam->PlayerCollection[1];
    match.PlayerTeam->PlayerStaticCtrl.SetStatics(*star.Player, match::PlayerStaticsActions::SpikePoints);
    hud.PlayerStatics->Init(star);
    game.Run(0.5f);
    const engine::Bounds board = hud.PlayerStatics->Board->CanvasBounds();
    for (const auto& [who, body] : PlayersOnScreen())
      EXPECT_TRUE(body.Intersection(board).Empty()) << who << " is under the board";
    const engine::Bounds inside = ui::Insets(theme::kGap).Shrink(board);
    for (const engine::Node* figure : hud.PlayerStatics->Board->FindDescendant("Figures")->Children())
      EXPECT_EQ(figure->CanvasBounds().Intersection(inside), figure->CanvasBounds()) << figure->Path();
  });
}

// The coach offers a change while the user's side waits to serve: on a 16:9 and a 20:9 screen his strip hides
// no player of either side, from the feet to the head, no name over them and no touch control.
TEST(WhileTheCoachOffersAChange, HisStripHidesNoPlayerNameOrControl) {
  AtTheServeOnEachShape([&](drive::Driver& game, screens::HUDControl& hud) {
    match::GameHandler& match = *match::GameHandler::ins;
    match.MatchClass->CurrentSet->TeamAPoints = 5;
    match.MatchClass->CurrentSet->TeamBPoints = 2;
    hud.GuideGameplay->ShowSubstitutionSuggestion();
    game.Await("SubstitutionSuggestionUI");
    game.Run(1.5f);
    const std::optional<engine::Bounds> strip = hud.GuideGameplay->InSight();
    ASSERT_TRUE(strip.has_value());
    for (const auto& [who, body] : PlayersOnScreen())
      EXPECT_TRUE(body.Intersection(*strip).Empty()) << who << " is under the strip";
    int shown = 0;
    for (const screens::CriticalShoot* label : hud.PlayerTopHeadCollections) {
      if (!label->node().ActiveInHierarchy()) continue;
      ++shown;
      EXPECT_TRUE(label->node().CanvasBounds().Intersection(*strip).Empty()) << label->node().Path();
    }
    EXPECT_GE(shown, 10);
    for (const engine::Node* control : game.Find("HudButtonManager")->Children()) {
      if (control->ActiveInHierarchy())
        EXPECT_TRUE(control->CanvasBounds().Intersection(*strip).Empty()) << control->Path();
    }
  });
}

// On a 16:9 and a 20:9 screen the suggestion's faces, captions and button lie inside the coach's bubble,
// clear of its edges.
TEST(TheSuggestion, FitsInsideTheCoachsBubble) {
  AtTheServeOnEachShape([&](drive::Driver& game, screens::HUDControl& hud) {
    match::GameHandler& match = *match::GameHandler::ins;
    match.MatchClass->CurrentSet->TeamAPoints = 5;
    hud.GuideGameplay->ShowSubstitutionSuggestion();
    game.Await("SubstitutionSuggestionUI");
    game.Run(1.5f);
    const engine::Node& card = hud.GuideGameplay->SubstitutionSuggestion->node();
    const engine::Bounds paper = ui::Insets(theme::kSmallGap).Shrink(card.Parent()->CanvasBounds());
    for (const engine::Node* part : card.Children()) {
      const engine::Bounds box = part->CanvasBounds();
      EXPECT_EQ(box.Intersection(paper), box) << part->Path() << " reaches the bubble's edge";
    }
  });
}

// On a 16:9 and a 20:9 screen the substitution notice hangs under the scoreboard's left end, and reads apart
// from the skip button that a replay brings up with it and from a hint of the coach's that is out with it.
TEST(TheSubstitutionNotice, HangsUnderTheScoreboardApartFromTheSkipButtonAndTheCoach) {
  AtTheServeOnEachShape([&](drive::Driver& game, screens::HUDControl& hud) {
    match::GameHandler& match = *match::GameHandler::ins;
    model::UserProfile().userMetaData.gamePlayedCount = 10;
    hud.GuideGameplay->Show("FillPowerMore");
    hud.SubstitutionUI->init(*match.PlayerTeam->PlayerCollection[2]->Player,
                             *match.PlayerTeam->PlayerCollection[1]->Player);
    hud.VideoCheck->Show(*match.PlayerTeam->Team);
    game.Run(0.5f);
    const engine::Bounds skip = game.Find("VideoCheckUI/Skip")->CanvasBounds();
    const engine::Bounds notice = hud.SubstitutionUI->node().CanvasBounds();
    const engine::Bounds board = hud.Scoreboard->node().CanvasBounds();
    EXPECT_NEAR(notice.min.x, board.min.x, 1);
    EXPECT_LE(notice.max.y, board.min.y);
    EXPECT_TRUE(notice.Grown(theme::kGap).Intersection(skip).Empty());
    EXPECT_TRUE(notice.Intersection(*hud.GuideGameplay->InSight()).Empty());
  });
}

// Whichever rig films the serve, on a 16:9 and on a 20:9 screen, the far side's players stand below the
// scoreboard, and their names with them.
TEST(AtTheServeOnEveryScreen, EveryNameShowsBelowTheScoreboard) {
  AtTheServeOnEachShape([&](drive::Driver& game, screens::HUDControl& hud) {
    for (const char* rig : {"over the corner", "on the axis"}) {
      SCOPED_TRACE(rig);
      game.Run(1);
      const engine::Bounds board = hud.Scoreboard->node().CanvasBounds();
      int shown = 0;
      for (const screens::CriticalShoot* label : hud.PlayerTopHeadCollections) {
        if (!label->node().ActiveInHierarchy()) continue;
        ++shown;
        const engine::Bounds tag = label->node().CanvasBounds();
        EXPECT_LE(tag.max.y, board.min.y) << "a name at " << tag.min.x << ", " << tag.max.y;
      }
      EXPECT_GE(shown, 12);
      hud.SwithCamera();
      match::GameHandler::ins->GamePlayCameraHandler()->SyncTransform(match::CameraTargetPoint::TeamASrv);
    }
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  });
}

/// The names in sight over the players' heads.
std::vector<const screens::CriticalShoot*> NamesInSight(const screens::HUDControl& hud) {
  std::vector<const screens::CriticalShoot*> seen;
  for (const screens::CriticalShoot* label : hud.PlayerTopHeadCollections)
    if (label->node().ActiveInHierarchy() && label->node().frame().opacity > 0) seen.push_back(label);
  return seen;
}

// Both sides crowded at the net, standing and then sidling along it: on a 16:9 and a 20:9 screen no two names
// in sight overlap in any frame, and none flickers.
TEST(AtTheNet, NoTwoNamesInSightOverlapAndNoneFlickers) {
  constexpr float kFrame = 1.0f / 30;
  AtTheServeOnEachShape([&](drive::Driver& game, screens::HUDControl& hud) {
    game.Run(1);
    game.world().SetTimeScale(0);
    match::GameHandler& match = *match::GameHandler::ins;
    // Two rows a side, three metres apart along the net, the far side half a step over; the near side's back
    // row, the nearest names, moved `along` the net.
    const auto crowd = [&](float along, float sway) {
      for (const match::TeamHandler* side : {match.TeamA, match.TeamB}) {
        const bool near = side == match.TeamA;
        for (int i = 0; i < match::kCourtPlayers; ++i) {
          const bool back = i >= 3;
          const float z = -3 + 3 * static_cast<float>(i % 3) + (near ? (back ? along : 0) : 1.5f);
          const float x = (near ? -1 : 1) * (back ? 1.5f : 0.6f);
          side->PlayerCollection[i]->node().SetPosition({x, 0, z + sway});
        }
      }
    };
    const auto expect_apart = [&](const char* when) {
      const std::vector<const screens::CriticalShoot*> seen = NamesInSight(hud);
      for (std::size_t a = 0; a < seen.size(); ++a)
        for (std::size_t b = a + 1; b < seen.size(); ++b)
          EXPECT_TRUE(seen[a]->node().CanvasBounds().Intersection(seen[b]->node().CanvasBounds()).Empty())
              << when << ": " << seen[a]->txt->GetText() << " over " << seen[b]->txt->GetText();
      return seen;
    };
    crowd(0, 0);
    for (float t = 0; t < 1; t += kFrame) {
      game.Run(kFrame);
      expect_apart("standing");
    }
    const std::size_t standing = NamesInSight(hud).size();
    EXPECT_GE(standing, 3) << "too few names to tell";
    EXPECT_LE(standing, 9) << "the crowd should put some names out of sight";
    // The near side's back row sidles along the net, swaying as it goes: a name may go out of sight or come
    // back as the players pass each other, but not flicker.
    std::map<const screens::CriticalShoot*, float> changed;
    std::vector<const screens::CriticalShoot*> before = NamesInSight(hud);
    int changes = 0;
    float t = 0;
    for (int frame = 0; frame < 150; ++frame, t += kFrame) {
      crowd(-0.5f * t, frame % 2 ? 0.1f : -0.1f);
      game.Run(kFrame);
      const std::vector<const screens::CriticalShoot*> now = expect_apart("sidling");
      for (const screens::CriticalShoot* label : hud.PlayerTopHeadCollections) {
        if (std::ranges::count(before, label) == std::ranges::count(now, label)) continue;
        ++changes;
        if (const auto last = changed.find(label); last != changed.end())
          EXPECT_GT(t - last->second, 0.25f) << label->txt->GetText() << " flickers at " << t << " s";
        changed[label] = t;
      }
      before = now;
    }
    EXPECT_GE(changes, 1) << "nobody passed anybody";
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  });
}

/// A device that draws 20 frames a second.
struct ASlowDevice : testing::Test {
  void TearDown() override {
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
  drive::Driver game{drive::Driver::Options{.frames_a_second = 20}};
};

// On the low quality already there is nothing lower to offer.
TEST_F(ASlowDevice, OnLowQualityNoLowerQualityIsOffered) {
  game.LaunchAtHome();
  drive::StartMatchFromHome(game);
  drive::AwaitUserServe(game);
  game.world().display().quality_level = core::LiveOptions::kLowQuality;
  game.Run(15);
  EXPECT_FALSE(game.Shows("MsgBox"));
  EXPECT_GT(screens::FPSShow::ins->AvgFps, 0);
  EXPECT_LT(screens::FPSShow::ins->AvgFps, 25);
}

}  // namespace
