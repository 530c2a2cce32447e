/// What a test build adds to the menus: the home screen's test buttons and the buy and add-card buttons of
/// the player cards. They act through the ordinary backend client; an ordinary build adds nothing.
#pragma once

#include "engine/ui/element.h"
#include "squad/cards/player_card_ui.h"

namespace devtools {

/// The home screen's test panel.
class HomeTestActions : public engine::Component {
 public:
  /// Whatever the server answers, the menus then start again from the splash.
  void SetActiveTest();
  /// Reports a won match without playing it.
  void Win();
  /// A step of 0.01 on the game clock and on the game-speed factor that pauses return to; never below 0.
  void TimeScaleUp() { StepTimeScale(1); }
  void TimeScaleDown() { StepTimeScale(-1); }

 private:
  void StepTimeScale(int steps);
};

ui::Element Layout(HomeTestActions& actions);

/// Makes the shown player for the user's team, or adds a card to the user's copy of it.
class CardTestTools : public engine::Component, public screens::CardTestButtons {
 public:
  void Attach(screens::PlayerCardUI& card) override;

  static void BuyPlayer(const screens::PlayerCardUI& card);
  static void AddCard(const screens::PlayerCardUI& card);

 protected:
  void Awake() override;
};

/// Call it after the menus are built. Does nothing unless the build settings have `TEST` on.
void AddMenuTestTools(engine::Node& scene);

}  // namespace devtools
