/// What a test build adds to the match scene: the HUD's test actions, the tuning panel and the shot panel.
/// An ordinary build adds nothing.
#pragma once

#include "engine/ui/element.h"

namespace devtools {

class RuntimeGamePhysicEdit;
class TestGamePlayEditorPanel;

/// The HUD's test buttons.
class HudTestActions : public engine::Component {
 public:
  /// The current set's score becomes 9 to 0 for the user's side; only written, the next point counts as ever.
  void win();
  void loss();
  /// Freezes the ball where it is, or lets it go.
  void ballStop();
  void SwithCamera();
  /// Straight to the menu, without the match-end screen or a report.
  void BackToMenu();

  TestGamePlayEditorPanel* Panel = nullptr;
  RuntimeGamePhysicEdit* Shots = nullptr;

 private:
  void SetScore(int user, int opponent);
};

ui::Element Layout(HudTestActions& actions);

/// Call it after the HUD is built. Does nothing unless the build settings have `TEST` on.
void AddMatchTestTools(engine::Node& scene);

}  // namespace devtools
