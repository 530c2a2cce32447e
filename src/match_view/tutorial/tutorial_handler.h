/// The scripted lessons of the first matches: serve, spike, pass and block, one a match, each a loop of tries
/// that ends after three successes with a won match.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "match/view/presentation.h"

namespace ui {
class Text;
}

namespace match {
class Ball;
class GameHandler;
}  // namespace match

namespace screens {

class TutorialAction;
class TutorialDialogBox;
class TutorialStepUI;

class TutorialHandler : public engine::Component, public match::TutorialView {
 public:
  static inline TutorialHandler* Instance = nullptr;
  /// Tries that end a lesson.
  static constexpr int kTriesToPass = 3;
  /// Failed tries after which a lesson may be skipped.
  static constexpr int kFailuresBeforeSkip = 10;

  void Reset() override;
  void init() override;
  void ScoreState(match::BallState last_ball_state, match::TeamNames last_scored_team) override;

  void SendBallRsive(match::TeamHandler& team) override;
  void SendBallPass(match::TeamHandler& team) override;
  void SendBallSpack(match::TeamHandler& team) override;
  void SendBallBlock(match::TeamHandler& team) override;
  void JumpBlocker(match::TeamHandler& team) override;

  void ReleseButtonMsg() override;
  void MorePushButtonMsg() override;
  void AceStep() override;

  /// Ends the lesson as passed, without counting a try.
  void Skip();
  /// Shows the lesson's last words; their tap ends the match as a won one. Once per match.
  void endGame();
  /// The end dialog has been shown.
  bool IsEnding() const { return ending_; }

  int falseActionCount = 0;
  int trueActionNeed = kTriesToPass;
  /// The verdict of the try in progress.
  bool passed = false;
  int JumpBlockerCount = 0;
  bool showAce = false;
  /// A press hint waits for the touch to end.
  bool ReleseCheck = false;
  bool DebugMode = false;

  match::GameHandler* gameHandler = nullptr;
  match::TeamHandler* TeamA = nullptr;
  match::TeamHandler* TeamB = nullptr;
  match::Ball* ball = nullptr;
  screens::TutorialDialogBox* TutorialDialogBox = nullptr;
  screens::TutorialAction* TutorialAction = nullptr;
  TutorialStepUI* TutorialStep = nullptr;
  /// The serve's target on the floor, made when the match scene starts.
  engine::Node* SRVZone = nullptr;
  ui::Text* currentStepTxt = nullptr;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  /// Opens the coach's box with the settings of that sentence.
  void Say(const std::string& key, engine::Action on_tap);
  void Event(const std::string& suffix) const;
  void Log(const std::string& line) const;
  void TakeScene();

  void DefultReset();
  void PrepareCourt();
  void PrepareTry();
  void PrepareServiseStep();
  void StartServiceStep();
  void StartSpackStep();
  void StartPassStep();
  void StartBlockStep();
  void ShowBlockJumpHint();

  void DecisionMakingWithDelay(bool try_passed);
  void DecisionMaking(bool try_passed);
  void CountTry() const;
  void ShowSkip(bool shown) const;

  void ShowPressHint(const std::string& key);
  engine::Task ReleaseWatcher();
  bool FingersOff() const;

  bool ending_ = false;
};

/// The lessons with their step panel, attached to the match's tutorial outlet.
ui::Element TutorialPanels(match::Presentation& view);

}  // namespace screens
