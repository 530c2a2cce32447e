#include "match/game/game_handler.h"
#include "match/team/team_handler.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/hud/fade_ui.h"
#include "match_view/hud/hud_control.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace {

using State = match::TeamHandler::AttakEnum;

match::GameHandler& Game() { return *match::GameHandler::ins; }
screens::HudButtonManager& Controls() { return *screens::HUDControl::Instance->HudButtonManager; }

struct HudJourney : test::Journey {
  void SetUp() override {
    game.LaunchAtHome();
    drive::StartMatchFromHome(game);
    drive::AwaitUserServe(game);
  }
};

// One finger holds a direction while the other charges and releases the serve.
TEST_F(HudJourney, TwoFingersAimAndServe) {
  game.Press("HudCanvas/Right", 0);
  game.Step();
  EXPECT_EQ(Controls().LastDirSelected, "Right");
  game.Press("HudCanvas/Action", 1);
  game.Step();
  EXPECT_TRUE(Game().IsJoysticDown) << "a press shows on the next frame";
  game.Release(1);
  game.Release(0);
  game.RunUntil([] { return Game().PlayerTeam->LastAttakEnum != State::PSRV; }, "the serve");
  EXPECT_NE(Game().PlayerTeam->LastAttakEnum, State::PSRV);
}

TEST_F(HudJourney, ArrowKeysAimAsTheButtonsDo) {
  const std::pair<engine::Key, const char*> keys[] = {{engine::Key::Down, "Right"},
                                                      {engine::Key::Up, "Left"},
                                                      {engine::Key::Left, "Center"},
                                                      {engine::Key::Right, "Back"}};
  for (const auto& [key, direction] : keys) {
    game.PressKey(key);
    game.Step();
    EXPECT_EQ(Controls().LastDirSelected, direction);
  }
}

TEST_F(HudJourney, SpaceServesLikeTheActionButton) {
  // What the window sends for Space.
  using Event = engine::InputEvent::Type;
  game.world().input().Push({.type = Event::ButtonDown, .text = "Fire1"});
  game.Step();
  game.world().input().Push({.type = Event::ButtonUp, .text = "Fire1"});
  game.RunUntil([] { return Game().PlayerTeam->LastAttakEnum != State::PSRV; }, "the serve");
}

// A risky meter of no size must not divide by zero, and a full one lets the button report presses.
TEST_F(HudJourney, RiskyMeterOfNoSizeIsFull) {
  Game().TeamA->riskySoot.rage = 0;
  Controls().setSrvRiskRage(0, 0);
  EXPECT_FALSE(Controls().RiskDim->ActiveSelf());
}

TEST_F(HudJourney, FadeEndsAndRunsItsAction) {
  int called = 0;
  screens::HUDControl::Instance->FadeUI->Fade([&] { ++called; });
  game.Run(3);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(game.Shows("HudCanvas/FadeUI"));
}

}  // namespace
