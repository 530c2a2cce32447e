/// The versus screen that comes up once an opponent has been found: both teams, a coach's word on the
/// opponent, and the button that starts the match.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "match/manager/match_links.h"
#include "model/profile/match_profile.h"

namespace engine {
class AudioSource;
}
namespace ui {
class Text;
}

namespace screens {

class ProfileInfoUI;
class ProfileTeamUI;

/// The coach's notes on a lineup, by their names in "AssistantCoach", most important first. The
/// onboarding guide provides it; until then the coach has nothing to say.
class LineupAnalysis {
 public:
  virtual ~LineupAnalysis() = default;
  virtual std::vector<std::string> Analys(const model::TeamClass& /*team*/) { return {}; }
};

/// One side of the versus screen.
class PreMatchTeamUI : public engine::Component {
 public:
  /// `side` must stay as it is while the screen shows: its kits can be swapped here.
  /// `own`: the user's side.
  void Init(model::MatchProfileClass& side, bool withAnimation, bool own) const;
  void ClearPlayer() const;

  ProfileInfoUI* Info = nullptr;
  ProfileTeamUI* Team = nullptr;
};

class PreMatchPopupUI : public engine::Component, public match::PreMatchView {
 public:
  /// Shows `MatchHandler`'s two sides.
  void Init() override;
  void GoToGamePlay();
  void Close();

  /// Makes the opponent wear other colours than the user's home kit, where the catalogue allows it.
  static void FixKitClash(const model::TeamClass& home, model::TeamClass& away);

  PreMatchTeamUI* HomeTeam = nullptr;
  PreMatchTeamUI* AwayTeam = nullptr;
  engine::Node* StartText = nullptr;
  engine::AudioSource* audioSource = nullptr;
  /// The coach's note; its parent is the note's box.
  ui::Text* txt = nullptr;

 private:
  void ShowCoachNote();
  void StopShowing();
};

/// `PreMatchTeamUI` of the user's side runs from the right, the opponent's from the left.
ui::Element Layout(PreMatchTeamUI& side, bool home);
ui::Element Layout(PreMatchPopupUI& popup);

}  // namespace screens
