/// What the match asks of the tutorial; the default teaches nothing.
#pragma once

#include <boost/describe/enum.hpp>

namespace match {

class TeamHandler;
enum class BallState;
enum class TeamNames;

class TutorialView {
 public:
  enum class Step { servise, resive, pass, spack, block, critical, none };
  BOOST_DESCRIBE_NESTED_ENUM(Step, servise, resive, pass, spack, block, critical, none)

  virtual ~TutorialView() = default;

  /// Called at every match load; all other hooks only in a tutorial match.
  virtual void Reset() {}
  virtual void init() {}
  virtual void ScoreState(BallState /*last_ball_state*/, TeamNames /*last_scored_team*/) {}

  virtual void SendBallRsive(TeamHandler& /*team*/) {}
  virtual void SendBallPass(TeamHandler& /*team*/) {}
  virtual void SendBallSpack(TeamHandler& /*team*/) {}
  virtual void SendBallBlock(TeamHandler& /*team*/) {}
  virtual void JumpBlocker(TeamHandler& /*team*/) {}

  virtual void ReleseButtonMsg() {}
  virtual void MorePushButtonMsg() {}
  /// The risky serve has become available while the user's side waits to serve.
  virtual void AceStep() {}

  /// The lesson is running and has had no success yet, so it restricts the controls.
  bool IsFirstTryOf(Step lesson) const { return CurrentTutorialStep == lesson && trueActionCount == 0; }

  Step CurrentTutorialStep = Step::none;
  int trueActionCount = 0;
  bool IsShowBlockMsg = false;
};

}  // namespace match
