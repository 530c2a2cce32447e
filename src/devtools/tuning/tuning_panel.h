/// The match's tuning panel for testers: it pauses the match, shows the players, the difficulty, the
/// decision weights, auto-play, the frame rate and the risky-shot threshold, and applies the edits to the
/// running match. Nothing of it is stored.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/element.h"
#include "match/rules/algorithm.h"

namespace ui {
class InputField;
class Text;
}  // namespace ui

namespace match {
class GameHandler;
class TeamHandler;
}  // namespace match

namespace screens {
class ToggleUI;
}

namespace devtools {

class ChoiceUI;

/// One player's row.
class RuntimeGameEditObject : public engine::Component {
 public:
  void init(const std::string& nam, int lvl, model::PlayerRarity rarit);

  ui::InputField* Level = nullptr;
  ui::Text* Name = nullptr;
  ChoiceUI* Rarity = nullptr;
};

/// The rows of one side.
class RuntimeGameEditTeam : public engine::Component {
 public:
  /// Row i shows the side's player i; rows beyond the side's players keep what they show.
  void init(match::TeamHandler& team);
  /// Only the players that have a row, and only the numbers a row holds.
  void applay();

  std::vector<RuntimeGameEditObject*> team1Lvl;

 private:
  match::TeamHandler* Team = nullptr;
};

class RuntimeGameEditDiffifulty : public engine::Component {
 public:
  void Show();
  void applay();

  ChoiceUI* difficulty = nullptr;
  ChoiceUI* target = nullptr;
  /// Shown for the tester's notes; nothing reads it.
  ui::InputField* threshold = nullptr;
};

/// One outcome's five weights.
class RuntimeGameEditAlgorithmObj : public engine::Component {
 public:
  using Result = match::Algorithm::Result;
  using Situation = match::Algorithm::Situation;

  void init(Situation situation);
  void applay();

  Result MyResult = Result::Nan;
  ui::Text* Name = nullptr;
  /// muchMore, more, equal, less, muchLess.
  std::array<ui::InputField*, 5> values{};

 private:
  match::Algorithm* Table() const;

  Situation Situation_ = Situation::RSV;
};

class RuntimeGameEditAlgorithmPlane : public engine::Component {
 public:
  void show();
  void applay();

  std::vector<RuntimeGameEditAlgorithmObj*> AlgorithmObj;
  match::Algorithm::Situation Situation = match::Algorithm::Situation::RSV;
};

class TestGamePlayEditorPanel : public engine::Component {
 public:
  /// Pauses the match and reads it afresh, dropping what was edited and not applied.
  void Show();
  void ApplayAndClose();

  RuntimeGameEditTeam* team1 = nullptr;
  RuntimeGameEditTeam* team2 = nullptr;
  RuntimeGameEditDiffifulty* runtimeGameEditDiffifulty = nullptr;
  RuntimeGameEditAlgorithmPlane* RSVruntimeGameEditAlgorithmPlane = nullptr;
  RuntimeGameEditAlgorithmPlane* BLKruntimeGameEditAlgorithmPlane = nullptr;
  screens::ToggleUI* AutoPlay = nullptr;
  screens::ToggleUI* Fps60 = nullptr;
  ui::InputField* riskyShoot = nullptr;

 private:
  match::GameHandler* gameHandler = nullptr;
  std::vector<engine::Node*> hidden_;
};

ui::Element Layout(TestGamePlayEditorPanel& panel);

/// The touch buttons go while a panel is open: the ones that showed are hidden and handed back, and later
/// shown again. The buttons' own component keeps running, and with it what it waits for.
std::vector<engine::Node*> HideTouchControls();
void ShowTouchControls(const std::vector<engine::Node*>& hidden);
/// The game clock stops while a panel is open and runs at the game-speed factor again when it closes; no key
/// reaches the match controls in between.
void PauseMatch();
void ResumeMatch();

}  // namespace devtools
