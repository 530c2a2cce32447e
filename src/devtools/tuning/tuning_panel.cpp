/*
 * Copies the running match's settings into input fields, and back into the match when the panel
 * closes. The main panel passes both steps on to its parts: two teams, the difficulty and two
 * weight tables. Between them the clock stands still, the keys are held and the touch controls are
 * hidden; those helpers are shared with the shot panel. Each part checks that its target exists,
 * and a field that cannot be read leaves the match's value as it was.
 */
#include "devtools/tuning/tuning_panel.h"

#include <algorithm>

#include "devtools/fields.h"
#include "engine/json/enum_names.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "match/game/game_handler.h"
#include "match/game/game_speed.h"
#include "match/player/player_handler.h"
#include "match/rules/difficulty.h"
#include "match/team/team_handler.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/hud/hud_control.h"
#include "shell/widgets/switches.h"

namespace devtools {
using match::Algorithm;

namespace {

constexpr int kFastFrameRate = 60;
constexpr int kSlowFrameRate = 90;
/// A weight puts that many copies of its outcome into the draw's bag; the shipped tables stay below a
/// hundred.
constexpr int kMostWeight = 1000;
/// The highest level of any card, a rookie's; rarer cards are shown higher and stop sooner.
constexpr int kTopLevel = 10;

// The order ties the columns to the outcomes: field i of a row shows and writes the weight of
// entry i, so it must match the order in which the fields are bound.
constexpr std::array kComparisons = {Algorithm::compareResult::muchMore, Algorithm::compareResult::more,
                                     Algorithm::compareResult::equal, Algorithm::compareResult::less,
                                     Algorithm::compareResult::muchLess};

match::GameHandler* Game() { return match::GameHandler::ins; }

// Without a HUD or its button manager there are no keys to hold, and the call does nothing.
void HoldKeys(bool held) {
  const screens::HUDControl* hud = screens::HUDControl::Instance;
  if (hud && hud->HudButtonManager) hud->HudButtonManager->KeysHeld = held;
}

}  // namespace

std::vector<engine::Node*> HideTouchControls() {
  const screens::HUDControl* hud = screens::HUDControl::Instance;
  std::vector<engine::Node*> hidden;
  if (!hud || !hud->HudButtonManager) return hidden;
  for (engine::Node* button : hud->HudButtonManager->node().Children()) {
    // Buttons that were already off are left out of the list, so closing a panel does not switch
    // them on.
    if (!button->ActiveSelf()) continue;
    button->SetActive(false);
    hidden.push_back(button);
  }
  return hidden;
}

void ShowTouchControls(const std::vector<engine::Node*>& hidden) {
  for (engine::Node* button : hidden) button->SetActive(true);
}

void PauseMatch() {
  engine::World::Current().SetTimeScale(0);
  // The fields take the keys: an arrow or Space would otherwise play, and restart the clock, under the panel.
  HoldKeys(true);
}

void ResumeMatch() {
  HoldKeys(false);
  // The clock goes back to the match's own speed and not simply to 1.
  engine::World::Current().SetTimeScale(match::GameSpeed());
}

void RuntimeGameEditObject::init(const std::string& nam, int lvl, model::PlayerRarity rarit) {
  Name->SetText(engine::Literal(nam));
  ShowNumber(Level, lvl);
  Rarity->Select(engine::EnumName(rarit));
}

void RuntimeGameEditTeam::init(match::TeamHandler& team) {
  // The team is remembered for the way back, so it must outlive the time the panel is open.
  Team = &team;
  // Rows and players are paired by position up to the shorter list; rows beyond that keep whatever
  // they showed.
  for (std::size_t i = 0; i < team1Lvl.size() && i < team.PlayerCollection.size(); ++i) {
    const match::PlayerHandler* player = team.PlayerCollection[i];
    if (!player || !player->Player) continue;
    team1Lvl[i]->init(player->Player->name, player->Player->level, player->Player->rarity);
  }
}

void RuntimeGameEditTeam::applay() {
  if (!Team) return;
  for (std::size_t i = 0; i < team1Lvl.size() && i < Team->PlayerCollection.size(); ++i) {
    const match::PlayerHandler* player = Team->PlayerCollection[i];
    if (!player || !player->Player) continue;
    const RuntimeGameEditObject& row = *team1Lvl[i];
    // Typed levels are forced into range: 15 becomes 10 and 0 becomes 1. A field without a number
    // leaves the player's level alone.
    if (const std::optional<int> level = ReadInt(row.Level))
      player->Player->SetLevel(std::clamp(*level, 1, kTopLevel));
    if (const auto rarity = engine::ParseEnum<model::PlayerRarity>(row.Rarity->Option()))
      player->Player->rarity = *rarity;
  }
}

void RuntimeGameEditDiffifulty::Show() {
  const match::GameHandler* game = Game();
  // Without a match or its difficulty object, the selectors keep their former choice.
  if (!game || !game->MatchClass || !game->MatchClass->DifficultyHandlerClass) return;
  const match::DifficultyHandlerClass& steering = *game->MatchClass->DifficultyHandlerClass;
  difficulty->Select(engine::EnumName(steering.difficultyLevel));
  target->Select(engine::EnumName(steering.difficultyTarget));
}

void RuntimeGameEditDiffifulty::applay() {
  const match::GameHandler* game = Game();
  if (!game || !game->MatchClass || !game->MatchClass->DifficultyHandlerClass) return;
  match::DifficultyHandlerClass& steering = *game->MatchClass->DifficultyHandlerClass;
  // An option that names no known level is ignored; the target below is treated in the same way
  // and independently.
  if (const auto level = engine::ParseEnum<match::DifficultyLevel>(difficulty->Option()))
    steering.difficultyLevel = *level;
  if (const auto aim = engine::ParseEnum<match::DifficultyTarget>(target->Option()))
    steering.difficultyTarget = *aim;
}

// Looked up at each call instead of being stored, so the pointer always belongs to the present
// match. Null means that there is none.
match::Algorithm* RuntimeGameEditAlgorithmObj::Table() const {
  match::GameHandler* game = Game();
  if (!game) return nullptr;
  return Situation_ == Situation::RSV ? &game->AlgorithmRSV : &game->AlgorithmBLK;
}

void RuntimeGameEditAlgorithmObj::init(Situation situation) {
  // Has to be set before Table is called below, which picks the reception or the block table by
  // it.
  Situation_ = situation;
  Name->SetText(engine::EnumName(MyResult));
  const Algorithm* table = Table();
  const Algorithm::AlgotithmData* row = nullptr;
  if (table) {
    const auto found = table->AllData.find(MyResult);
    if (found != table->AllData.end()) row = &found->second;
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Without a row the iterator is a mere placeholder; the test of the row in the condition below
    // keeps it from being compared or read.
    const auto weight =
        row ? row->data.find(kComparisons[i]) : std::map<Algorithm::compareResult, int>::const_iterator();
    if (row && weight != row->data.end()) {
      ShowNumber(values[i], weight->second);
    } else {
      // Blank tells a missing entry from a weight of 0, and it stays missing, since a blank field
      // is skipped on the way back.
      values[i]->SetText("");
    }
  }
}

void RuntimeGameEditAlgorithmObj::applay() {
  Algorithm* table = Table();
  if (!table) return;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<int> weight = ReadInt(values[i]);
    if (!weight) continue;
    // The lookup creates the row when the table has none. It comes after the field was read, so a
    // row of blank fields adds nothing to the table.
    Algorithm::AlgotithmData& row = table->AllData[MyResult];
    row.type = MyResult;
    // Forced into range: -3 is stored as 0 and 1500 as 1000.
    row.data[kComparisons[i]] = std::clamp(*weight, 0, kMostWeight);
  }
}

void RuntimeGameEditAlgorithmPlane::show() {
  for (RuntimeGameEditAlgorithmObj* row : AlgorithmObj) row->init(Situation);
}

void RuntimeGameEditAlgorithmPlane::applay() {
  for (RuntimeGameEditAlgorithmObj* row : AlgorithmObj) row->applay();
}

void TestGamePlayEditorPanel::Show() {
  gameHandler = Game();
  // Leaves before anything is paused or hidden, so a panel that cannot be filled does not stop the
  // match.
  if (!gameHandler || !gameHandler->TeamA || !gameHandler->TeamB) return;
  const match::TeamHandler* user = gameHandler->PlayerTeam;
  // Without a team for the user the switch is shown as off.
  AutoPlay->Init(user && user->AutoPlay);
  Fps60->Init(world().display().target_frame_rate == kFastFrameRate);
  team1->init(*gameHandler->TeamA);
  team2->init(*gameHandler->TeamB);
  SetActive(true);
  PauseMatch();
  // Only the first Show collects the controls. A second one would find them all inactive and lose
  // the list needed to bring them back.
  if (hidden_.empty()) hidden_ = HideTouchControls();
  runtimeGameEditDiffifulty->Show();
  RSVruntimeGameEditAlgorithmPlane->show();
  BLKruntimeGameEditAlgorithmPlane->show();
  if (user) ShowNumber(riskyShoot, user->RiskTh);
}

void TestGamePlayEditorPanel::ApplayAndClose() {
  SetActive(false);
  // The handler is the one that Show stored, so before the first Show there is no user team and
  // its settings are skipped.
  match::TeamHandler* user = gameHandler ? gameHandler->PlayerTeam : nullptr;
  if (user) user->AutoPlay = AutoPlay->Active;
  // Just these two rates can come out of the switch: any other rate in force before is replaced by
  // the second one on closing.
  world().display().target_frame_rate = Fps60->Active ? kFastFrameRate : kSlowFrameRate;
  team1->applay();
  team2->applay();
  RSVruntimeGameEditAlgorithmPlane->applay();
  BLKruntimeGameEditAlgorithmPlane->applay();
  runtimeGameEditDiffifulty->applay();
  // The clock starts again after the teams, weights and difficulty have been written.
  ResumeMatch();
  // The exchange empties the list, which lets the next Show collect the controls afresh.
  ShowTouchControls(std::exchange(hidden_, {}));
  if (user) {
    // A blank or unreadable field keeps the former threshold.
    if (const std::optional<int> risk = ReadInt(riskyShoot)) user->RiskTh = *risk;
  }
}

}  // namespace devtools
