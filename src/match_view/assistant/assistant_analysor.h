/// The coach's judgement of a lineup by the rarity of the players in its slots: the rule set, and the popup
/// that pages through its notes.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "model/team/team_class.h"

namespace ui {
class Text;
}

namespace screens {

class AssistantAnalysor : public engine::Component {
 public:
  /// The value is also the order of display, lowest first. The name is the note's entry in "AssistantCoach",
  /// after "Opp" when it is about the opponent.
  enum class AnalysNote {
    NotAblePassForMB = 1,
    LowChansePassForMB = 2,
    SetterNotStar = 3,
    NoPassTargetCritical = 4,
    BadBalance = 5,
    WidoutCriticalHitter = 6,
    LBSubVeryWeak = 7,
    NoWayResiveCritical = 8,
  };
  static std::string NoteName(AnalysNote note);

  /// Reads the seven arranged players of a team and names its weak points. Only rarities count.
  class Analysor {
   public:
    /// Sorted by value with `sortPariroti`, otherwise in the order of the rules.
    std::vector<AnalysNote> Analys(const model::TeamClass& team, bool sortPariroti);
    std::vector<AnalysNote> AnalysForUsable() const;
    std::vector<AnalysNote> AnalysForPower() const { return {}; }

    /// The team last read; only looked at while it is read.
    const model::TeamClass* Analys_team = nullptr;
    // A slot that names no player of the squad stays empty and counts as no star.
    model::PlayerPtr Setter;
    model::PlayerPtr OH1;
    model::PlayerPtr Mb;
    model::PlayerPtr OP;
    model::PlayerPtr OH2;
    model::PlayerPtr L;
    model::PlayerPtr Out;
  };

  /// The notes on `team`, most important first.
  std::vector<AnalysNote> Analys(const model::TeamClass& team) { return analysor.Analys(team, true); }
  /// Opens the popup on the notes of `team`, starting at a random one; `_opp` when it is the opponent's.
  void Init(const model::TeamClass& team, bool _opp);
  void Show();
  void Next();
  void Back();
  void Close();
  void ShowFaq();

  Analysor analysor;
  ui::Text* txt = nullptr;
  /// "2/4": where the shown note stands among them.
  ui::Text* Page = nullptr;
  engine::Node* NextBtn = nullptr;
  engine::Node* BackBtn = nullptr;
  std::vector<AnalysNote> allCorn;
  int index = 0;
  bool opp = false;
};

ui::Element Layout(AssistantAnalysor& popup);

}  // namespace screens
