// Who is on court: the rotation, the libero's comings and goings, and substitutions.
#include <algorithm>

#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"
#include "model/team/team_class.h"

namespace match {
namespace {

/// Where a rotating player enters the front row.
constexpr std::size_t kLeftFrontEntry = 3;
// The search for the worst player only accepts scores below this value, so a score of 1000 or more
// is never picked.
constexpr int kWorstScoreCeiling = 1000;

}  // namespace

// StartingTeamPlayerRuls also receives each substitution, so a new set begins in the starting
// order but with the substitutes still in it. The rules must be copied before the list is rebuilt
// from them.
void TeamHandler::NewSetInit() {
  TurnPlayerCount = 0;
  TeamPlayerRuls = StartingTeamPlayerRuls;
  PlayerCollection = TeamPlayerRuls.ToList();
  ActivePlayer();
}

// The setter role is put right first. OutPlayer is hidden last, after the listed players are
// shown.
void TeamHandler::ActivePlayer() {
  RestoreSetterRole();
  for (PlayerHandler* player : TeamPlayerRuls.ToList()) {
    player->SetActive(true);
    player->StopAllTasks();
  }
  // The six drop their delayed calls with the serve; the man off court drops his here, or a celebration of
  // the last point could still play on him.
  TeamPlayerRuls.OutPlayer->CancelInvoke();
  TeamPlayerRuls.OutPlayer->SetActive(false);
}

void TeamHandler::DeActivePlayer() {
  for (PlayerHandler* player : PlayerCollection) player->SetActive(false);
}

// A setter who has lost his slot is expected in the Libro slot, so one swap puts both back. Sub
// writes a replacement into both sets of rules, which keeps this comparison valid after a
// substitution.
void TeamHandler::RestoreSetterRole() {
  if (TeamPlayerRuls.Setter != StartingTeamPlayerRuls.Setter)
    std::swap(TeamPlayerRuls.Setter, TeamPlayerRuls.Libro);
}

// The other side takes its libero back before this side rotates. The index check has to follow
// TurnPlayer, because only then does kLeftFrontEntry hold the player entering the front row, and
// the exchange must be done before the new point starts.
void TeamHandler::TurnTeam() {
  OppTeam->CheckLibroFoIn();
  TurnPlayer();
  const bool libero_in_front = PlayerCollection[kLeftFrontEntry]->IsLibero();
  if (libero_in_front) ExchangeLibero();
  game_->StartNewPoint(false);
  if (libero_in_front) game_->ShowGamePlayCamera();
}

// Everybody moves one index down and the first goes to the end: A B C D E F becomes B C D E F A,
// so E arrives at index 3. With six players the count runs from 0 to 5 and then wraps to 0.
void TeamHandler::TurnPlayer() {
  TurnPlayerCount = (TurnPlayerCount + 1) % static_cast<int>(PlayerCollection.size());
  std::ranges::rotate(PlayerCollection, PlayerCollection.begin() + 1);
}

/// The middle blocker who enters is the centre hitter now; the other one, who serves, is next to make way.
void TeamHandler::ExchangeLibero() {
  PlayerHandler* libero = PlayerCollection[kLeftFrontEntry];
  // Read this before OutPlayer is overwritten below, or the entering player would be lost.
  PlayerHandler* entering = TeamPlayerRuls.OutPlayer;
  PlayerCollection[kLeftFrontEntry] = entering;
  TeamPlayerRuls.Replace(libero, entering);
  TeamPlayerRuls.OutPlayer = libero;
  // Say L is the libero, M1 the centre hitter and M2 the man off court. Replace leaves M2 in the
  // Libro slot, and this swap makes M2 the Chiter and M1 the Libro, which is where CheckLibroFoIn
  // looks for the man to take off.
  std::swap(TeamPlayerRuls.Libro, TeamPlayerRuls.Chiter);
  AnnounceExchange(*entering, *libero);
  entering->SetActive(true);
  libero->SetActive(false);
}

// Undoes ExchangeLibero for the side that is not rotating. If the man off court is not a libero,
// the libero is already playing and nothing changes.
void TeamHandler::CheckLibroFoIn() {
  PlayerHandler* libero = TeamPlayerRuls.OutPlayer;
  if (!libero->IsLibero()) return;
  PlayerHandler* leaving = TeamPlayerRuls.Libro;
  std::ranges::replace(PlayerCollection, leaving, libero);
  std::swap(TeamPlayerRuls.Libro, TeamPlayerRuls.OutPlayer);
  libero->SetActive(true);
  leaving->SetActive(false);
  AnnounceExchange(*libero, *leaving);
}

void TeamHandler::AnnounceExchange(const PlayerHandler& entering, const PlayerHandler& leaving) const {
  if (PlayerTeam) view().SubstitutionUI->init(*entering.Player, *leaving.Player);
}

// The bench card is dereferenced to create the handler, so it must not be null.
void TeamHandler::Substitution(PlayerHandler& in_game_player, const model::PlayerPtr& bench_player,
                               engine::Action done) {
  Sub(in_game_player, PlayerHandler::Create(*this, *bench_player), std::move(done));
}

// The rosters change at once, while visibility and the team model wait for the midpoint of the
// fade. Both handlers are captured by reference and must live until then. With no fade screen
// attached the callback runs inside this call.
void TeamHandler::Sub(PlayerHandler& leaving, PlayerHandler& entering, engine::Action done) {
  AnnounceExchange(entering, leaving);
  // Until the fade re-forms the side, he stands in for the man he replaces.
  entering.node().SetPosition(leaving.Position());
  entering.node().SetRotation(leaving.node().Rotation());
  TeamPlayerRuls.Replace(&leaving, &entering);
  StartingTeamPlayerRuls.Replace(&leaving, &entering);
  std::ranges::replace(PlayerCollection, &leaving, &entering);
  // The blocker slots are separate pointers to players, so they are redirected here or they would
  // still name the man who left.
  for (PlayerHandler** blocker : {&BlokerL, &BlokerC, &BlokerR}) {
    if (*blocker == &leaving) *blocker = &entering;
  }
  view().FadeUI->Fade(
      Guard([this, &leaving, &entering, done = std::move(done)] { FinishSub(leaving, entering, done); }));
}

void TeamHandler::FinishSub(PlayerHandler& leaving, PlayerHandler& entering, const engine::Action& done) {
  Team->Substitution(Team->GetPlayer(leaving.Player->id), Team->GetPlayer(entering.Player->id));
  leaving.SetActive(false);
  // Whoever replaces the man off court takes over that place too, and so stays hidden.
  entering.SetActive(&entering != TeamPlayerRuls.OutPlayer);
  // A serve that was released during the fade is not taken back.
  if (LastAttakEnum == AttakEnum::PSRV) TeamPlayersArrangeHandler->SendService();
  if (LastAttakEnum == AttakEnum::PRSV) TeamPlayersArrangeHandler->ResiveService();
  game_->ShowGamePlayCamera();
  SubstitutionScoreHandler.Init(*this);
  // The callback comes last, so it finds the model, the players and the camera already updated.
  engine::Call(done);
}

// Searches only the players in the current rotation, so a null card, a bench card or the man off
// court gives null.
PlayerHandler* TeamHandler::GetPlayerHandler(const model::PlayerClass* card) const {
  const auto found = std::ranges::find_if(PlayerCollection, [card](const PlayerHandler* player) {
    return card && player->Player->id == card->id;
  });
  return found == PlayerCollection.end() ? nullptr : *found;
}

// Scans the whole squad, bench included. The captain is the answer when nobody scores above 0, and
// the earlier card wins a tie.
model::PlayerPtr TeamHandler::GetBestPlayer() const {
  model::PlayerPtr best = Team->GetPlayer(Team->capitan);
  int best_score = 0;
  for (const model::PlayerPtr& card : Team->playerCollection) {
    const int score = PlayerStaticCtrl.GetScore(card->id);
    if (score <= best_score) continue;
    best = card;
    best_score = score;
  }
  return best;
}

/// The starting six whose post has somebody on the bench.
std::vector<model::PlayerPtr> TeamHandler::ReplaceableCards() const {
  // The first cards of the team's list are taken as the starters, as many as there are in the
  // rotation, so the list must be at least that long.
  std::vector<model::PlayerPtr> cards(Team->playerCollection.begin(),
                                      Team->playerCollection.begin() + std::ssize(PlayerCollection));
  std::erase_if(cards,
                [this](const model::PlayerPtr& card) { return !Team->IsPostExistInBench(card->post); });
  return cards;
}

// The first card stands when no replaceable card scores below the ceiling. The result is null if
// the chosen card's player is not in the rotation at the moment.
PlayerHandler* TeamHandler::GetWorstPlayer() const {
  model::PlayerPtr worst = Team->playerCollection.front();
  int worst_score = kWorstScoreCeiling;
  for (const model::PlayerPtr& card : ReplaceableCards()) {
    const int score = PlayerStaticCtrl.GetScore(card->id);
    if (score >= worst_score) continue;
    worst = card;
    worst_score = score;
  }
  return GetPlayerHandler(worst.get());
}

std::vector<PlayerHandler*> TeamHandler::GetSubstitutablePlayers(int score_threshold) const {
  std::vector<PlayerHandler*> players;
  for (const model::PlayerPtr& card : ReplaceableCards()) {
    PlayerHandler* player = GetPlayerHandler(card.get());
    // The limit itself is excluded: with a threshold of 5, a score of 4 qualifies and 5 does not.
    // The null check skips a starter who is currently off court.
    if (player && !player->IsLibero() && PlayerStaticCtrl.GetScore(card->id) < score_threshold) {
      players.push_back(player);
    }
  }
  return players;
}

}  // namespace match
