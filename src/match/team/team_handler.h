/// One side of the match. Its roster is kept in team/, and what it does in a rally in rally/.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/image.h"
#include "engine/scene/node.h"
#include "match/ball/ballistics.h"
#include "match/rally/risky_soot.h"
#include "match/rules/algorithm.h"
#include "match/rules/bag.h"
#include "match/rules/match_class.h"
#include "match/rules/player_statics.h"
#include "match/team/substitution_score_handler.h"
#include "match/team/team_player_ruls.h"

namespace match {

class ArenaPoint;
class Ball;
class GameHandler;
class TeamPlayersArrangeHandler;
struct Presentation;
struct ShootPhysicParametrs;
enum class BallSoundType;
enum class CommentaryText;

class TeamHandler final : public engine::Component {
 public:
  /// The touch state: ready to serve, serving, ready to receive, receiving, setting, spiking, blocking.
  enum class AttakEnum { PSRV, SRV, PRSV, RSV, PASS, SPK, BLK };
  BOOST_DESCRIBE_NESTED_ENUM(AttakEnum, PSRV, SRV, PRSV, RSV, PASS, SPK, BLK)
  enum class TargetHitter { LeftSpiker, RightSpiker, SpeedSpiker, PipeSpiker, none };

  /// Loads the kits and the seven players. `team` must outlive the side. Throws when it cannot be fielded.
  void init(ArenaPoint& arena_point, model::TeamClass& team, TeamNames name, TeamHandler& opp_team,
            bool player_team, float power_coefficient, bool debug_mode);

  const ArenaPoint& Half() const;
  DifficultyLevel Level() const { return difficulty_->difficultyLevel; }
  /// "A" for the user's side and "B" for the other, as the rally strings have it.
  std::string_view Letter() const { return PlayerTeam ? "A" : "B"; }
  bool ComputerPlays() const { return AutoPlay || !PlayerTeam; }

  // The roster.
  void NewSetInit();
  /// Shows the six on court, with the setter back in his role.
  void ActivePlayer();
  void DeActivePlayer();
  /// Stops every task and delayed call of the side and its court players.
  void DisableAllTask();
  /// The side has won the serve back: it rotates, and starts the next point.
  void TurnTeam();
  void TurnPlayer();
  void CheckLibroFoIn();
  /// Brings a bench player on. The exchange is finished behind a fade; `done` runs once the bench player
  /// stands on court.
  void Substitution(PlayerHandler& in_game_player, const model::PlayerPtr& bench_player,
                    engine::Action done = {});
  /// The court player of that card, or null.
  PlayerHandler* GetPlayerHandler(const model::PlayerClass* card) const;
  /// The captain, unless somebody has a positive score.
  model::PlayerPtr GetBestPlayer() const;
  PlayerHandler* GetWorstPlayer() const;
  std::vector<PlayerHandler*> GetSubstitutablePlayers(int score_threshold) const;
  /// Whether a formation may move him.
  bool isFreePlayer(const PlayerHandler& player) const;
  bool IsSkillTriggerSync(model::SkillDataTrigger trigger) const;

  // The start of a point, and the serve.
  void ServiceTeam();
  void ResiveTeam();
  /// Releases the serve; the server's animation then starts `SendBall_Servise`.
  void Shoot();
  engine::Task SendBall_Servise(PlayerHandler* server);

  // The touches of a possession.
  /// Starts the side's next touch. A receiver reacts after `delay`.
  void AttackFSM(float delay);
  /// Whether a hand on the ball now would be a receive, a set or a spike.
  bool PlaysTouch() const;
  void BallCollideHand(PlayerHandler& player);

  // The defence.
  void DefenceFSM();
  void BlockWithFrontRow();
  void BlockWithHitters();
  /// The other side has set the ball along `way`.
  void SyncBloker(const BallWay& way);
  void BlokerMove(float z);
  void JumpBlocker();
  void MakeDisitionForBlk(const PlayerHandler& hitter);
  void WaitForBlkResult();
  void BallColideInBlk(PlayerHandler& blocker);
  bool checkBolkerCover() const;
  /// Stops the follow-up of a spike.
  void ResetForNewPoint();
  void freezeGame();

  /// The button of the next serve or spike; see `match::button`.
  int BtnIndex = 1;
  PlayerStaticHandler PlayerStaticCtrl;
  match::SubstitutionScoreHandler SubstitutionScoreHandler;
  TeamNames MyName = TeamNames::TeamA;
  /// The court in rotation order: entry 0 serves, and 1 to 3 are the front row from the right.
  std::array<PlayerHandler*, 6> PlayerCollection{};
  match::TeamPlayersArrangeHandler* TeamPlayersArrangeHandler = nullptr;
  /// This is the user's side.
  bool PlayerTeam = false;
  bool AutoPlay = false;
  TeamHandler* OppTeam = nullptr;
  PlayerHandler* BlokerL = nullptr;
  PlayerHandler* BlokerC = nullptr;
  PlayerHandler* BlokerR = nullptr;
  PlayerHandler* ResievePlayer = nullptr;
  /// Whoever makes the current set.
  PlayerHandler* Setter = nullptr;
  match::TeamPlayerRuls TeamPlayerRuls;
  match::TeamPlayerRuls StartingTeamPlayerRuls;
  model::TeamClass* Team = nullptr;
  bool DebugMode = false;
  /// Home and away.
  std::array<engine::ImagePtr, 2> KitsTextureModel;
  /// Rotations since the set began, from 0 to 5.
  int TurnPlayerCount = 0;
  int ContinuousSRV = 0;
  match::riskySoot riskySoot;
  /// The chance, in percent, that a risky shot lands in.
  int RiskTh = 50;
  /// The risk meter.
  int RiskRage = 0;
  Algorithm::Result Algorithm_ResiveResult = Algorithm::Result::RSV_Bad;
  Algorithm::Result Algorithm_BlkResult = Algorithm::Result::Nan;
  /// Its touches in the current possession.
  int BallHitCount = 0;
  float PowerCoefficient = 1;
  PlayerHandler* LastPassTargetHitter = nullptr;
  engine::TaskHandle CheckSpackDistenation_coro;
  /// Not `PSRV` at first, or a key released during the line-up would serve.
  AttakEnum LastAttakEnum = AttakEnum::PRSV;
  bool CanSpack = false;
  /// The user has placed the block of this defence.
  bool BlokerModed = false;

 protected:
  void Start() override;

 private:
  struct SetPlay;

  Ball& ball() const;
  Presentation& view() const;
  engine::Random& random() const;
  /// A draw from 0 to 99.
  int DrawPercent() const;
  ShootPhysicParametrs Shot(std::string_view name) const;
  void Count(const PlayerHandler& player, PlayerStaticsActions action);
  void CountTouch();
  void Comment(const PlayerHandler& player, CommentaryText text) const;

  void LoadKit();
  void LoadPlayers();
  void ExchangeLibero();
  void Sub(PlayerHandler& leaving, PlayerHandler& entering, engine::Action done);
  void FinishSub(PlayerHandler& leaving, PlayerHandler& entering, const engine::Action& done);
  void AnnounceExchange(const PlayerHandler& entering, const PlayerHandler& leaving) const;
  void ResetForNewPointPlayerCollection();
  std::vector<model::PlayerPtr> ReplaceableCards() const;

  void ServiceHudButton();
  engine::Task AutoSrv();
  void LaunchServe(PlayerHandler& server);
  void AfterServe(PlayerHandler& server);

  void RSVAction(float delay);
  PlayerHandler* SelectNearPlayer(engine::Vec3 target) const;
  float ReactionDelay(float delay) const;
  bool GoesFor(engine::Vec3 landing) const;
  void SendBall_Resive(PlayerHandler& receiver);
  Algorithm::Result DrawReceive(const PlayerHandler& receiver);
  void LaunchReceive(PlayerHandler& receiver);
  void AfterReceive();

  void PassAction();
  void ActivePassButton();
  bool MayPlayQuickOrPipe() const;
  TargetHitter GetTargetHitterWithJoystic() const;
  TargetHitter GetTargetHitterAI() const;
  Bag<TargetHitter> MakeSetterAiPsobilite() const;
  TargetHitter SmartPass() const;
  void SendBall_Pass();
  SetPlay PlanSet(TargetHitter target) const;
  void PlaySet(TargetHitter target);
  void AfterSet(const SetPlay& play, const BallWay& way);
  /// A setter who received has exchanged roles with the libero for the set; this undoes it.
  void RestoreSetterRole();

  void SpackAction();
  void SendBall_Spack();
  std::optional<engine::Vec3> SpikeAim();
  void LaunchSpike(PlayerHandler& hitter, engine::Vec3 aim);

  void OfferAttackButtons(PlayerHandler* player, bool may_aim) const;
  float DrawComputerDepth(float from, float to) const;
  void PlayAttackSound(BallSoundType plain) const;
  bool IsRiskFull() const { return RiskRage >= riskySoot.rage; }
  void GainRisk();
  void resetRisk();

  std::array<PlayerHandler*, 3> Blockers();
  void CentreBlockFirst();
  void AISelctBlockSide(const BallWay& way);
  void GatherBlockers(float tolerance);
  void GudieBLK() const;
  engine::Task CheckSpackDistenation();
  void TeamBlked();

  GameHandler* game_ = nullptr;
  std::shared_ptr<DifficultyHandlerClass> difficulty_;
};

}  // namespace match
