/// The controller of the match scene: it runs the set point by point and holds what the sides share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/upward.h"
#include "engine/scene/node.h"
#include "match/ball/game_physic_parametrs.h"
#include "match/game/game_data.h"
#include "match/manager/match_links.h"
#include "match/rules/algorithm.h"
#include "match/rules/match_class.h"
#include "match/view/presentation.h"

namespace match {

class ArenaPoint;
class Ball;
class PlayerHandler;
class TeamHandler;
enum class BallState;
enum class PlayerAction;

class GameHandler final : public engine::Component, core::MatchStarter, MatchScene {
 public:
  static inline GameHandler* ins = nullptr;

  /// Starts the match manager's current match. The two teams must outlive the scene.
  void Load(core::cameraType camera_type, core::ContollType contoll_type, model::TeamClass& team_a,
            model::TeamClass& team_b, TeamNames player_team_name);
  TeamHandler& Side(TeamNames name) const { return name == TeamNames::TeamA ? *TeamA : *TeamB; }

  // The point loop.
  /// After a side-out the scorer rotates first, and calls this again.
  void StartNewPoint(bool scored_team_need_turn);
  /// After every touch: tells one side to play the ball, with that reaction delay, and the other to defend.
  void CheckGamePlayFlow(float delay = 0);
  void CheckGamePlayFlowByPositon(float delay);
  /// The ball is dead.
  void ScoreState(BallState ball_state);
  void SetValuable(PlayerHandler& player, PlayerAction action);
  void AddToPointString(std::string_view action) { PointString += action; }
  void AddToPointStringByAttDef(std::string_view action) { PointStringByAttDef += action; }
  /// Stops the game's clock and opens the match-end screen.
  void EndGame();

  // The user's input. A press or a new aim also ends a tutorial's pause.
  void ActionJoystickDown(int btn_index);
  void ActionJoystickUp(int btn_index);
  void UpdateTargetPos();
  void ResetBar();
  /// The z of the direction that was chosen last.
  float ChosenLane();
  /// The point on the floor `rate` percent of the way from `ball_base` to `base`.
  static engine::Vec3 GetTargetWithPower(engine::Vec3 base, engine::Vec3 ball_base, float rate);
  /// Puts the selection marker under a player; null hides it.
  void SyncSelectedPlayer(engine::Node* player);

  // The cameras.
  Outlet<GamePlayCameraView>& GamePlayCameraHandler();
  /// Switches back from the cut-scene or replay camera.
  void ShowGamePlayCamera();
  /// Switches to the other landscape rig.
  void changeCameraType();
  void ChangeCamer();
  void ChangeCntrler();

  /// Whoever shows the match attaches himself here, before `Load`.
  Presentation View;

  // Set by the scene.
  match::Ball* Ball = nullptr;
  ArenaPoint* ArenaPointA = nullptr;
  ArenaPoint* ArenaPointB = nullptr;
  TeamHandler* TeamA = nullptr;
  TeamHandler* TeamB = nullptr;
  engine::Node* selectedPlayerVFX = nullptr;
  /// The aim marker, and the far and near end of the line that it travels.
  engine::Node* Cube = nullptr;
  engine::Node* CubeT = nullptr;
  engine::Node* CubeB = nullptr;
  /// Power a second.
  float JoysticPressSpeed = 0;

  // Set by `Load`.
  bool InTutorialStage = false;
  match::GamePhysicParametrs GamePhysicParametrs;
  match::AbilityPower AbilityPower;
  Algorithm AlgorithmRSV;
  Algorithm AlgorithmBLK;
  /// The match manager's record.
  match::MatchClass* MatchClass = nullptr;
  TeamNames PlayerTeamNames = TeamNames::TeamA;
  /// Null until both sides are set up.
  TeamHandler* PlayerTeam = nullptr;
  /// In a tutorial match only.
  std::optional<TutorialTryClass> TutorialTry;
  GameDataClass GameData;

  // The rally.
  /// The side that has the ball.
  TeamHandler* AttakerTeam = nullptr;
  /// Touches of both sides.
  int BallHitCount = 0;
  /// Whose serve, spike or block was the last touch, if it was one of these.
  PlayerHandler* LastValuablePlayer = nullptr;
  PlayerAction LastValuableAction{};
  TeamNames LastScoredTeamName = TeamNames::TeamA;
  bool LastScoredTeamNeedTurn = false;
  /// The after-point sequence.
  engine::TaskHandle scoreSequence;
  /// The rally in letters, for analytics.
  std::string PointString;
  std::string PointStringByAttDef;
  /// "A" or "B": the side that received the serve.
  std::string AttackerTeam;
  bool IsSubstitutionShow = false;
  /// Set by a skip button; the scene that it ends clears it.
  bool IsSkiped = false;

  // The user's power and aim.
  bool IsJoysticDown = false;
  /// From 0 to 100.
  float JoysticPressAmount = 0;
  /// 1 while the power rises, -1 while it falls.
  float zarib = 1;
  int BtnIndex = button::kNormal;
  engine::Vec3 LastTargetPos{0};
  /// A tutorial's power hint is showing.
  bool showAlarm = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void StartMatch(core::cameraType camera_type, core::ContollType contoll_type) override;
  std::optional<model::MatchTotals> UserTotals() const override;
  std::optional<TutorialTries> Tries() const override;

  void initilizeAlgorithmSystem();
  engine::Task SetUpSides(model::TeamClass* team_a, model::TeamClass* team_b);
  bool SetUpSide(TeamNames name, model::TeamClass& team);
  void OpenMatch();
  engine::Task StartSet();
  void ShowPlayInterface(bool shown);
  void BeginSet();
  void Serve();
  void ContinueAfterPoint();
  void StartNewSet();
  void LeaveMatch();

  void AwardPoint(BallState ball_state);
  void Celebrate();
  void CountDecisiveAction();
  void ReportRally();
  void ReportMatch();
  void ReportLesson();
  std::string LessonName();

  engine::Task ScoreSequence(bool scored_team_need_turn);
  void GudieScore();
  engine::Task ShowVideoCheck();
  engine::Task ShowCutSceenCoro();
  bool LastValuablePlayerStartAnimation();
  void PlaySting();
  engine::Task ShowLineup(TeamHandler* team);
  engine::Task UntilSkipped(double (engine::World::*clock)() const, float seconds);

  void ChargePower();
  void ResumeGame();
  bool IsPowerLesson();
  bool TakesInput() const { return PlayerTeam && !ended_; }
  void SyncCamera();

  core::cameraType camera_type_ = core::cameraType::Land;
  core::ContollType contoll_type_ = core::ContollType::button;
  std::size_t land_camera_ = 0;
  bool ended_ = false;
};

}  // namespace match
