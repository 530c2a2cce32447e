#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/upward.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/hud/boards.h"
#include "match_view/hud/guide_gameplay.h"
#include "match_view/hud/hud_control.h"
#include "match_view/hud/scoreboard_ui.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "model/menu_links.h"
#include "model/player/player_class.h"
#include "model/profile/profile_handler.h"
#include "squad/packs/pack_popup_ui.h"
#include "tools/drive/driver.h"
#include "tools/drive/match_start.h"

namespace {

using engine::Bounds;
using engine::Node;

std::string Rect(const Bounds& box) {
  return std::to_string(box.min.x) + "," + std::to_string(box.min.y) + " " + std::to_string(box.max.x) + "," +
         std::to_string(box.max.y);
}

bool Inside(const Node& node, const Node& outer) {
  for (const Node* up = &node; up; up = up->Parent())
    if (up == &outer) return true;
  return false;
}

/// The one skip button that `screen` shows, checked clear of every button under it that is not a backdrop
/// over the whole screen, and of the panels that stand beside it; returns its rectangle.
Bounds SkipOf(const std::string& name, const Node& screen, const std::vector<const Node*>& panels,
              const Bounds& whole) {
  SCOPED_TRACE(name);
  std::vector<const Node*> skips;
  screen.Visit([&](const Node& node) {
    if (node.Name() == "Skip" && node.ActiveInHierarchy()) skips.push_back(&node);
  });
  EXPECT_EQ(skips.size(), 1U) << "skip buttons showing";
  if (skips.empty()) return {};
  const Node& skip = *skips.front();
  const Bounds rect = skip.CanvasBounds();
  for (const ui::Pressable* button : screen.GetAllInChildren<ui::Pressable>()) {
    const Node& other = button->node();
    if (!other.ActiveInHierarchy() || Inside(other, skip)) continue;
    const Bounds box = other.CanvasBounds();
    if (box.Size().x >= whole.Size().x - 1 && box.Size().y >= whole.Size().y - 1) continue;
    EXPECT_TRUE(rect.Intersection(box).Empty()) << other.Name() << " at " << Rect(box);
  }
  for (const Node* panel : panels) {
    EXPECT_TRUE(panel->ActiveInHierarchy()) << panel->Name() << " is not up";
    EXPECT_TRUE(rect.Intersection(panel->CanvasBounds()).Empty())
        << panel->Name() << " at " << Rect(panel->CanvasBounds());
  }
  return rect;
}

model::ItemResponse NewCard() {
  model::ItemResponse card(model::CurrencyType::Card, 1, 1,
                           model::ItemExtradataResponse{.player_id = "P51", .pk = "skip-1", .is_new = true});
  card.name = "LegendaryPack";
  return card;
}

// Every screen that offers a skip button shows one, the same one in the same place: on a 16:9 and on a 20:9
// screen, the pack opening, the line-ups before a match, the best player's scene, the replay of a close call
// and a lesson put it on one rectangle, clear of every button and panel that can be up with it.
TEST(SkipButton, EveryScreenShowsItInOnePlaceClearOfTheRest) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(std::to_string(width) + " wide");
    std::vector<std::pair<std::string, Bounds>> seen;
    {
      drive::Driver game({.size = {.width = width, .height = 720}});
      game.LaunchAtHome();
      core::Use<model::PackOpener>().ShowMultiPackPopup({NewCard()}, [] {});
      const Node& popup = game.Await("PackPopupUI");
      game.Run(1.5f);
      const Bounds whole = popup.CanvasBounds();
      const screens::PackPopupUI& pack = *popup.Get<screens::PackPopupUI>();
      seen.emplace_back("pack", SkipOf("pack", popup, {&pack.PackOpenPage->PackImage->node()}, whole));
      game.Tap("PackPopupUI/Tap");
      game.Run(2.5f);
      ASSERT_EQ(pack.PackOpenPage->RewardItemRoot->ChildCount(), 1);
      seen.emplace_back("card", SkipOf("card", popup, {&pack.PackOpenPage->RewardItemRoot->Child(0)}, whole));
    }
    {
      drive::Driver game({.size = {.width = width, .height = 720}});
      game.LaunchAtHome();
      drive::StartMatchFromHome(game);
      const Node& hud = game.Await("HudCanvas");
      const Bounds whole = hud.CanvasBounds();
      game.Await("HudCanvas/Intro", 30);
      game.Await("Skip");
      seen.emplace_back("line-ups", SkipOf("line-ups", hud, {game.Find("HudCanvas/Intro")}, whole));

      drive::AwaitUserServe(game);
      screens::HUDControl& controls = *screens::HUDControl::Instance;
      match::GameHandler& match = *match::GameHandler::ins;
      match::PlayerHandler& star = *match.PlayerTeam->PlayerCollection[1];
      // After a point, as play has it: no touch buttons, the scoreboard up, and the coach and a notice
      // perhaps still out.
      controls.HudButtonManager->CahngeCanvasStatus(false);
      controls.GuideGameplay->Show("HoldPassButton");
      controls.SubstitutionUI->init(*match.PlayerTeam->PlayerCollection[2]->Player, *star.Player);
      game.Run(0.5f);
      const std::vector<const Node*> around = {&controls.Scoreboard->node(),
                                               &controls.GuideGameplay->Mask->node(),
                                               &controls.SubstitutionUI->node()};
      match.PlayerTeam->PlayerStaticCtrl.SetStatics(*star.Player, match::PlayerStaticsActions::SpikePoints);
      controls.PlayerStatics->Init(star);
      game.Run(0.3f);
      std::vector<const Node*> with_board = around;
      with_board.push_back(controls.PlayerStatics->Board);
      seen.emplace_back("best player", SkipOf("best player", hud, with_board, whole));
      // The scene's own skip button comes up with the board: still one.
      controls.SetSkipButtonActive(true);
      game.Step();
      seen.emplace_back("best player's scene", SkipOf("best player's scene", hud, with_board, whole));
      controls.SetSkipButtonActive(false);
      controls.PlayerStatics->Hide();

      controls.VideoCheck->Show(*match.PlayerTeam->Team);
      controls.VideoCheck->ShowResult(true);
      controls.SetSkipButtonActive(true);
      game.Step();
      std::vector<const Node*> with_banner = around;
      with_banner.push_back(controls.VideoCheck->node().FindDescendant("Banner"));
      seen.emplace_back("replay", SkipOf("replay", hud, with_banner, whole));
      controls.SetSkipButtonActive(false);
      game.Step();
      seen.emplace_back("replay's banner", SkipOf("replay's banner", hud, with_banner, whole));
    }
    {
      drive::Driver game({.size = {.width = width, .height = 720}});
      game.LaunchAtHome({.played = 1, .won = 1});
      drive::StartLessonFromHome(game);
      game.Await("TutorialDialogBox");
      game.Run(0.5f);
      game.Tap("TutorialDialogBox");
      const Node& hud = game.Await("HudCanvas");
      game.Await("TutorialStepUI");
      screens::TutorialStepUI& step = *screens::TutorialHandler::Instance->TutorialStep;
      step.ChangeSkipBtnActivation(true);
      // The touch buttons that the lesson trains are up with it.
      screens::HUDControl::Instance->HudButtonManager->CahngeCanvasStatus(true);
      game.Run(1);
      seen.emplace_back("lesson",
                        SkipOf("lesson", hud, {step.node().FindDescendant("Panel")}, hud.CanvasBounds()));
    }
    for (const auto& [screen, rect] : seen) {
      EXPECT_NEAR(rect.min.x, seen.front().second.min.x, 0.5f) << screen << " at " << Rect(rect);
      EXPECT_NEAR(rect.min.y, seen.front().second.min.y, 0.5f) << screen << " at " << Rect(rect);
      EXPECT_NEAR(rect.max.x, seen.front().second.max.x, 0.5f) << screen << " at " << Rect(rect);
      EXPECT_NEAR(rect.max.y, seen.front().second.max.y, 0.5f) << screen << " at " << Rect(rect);
    }
  }
}

}  // namespace
