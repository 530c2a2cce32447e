#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/court/blk_pos.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match_view/cameras/game_play_camera.h"
#include "match_view/controls/critical_shoot.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/controls/hud_power_bar.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "model/player/skill_data.h"
#include "model/profile/profile_handler.h"
#include "tests/journeys/match_player.h"
#include "tests/match_view/match_hud.h"

namespace {

using Event = engine::InputEvent::Type;
using State = match::TeamHandler::AttakEnum;

struct Controls : test::AtTheServe {
  static screens::HudButtonManager& pad() { return *Hud().HudButtonManager; }
  static int& Wins() { return model::UserProfile().userMetaData.gameWinCount; }
  /// What the touch input or the keyboard reports for one frame.
  void Send(const std::variant<const char*, engine::Key>& input) {
    if (const auto* key = std::get_if<engine::Key>(&input)) return game.PressKey(*key);
    const char* name = std::get<const char*>(input);
    game.world().input().Push({.type = Event::ButtonDown, .text = name});
    game.world().input().Push({.type = Event::ButtonUp, .text = name});
  }
};

// The "Left" button stands left of "Right", and a block it moves stands on the left of the screen too.
TEST_F(Controls, ABlockMovedLeftStandsOnTheLeftOfTheScreen) {
  EXPECT_LT(game.Await("HudCanvas/Left").CanvasBounds().Center().x,
            game.Await("HudCanvas/Right").CanvasBounds().Center().x);
  test::MatchPlayer player{game};
  player.PlayUntil(
      [&] { return Match().PlayerTeam->LastAttakEnum == State::BLK && game.Shows("HudCanvas/Left"); },
      "a block with the direction buttons", 120);
  game.Tap("HudCanvas/Left");
  game.Step();
  ASSERT_TRUE(Match().PlayerTeam->BlokerModed);
  const engine::Vec3 spot = match::BLKPos::ins->Cpos->Position();
  const engine::Camera& camera = *screens::GamePlayCamera::Instance->cam;
  EXPECT_LT(camera.WorldToScreenPoint(spot).x + 20,
            camera.WorldToScreenPoint(spot * engine::Vec3(1, 1, -1)).x);
}

// A press is taken in the next frame and the bar moves in the one after; lifting the aiming thumb then must
// not let go of the action button that the other one holds.
TEST_F(Controls, APressShowsAtOnceAndOneFingerLetGoLeavesTheOtherHolding) {
  game.Press("HudCanvas/Action", 1);
  game.Press("HudCanvas/Left", 0);
  game.Step();
  EXPECT_TRUE(Match().IsJoysticDown);
  game.Step();
  EXPECT_GT(Hud().HudPowerBar->fillBar->fill, 0);
  game.Release(0);
  game.Step();
  const float charged = Match().JoysticPressAmount;
  game.Step();
  EXPECT_TRUE(Match().IsJoysticDown);
  EXPECT_GT(Match().JoysticPressAmount, charged);
  EXPECT_EQ(Match().PlayerTeam->LastAttakEnum, State::PSRV);
  EXPECT_EQ(pad().LastDirSelected, "Left");
  game.Release(1);
  game.RunUntil([] { return Match().PlayerTeam->LastAttakEnum != State::PSRV; }, "the serve");
}

TEST_F(Controls, ALetGoWithoutAPressServesNothing) {
  game.world().input().Push({.type = Event::ButtonUp, .text = "Fire1"});
  game.Run(1);
  EXPECT_EQ(Match().PlayerTeam->LastAttakEnum, State::PSRV);
}

// A hint that forces a direction button silences the other buttons, but never the pass targets or the keys
// that stand for them.
TEST_F(Controls, AForcedDirectionLeavesOnlyItsOwnButtonsAndThePassTargets) {
  screens::HudButtonManager& controls = pad();
  using Input = std::variant<const char*, engine::Key>;
  struct Case {
    engine::Node* forced;
    Input input;
    std::string chosen;
  };
  const Case cases[] = {
      {controls.RightBtn, "L", ""},
      {controls.RightBtn, "C", ""},
      {controls.RightBtn, "B", ""},
      {controls.RightBtn, "R", "Right"},
      {controls.RightBtn, engine::Key::Up, "Left"},
      {controls.RightBtn, "Btn2", "Left"},
      {controls.LeftBtn, "R", ""},
      {controls.LeftBtn, "C", "Center"},
      {controls.LeftBtn, engine::Key::Down, "Right"},
      {nullptr, "B", "Back"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << (row.forced ? row.forced->Name() : "none") << " "
                                    << (std::holds_alternative<const char*>(row.input)
                                            ? std::get<const char*>(row.input)
                                            : "key"));
    controls.LastForeceBtn = row.forced;
    controls.LastDirSelected.clear();
    Send(row.input);
    game.Step();
    EXPECT_EQ(controls.LastDirSelected, row.chosen);
  }
}

// The risky button belongs to players who have won four matches; below that the meter shows nothing.
TEST_F(Controls, TheRiskyButtonComesWithTheFourthWin) {
  screens::HudButtonManager& controls = pad();
  ASSERT_TRUE(controls.RiskRageAcive);
  match::PlayerHandler& server = *Match().PlayerTeam->PlayerCollection[0];
  for (const int wins : {3, 4}) {
    SCOPED_TRACE(wins);
    Wins() = wins;
    controls.RiskBarText->SetText("before");
    controls.ChangeActionBtnStatus(true, true, &server);
    controls.setSrvRiskRage(1, 1);
    EXPECT_EQ(controls.ActionlBtn2->ActiveSelf(), wins == 4);
    EXPECT_EQ(controls.RiskBarText->GetText() == "before", wins == 3);
  }
}

// The meter reports a press only when full; the gain flies up as "+1", and an emptied meter says nothing.
TEST_F(Controls, TheRiskyMeterFillsCountsAndOpensTheButtonWhenFull) {
  screens::HudButtonManager& controls = pad();
  Wins() = 4;
  Match().TeamA->riskySoot.rage = 5;
  // The ace hint, which a full meter at the serve brings in this first regular match, is not what is tried.
  screens::TutorialHandler::Instance->showAce = true;
  controls.ChangeActionBtnStatus(true, true, Match().PlayerTeam->PlayerCollection[0]);
  ASSERT_TRUE(controls.ActionlBtn2->ActiveSelf());
  struct Case {
    int charge, gain;
    float fill;
    bool pressable, popup;
  };
  for (const Case& row :
       {Case{4, 1, 0.8f, false, true}, Case{5, 1, 1, true, true}, Case{0, 0, 0, false, false}}) {
    SCOPED_TRACE(row.charge);
    controls.RiskPoint->color.a = 0;
    controls.setSrvRiskRage(row.charge, row.gain);
    game.Run(0.3f);
    EXPECT_FLOAT_EQ(controls.RiskBarFill->fill, row.fill);
    EXPECT_EQ(controls.RiskBarText->GetText(), engine::LeftToRight(std::to_string(row.charge) + "/5"));
    EXPECT_EQ(controls.RiskDim->ActiveSelf(), !row.pressable);
    EXPECT_EQ(controls.RiskPoint->color.a > 0.5f, row.popup);
    if (row.popup) EXPECT_EQ(controls.RiskPoint->GetText(), engine::LeftToRight("+1"));
    game.Press("HudCanvas/Risky", 2);
    game.Step();
    EXPECT_EQ(game.world().input().ButtonHeld("Fire2"), row.pressable);
    game.Release(2);
    game.Step();
    Match().ResetBar();
  }
}

// The keys stand for the buttons, and press no more than a finger could: the risky shot wants a shown, full
// meter and the skill shot a player who has the skill.
TEST_F(Controls, TheKeysPressOnlyTheButtonsThatAreThere) {
  screens::HudButtonManager& controls = pad();
  match::PlayerHandler& server = *Match().PlayerTeam->PlayerCollection[0];
  Match().TeamA->riskySoot.rage = 5;
  screens::TutorialHandler::Instance->showAce = true;
  const model::SkillData skill{};
  struct Case {
    const char* key;
    int wins, charge;
    bool skilled, taken;
  };
  const Case cases[] = {
      {"Fire1", 0, 0, false, true}, {"Fire2", 3, 5, false, false}, {"Fire2", 4, 4, false, false},
      {"Fire2", 4, 5, false, true}, {"Fire3", 4, 5, false, false}, {"Fire3", 0, 0, true, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.key << " wins " << row.wins << " charge " << row.charge);
    Wins() = row.wins;
    server.ActionButton3Skill = row.skilled ? &skill : nullptr;
    controls.ChangeActionBtnStatus(true, true, &server);
    controls.setSrvRiskRage(row.charge, 0);
    Match().BtnIndex = 0;
    game.world().input().Push({.type = Event::ButtonDown, .text = row.key});
    game.Step();
    EXPECT_EQ(Match().IsJoysticDown, row.taken);
    EXPECT_EQ(Match().BtnIndex, row.taken ? row.key[4] - '0' : 0);
    Match().ResetBar();
    game.world().input().Push({.type = Event::ButtonUp, .text = row.key});
    game.Step();
  }
  EXPECT_EQ(Match().PlayerTeam->LastAttakEnum, State::PSRV);
  server.ActionButton3Skill = nullptr;
}

// Without a main button to press the risky one keeps to its own rule, and the skill button to its player.
TEST_F(Controls, HidingTheActionButtonLeavesTheRiskyButtonToItsRule) {
  screens::HudButtonManager& controls = pad();
  Wins() = 4;
  controls.ChangeActionBtnStatus(false, false, nullptr);
  EXPECT_FALSE(controls.ActionlBtn->ActiveSelf());
  EXPECT_TRUE(controls.ActionlBtn2->ActiveSelf());
  EXPECT_FALSE(controls.ActionlBtn3->ActiveSelf());
  controls.DeAciveRiskRage();
  controls.ChangeActionBtnStatus(true, true, Match().PlayerTeam->PlayerCollection[0]);
  EXPECT_TRUE(controls.ActionlBtn->ActiveSelf());
  EXPECT_FALSE(controls.ActionlBtn2->ActiveSelf());
}

// The safe band covers its share of the bar, and is left out unless both of its ends are given.
TEST_F(Controls, ThePowerBarsBandCoversItsShareOfTheBar) {
  screens::HudPowerBar& bar = *Hud().HudPowerBar;
  match::PlayerHandler& server = *Match().PlayerTeam->PlayerCollection[0];
  const engine::Vec2 track = bar.Track->Size();
  bar.Active(server.node(), 0.5f, 0.8f, 0, 0);
  ASSERT_TRUE(bar.SafeArea->ActiveSelf());
  EXPECT_NEAR(bar.SafeArea->Size().y, 0.3f * track.y, 0.01f);
  EXPECT_NEAR(bar.SafeArea->AnchoredPosition().y, 0.5f * track.y, 0.01f);
  if (bar.SafeArea2) EXPECT_FALSE(bar.SafeArea2->ActiveSelf());
  bar.Active(server.node(), 0, 0.8f, 0, 0);
  EXPECT_FALSE(bar.SafeArea->ActiveSelf());
  bar.SyncBar(50);
  EXPECT_FLOAT_EQ(bar.fillBar->fill, 0.5f);
}

// A player past the pool gets a copy of the first label; one without a charge has only his name.
TEST_F(Controls, ExtraPlayersGetCopiesOfTheFirstLabelAndTheUnchargedOnlyANameplate) {
  screens::HUDControl& hud = Hud();
  screens::CriticalShoot& first = *hud.PlayerTopHeadCollections.front();
  const std::size_t pool = hud.PlayerTopHeadCollections.size();
  hud.index = pool;
  auto* extra = dynamic_cast<screens::CriticalShoot*>(hud.GetPlayerTopHead());
  ASSERT_NE(extra, nullptr);
  EXPECT_NE(extra, &first);
  EXPECT_EQ(extra->node().Parent(), first.node().Parent());
  EXPECT_EQ(hud.PlayerTopHeadCollections.size(), pool + 1);

  match::PlayerHandler& player = *Match().TeamB->PlayerCollection[1];
  std::optional<match::PlayerSkill> skill = std::exchange(player.MySkill, std::nullopt);
  extra->SyncWithPlayer(player);
  player.MySkill = skill;
  EXPECT_EQ(extra->txt->GetText(), engine::Literal(player.Player->name));
  EXPECT_FALSE(extra->Gauge->ActiveSelf());
  EXPECT_FALSE(extra->ico->ActiveSelf());
  EXPECT_TRUE(extra->node().ActiveSelf());
}

// While the user charges a serve, no name shows behind the power bar, which stands by the server; the others
// keep theirs.
TEST_F(Controls, NoNameShowsBehindThePowerBar) {
  game.Run(1);
  game.Press("HudCanvas/Action");
  game.Run(0.6f);
  const engine::Node& bar = Hud().HudPowerBar->node();
  ASSERT_TRUE(bar.ActiveInHierarchy());
  int behind = 0;
  int named = 0;
  for (const screens::CriticalShoot* label : Hud().PlayerTopHeadCollections) {
    if (!label->node().ActiveInHierarchy()) continue;
    const float opacity = label->node().frame().opacity;
    if (!label->node().CanvasBounds().Intersection(bar.CanvasBounds()).Empty()) {
      ++behind;
      EXPECT_EQ(opacity, 0);
    } else if (opacity > 0) {
      ++named;
    }
  }
  game.Release();
  EXPECT_GE(behind, 1) << "the server's name stands where the bar does";
  EXPECT_GE(named, 5);
}

}  // namespace
