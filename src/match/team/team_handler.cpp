// A side's set-up, and what all its other parts share.
#include "match/team/team_handler.h"

#include <algorithm>
#include <stdexcept>

#include "core/http/new_folder.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/player/player_move_handler.h"
#include "match/team/team_players_arrange_handler.h"
#include "model/team/team_class.h"

namespace match {
namespace {

constexpr int kEndGameAfter = 6;
constexpr int kEarlyGameUpTo = 3;

}  // namespace

void TeamHandler::Start() {
  GameEventSystem::instance->OnSetStart.Subscribe(*this, [this] { NewSetInit(); });
}

// The order matters: game_ is needed to reach the steering, Team is read by LoadKit and
// LoadPlayers, and the arrange handler gets its half before the players are loaded.
// GameHandler::ins and its match record must exist already.
void TeamHandler::init(ArenaPoint& arena_point, model::TeamClass& team, TeamNames name, TeamHandler& opp_team,
                       bool player_team, float power_coefficient, bool debug_mode) {
  riskySoot = core::NewFolder::Instance->RemoteConfig.GetKey<match::riskySoot>("riskySoot");
  DebugMode = debug_mode;
  PowerCoefficient = power_coefficient;
  game_ = GameHandler::ins;
  // Shares the match's steering object, so Level() follows every later change of the difficulty.
  difficulty_ = game_->MatchClass->DifficultyHandlerClass;
  Team = &team;
  MyName = name;
  OppTeam = &opp_team;
  PlayerTeam = player_team;
  AutoPlay = !player_team;
  TeamPlayersArrangeHandler->init(*this, arena_point);
  resetRisk();
  LoadKit();
  LoadPlayers();
}

void TeamHandler::LoadKit() {
  // A team may lack a kit; its texture is then null, and the other kit keeps its index.
  const auto texture_of = [this](const model::GameItemPtr& kit) {
    return kit ? world().assets().FindTexture(kit->assetId) : nullptr;
  };
  KitsTextureModel = {texture_of(Team->homeKit), texture_of(Team->awayKit)};
}

void TeamHandler::LoadPlayers() {
  // Checked before any player is created, and it guards the indexing of the first seven cards
  // below.
  if (!Team->HasLineup()) throw std::runtime_error("The team \"" + Team->name + "\" has too few players");
  std::array<PlayerHandler*, model::kLineupSize> lineup{};
  for (std::size_t slot = 0; slot < lineup.size(); ++slot) {
    lineup[slot] = &PlayerHandler::Create(*this, *Team->playerCollection[slot]);
    lineup[slot]->node().SetName(lineup[slot]->node().Name() + std::to_string(slot));
  }
  // Filled in the order in which TeamPlayerRuls declares its members: slot 0 is the setter, slot 5
  // the libero and slot 6 the OutPlayer. Reordering those members would silently give the cards
  // other roles.
  StartingTeamPlayerRuls = {lineup[0], lineup[1], lineup[2], lineup[3], lineup[4], lineup[5], lineup[6]};
  NewSetInit();
  SubstitutionScoreHandler.Init(*this);
}

// The entries of PlayerCollection start as null and are dereferenced here, so the six must be in
// place first.
void TeamHandler::DisableAllTask() {
  const auto stop = [](engine::Component& component) {
    component.StopAllTasks();
    component.CancelInvoke();
  };
  stop(*this);
  for (PlayerHandler* player : PlayerCollection) stop(*player);
}

void TeamHandler::ResetForNewPointPlayerCollection() {
  for (PlayerHandler* player : PlayerCollection) {
    player->ResetForNewPoint();
    // Puts the power of the team's card back on the court player, so that changes made to his own
    // during a rally do not last. A player whose id the team does not know keeps what he has.
    if (const model::PlayerPtr card = Team->GetPlayer(player->Player->id))
      player->Player->power.Clone(card->power);
  }
  LastPassTargetHitter = nullptr;
  BlokerModed = false;
  BallHitCount = 0;
}

// The receiver, the setter and anyone in a cut scene are never free. The hitter chosen for the
// last set is free only while idle, so a formation does not pull him out of his attack.
bool TeamHandler::isFreePlayer(const PlayerHandler& player) const {
  if (&player == ResievePlayer || &player == Setter || player.acting == PlayerAction::CutScene) return false;
  return &player != LastPassTargetHitter || player.acting == PlayerAction::IDL;
}

// Losing is the exact opposite of Winning, so one of the two holds at any time, whereas equal
// ratings make neither side stronger or weaker. The score triggers look at the higher score of the
// current set, whichever side has it: 3:1 is early, 5:2 is neither, and 7:0 is the end game.
bool TeamHandler::IsSkillTriggerSync(model::SkillDataTrigger trigger) const {
  using enum model::SkillDataTrigger;
  const MatchClass& record = *game_->MatchClass;
  const int leading_score = std::max(record.CurrentSet->TeamAPoints, record.CurrentSet->TeamBPoints);
  switch (trigger) {
    case Losing: return !record.IsMatchWiner(MyName);
    case Winning: return record.IsMatchWiner(MyName);
    case StrongerOpponent: return OppTeam->Team->OverallRating() > Team->OverallRating();
    case WeakerOpponent: return OppTeam->Team->OverallRating() < Team->OverallRating();
    case EndGame: return leading_score > kEndGameAfter;
    case EarlyGame: return leading_score <= kEarlyGameUpTo;
    default: return false;
  }
}

void TeamHandler::freezeGame() { world().SetTimeScale(0); }

const ArenaPoint& TeamHandler::Half() const { return *TeamPlayersArrangeHandler->ArenaPoint; }

Ball& TeamHandler::ball() const { return *game_->Ball; }

Presentation& TeamHandler::view() const { return game_->View; }

engine::Random& TeamHandler::random() const { return world().random(); }

// Tested as draw < chance, a chance of 0 never succeeds and one of 100 always does.
int TeamHandler::DrawPercent() const { return random().Range(0, 100); }

ShootPhysicParametrs TeamHandler::Shot(std::string_view name) const {
  return game_->GamePhysicParametrs.Shot(name);
}

// Filed under the card's id, the same key by which the substitution scores look up performance.
void TeamHandler::Count(const PlayerHandler& player, PlayerStaticsActions action) {
  PlayerStaticCtrl.SetStatics(*player.Player, action);
}

// The label position comes from the player's CriticalShootObject; without one the comment is
// dropped.
void TeamHandler::Comment(const PlayerHandler& player, CommentaryText text) const {
  if (player.CriticalShootObject)
    view().HUDControl->ShowCommentary(player.CriticalShootObject->LabelPosition(), text);
}

}  // namespace match
