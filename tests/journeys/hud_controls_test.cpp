#include "core/config/live_options.h"
#include "core/services/scenes_manager.h"
#include "engine/tasks/task.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/player/player_skill.h"
#include "match/rules/match_class.h"
#include "match/team/team_handler.h"
#include "match_view/cameras/game_play_camera.h"
#include "match_view/cameras/game_play_camera_handler.h"
#include "match_view/controls/critical_shoot.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/controls/hud_power_bar.h"
#include "match_view/hud/fade_ui.h"
#include "match_view/hud/guide_gameplay.h"
#include "match_view/hud/hud_control.h"
#include "tests/support/journey.h"
#include "tools/drive/driver.h"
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

// At the serve the bar stands beside the server, near the direction buttons: none of them may hide its fill.
TEST_F(HudJourney, NoButtonCoversThePowerBarAtTheServe) {
  screens::HudPowerBar& bar = *screens::HUDControl::Instance->HudPowerBar;
  game.RunUntil([&] { return bar.node().ActiveInHierarchy(); }, "the power bar", 5);
  game.Step();
  const engine::Bounds shown = bar.Track->CanvasBounds();
  ASSERT_FALSE(bar.KeepClearOf.empty());
  for (const engine::Node* button : bar.KeepClearOf) {
    if (!button->ActiveInHierarchy()) continue;
    SCOPED_TRACE(button->Name());
    EXPECT_TRUE(shown.Intersection(button->CanvasBounds()).Empty());
  }
}

// The server stands clear of the bar, of the direction buttons and of the action button, so that he can be
// seen as he serves: from both match cameras, on a 16:9 and on a 20:9 screen.
TEST(ServeView, TheServerIsCoveredByNeitherTheBarNorAButton) {
  for (const int width : {1280, 1600}) {
    for (const int rig : {0, 1}) {
      SCOPED_TRACE(std::to_string(width) + " wide, camera " + std::to_string(rig));
      drive::Driver game({.size = {.width = width, .height = 720}});
      game.LaunchAtHome();
      drive::StartMatchFromHome(game);
      drive::AwaitUserServe(game);
      if (rig == 1) Game().changeCameraType();
      screens::HudPowerBar& bar = *screens::HUDControl::Instance->HudPowerBar;
      game.RunUntil([&] { return bar.node().ActiveInHierarchy(); }, "the power bar", 5);
      // The camera comes to rest on the serve's viewpoint.
      game.Run(2);
      ASSERT_TRUE(bar.node().ActiveInHierarchy());
      ASSERT_NE(bar.Followed(), nullptr);
      const auto* shown =
          dynamic_cast<screens::GamePlayCameraHandler*>(Game().GamePlayCameraHandler().operator->());
      ASSERT_NE(shown, nullptr);
      const engine::Camera& camera = *shown->GamePlayCamera->cam;
      constexpr float kHeight = 1.9f;
      constexpr float kHalfWidth = 0.3f;
      const engine::Vec3 feet = camera.WorldToScreenPoint(bar.Followed()->Position());
      const engine::Vec3 head =
          camera.WorldToScreenPoint(bar.Followed()->Position() + engine::Vec3(0, kHeight, 0));
      const float half_width = kHalfWidth * std::abs(head.y - feet.y) / kHeight;
      const engine::Bounds body{{feet.x - half_width, std::min(feet.y, head.y)},
                                {feet.x + half_width, std::max(feet.y, head.y)}};
      EXPECT_TRUE(bar.Track->CanvasBounds().Intersection(body).Empty());
      std::vector<const engine::Node*> buttons(Controls().ExtraBtn.begin(), Controls().ExtraBtn.end());
      buttons.push_back(Controls().ActionlBtn);
      for (const engine::Node* button : buttons) {
        if (!button->ActiveInHierarchy()) continue;
        SCOPED_TRACE(button->Name());
        EXPECT_TRUE(button->CanvasBounds().Intersection(body).Empty())
            << "body " << body.min.x << "," << body.min.y << " " << body.max.x << "," << body.max.y;
      }
    }
  }
}

// The bar is only ever lifted, and over every button that it meets on the way up.
TEST(PowerBar, IsLiftedClearOfEachButtonItWouldMeet) {
  const engine::Bounds bar{{0, 0}, {20, 100}};
  const engine::Bounds low{{-50, -50}, {50, 10}};
  const engine::Bounds high{{10, 112}, {60, 150}};
  const engine::Bounds aside{{200, 0}, {300, 100}};
  struct Row {
    std::vector<engine::Bounds> buttons;
    float bottom;
  };
  const Row rows[] = {{{}, 0}, {{aside}, 0}, {{low}, 18}, {{low, high}, 158}, {{high, low}, 158}};
  for (const Row& row : rows) {
    const engine::Bounds lifted = screens::HudPowerBar::Lifted(bar, row.buttons, 8);
    EXPECT_EQ(lifted.min.y, row.bottom);
    EXPECT_EQ(lifted.Size(), bar.Size());
  }
}

// The steering line of a test build keeps what it showed when the match has no steering, or no manager.
TEST_F(HudJourney, TheSteeringLineWithoutSteeringKeepsItsText) {
  screens::HUDControl& hud = *screens::HUDControl::Instance;
  hud.topTxt->SetText("before");
  match::MatchClass& record = match::MatchHandler::Instance->Match;
  const auto steering = std::exchange(record.DifficultyHandlerClass, nullptr);
  hud.setdifficulty();
  record.DifficultyHandlerClass = steering;
  match::MatchHandler* const manager = std::exchange(match::MatchHandler::Instance, nullptr);
  hud.setdifficulty();
  match::MatchHandler::Instance = manager;
  EXPECT_EQ(hud.topTxt->GetText(), "before");
  hud.setdifficulty();
  EXPECT_NE(hud.topTxt->GetText(), "before");
}

// A risky meter of no size must not divide by zero, and a full one lets the button report presses.
TEST_F(HudJourney, RiskyMeterOfNoSizeIsFull) {
  Game().TeamA->riskySoot.rage = 0;
  Controls().setSrvRiskRage(0, 0);
  EXPECT_FALSE(Controls().RiskDim->ActiveSelf());
}

// A first frame of no length must not make a fade of steps of nothing.
TEST_F(HudJourney, FadeEndsAndRunsItsAction) {
  for (const float first_frame : {1.0f / 60, 0.0f}) {
    SCOPED_TRACE(first_frame);
    int called = 0;
    screens::HUDControl::Instance->FadeUI->Fade([&] { ++called; });
    game.game().Step(first_frame);
    game.Run(3);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(game.Shows("HudCanvas/FadeUI"));
  }
}

// A skill gauge of no size must not divide by zero: it reads as full.
TEST_F(HudJourney, ASkillGaugeOfNoSizeIsFull) {
  screens::CriticalShoot& label = *screens::HUDControl::Instance->PlayerTopHeadCollections.front();
  const match::PlayerSkill* own = label.PlayerSkill;
  match::PlayerSkill none;
  none.MaxAmount = 0;
  label.PlayerSkill = &none;
  label.fill->fill = 0.5f;
  label.refresh();
  game.Run(1);
  label.PlayerSkill = own;
  EXPECT_EQ(label.fill->fill, 1);
  EXPECT_TRUE(label.ico->ActiveSelf());
}

// Far labels are smaller, but their names never under the least size.
TEST_F(HudJourney, FarLabelsShrinkNoFurtherThanTheirNamesLeastSize) {
  game.Run(1);
  float smallest_scale = 1;
  for (const screens::CriticalShoot* label : screens::HUDControl::Instance->PlayerTopHeadCollections) {
    if (!label->node().ActiveInHierarchy()) continue;
    const float scale = label->node().LocalScale().y;
    smallest_scale = std::min(smallest_scale, scale);
    EXPECT_GE(label->txt->DrawnSize() * scale, label->txt->Style().min_size - 0.01f) << label->txt->GetText();
  }
  EXPECT_LT(smallest_scale, 1);
}

TEST_F(HudJourney, LabelsComeBackLateAndNotAfterTheirScene) {
  screens::HUDControl& hud = *screens::HUDControl::Instance;
  hud.changePlayerTopHeadActivation(false);
  hud.changePlayerTopHeadActivation(true);
  EXPECT_FALSE(game.Shows("PlayerTopHeads"));
  game.Run(1);
  EXPECT_TRUE(game.Shows("PlayerTopHeads"));
  // The show that is due goes with the labels.
  hud.changePlayerTopHeadActivation(true);
  core::ScenesManager::Instance->GoToMenu();
  game.Run(1);
  EXPECT_FALSE(game.Shows("PlayerTopHeads"));
}

engine::Task CallLate(bool& called) {
  co_await engine::GameSeconds(1);
  called = true;
}

// The exchange re-forms the sides: nothing that was under way may serve or move them afterwards.
TEST_F(HudJourney, AcceptedSubstitutionStopsTheSequenceAndBothSidesTasks) {
  match::GameHandler& match = Game();
  bool called = false;
  match.scoreSequence = match.StartTask(CallLate(called));
  match.TeamA->Invoke(1, [&called] { called = true; });
  match.TeamB->Invoke(1, [&called] { called = true; });
  match.MatchClass->CurrentSet->TeamAPoints = 5;
  screens::HUDControl::Instance->GuideGameplay->ShowSubstitutionSuggestion();
  game.Tap("SubstitutionSuggestionUI/Yes");
  EXPECT_FALSE(match.scoreSequence.Running());
  // The strip answers once the bench player stands on court, not before, and a second tap changes nothing.
  const auto clicked = [&] { return std::ranges::count(game.fakes.analytics.Names(), "SubSuggest:Click"); };
  EXPECT_TRUE(game.Shows("SubstitutionSuggestionUI"));
  EXPECT_EQ(clicked(), 0);
  game.Tap("SubstitutionSuggestionUI/Yes");
  game.Run(2);
  EXPECT_FALSE(called);
  EXPECT_FALSE(game.Shows("SubstitutionSuggestionUI"));
  EXPECT_EQ(clicked(), 1);
  drive::AwaitUserServe(game);
}

/// A device that draws 20 frames a second is offered the low quality after the first point has begun.
struct SlowDevice : testing::TestWithParam<std::pair<float, const char*>> {
  void TearDown() override {
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
  drive::Driver game{drive::Driver::Options{.frames_a_second = 20}};
};

// Whatever the answer, the game goes on at the speed it had: a paused game stays paused.
TEST_P(SlowDevice, LowFpsAnswerKeepsTheTimeScale) {
  const auto [scale, answer] = GetParam();
  game.LaunchAtHome();
  drive::StartMatchFromHome(game);
  drive::AwaitUserServe(game);
  game.world().display().quality_level = core::LiveOptions::kHighQuality;
  const int saved = core::LiveOptions::Instance->Quality;
  game.world().SetTimeScale(scale);
  EXPECT_EQ(game.AwaitMessage(), "LowFPS");
  game.Tap(std::string("MsgBox/") + answer);
  game.AwaitGone("MsgBox");
  EXPECT_EQ(game.world().TimeScale(), scale);
  EXPECT_EQ(game.world().display().quality_level,
            answer == std::string("No") ? core::LiveOptions::kHighQuality : core::LiveOptions::kLowQuality);
  EXPECT_EQ(core::LiveOptions::Instance->Quality, saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, SlowDevice,
                         testing::Values(std::pair(0.0f, "No"), std::pair(0.0f, "Yes"),
                                         std::pair(0.75f, "Yes")));

}  // namespace
