/*
 * Rates, arranges and reorders a team. The lineup exists twice, as the first entries of
 * `playerCollection` and as the `pk` values in `arrange`, and the two must agree. `SetArrange`
 * carries the arrangement over to the list, while `RefreshArrange` goes the other way after a
 * `Substitution`. Ratings are read from the list, so it has to be in order before they mean
 * anything.
 */
#include <algorithm>
#include <span>

#include "model/api/endpoints.h"
#include "model/team/team_class.h"

namespace model {
namespace {

// These entries are positions in `kLineupSlots` and must change together with its order.
constexpr int kFirstHitterEntry = 1;
constexpr int kSecondHitterEntry = 4;
constexpr int kLiberoEntry = 5;
/// Each star point adds a tenth of the team's rating to its MMR.
constexpr int kStarPointsPerRating = 10;

/// As much of the lineup as there is.
std::span<const PlayerPtr> Lineup(const TeamClass& team) {
  return std::span(team.playerCollection).first(std::min(team.playerCollection.size(), kLineupSlots.size()));
}

// Does not check the range; callers first make sure that the lineup is full.
const PlayerPtr& At(const TeamClass& team, int entry) {
  return team.playerCollection[static_cast<std::size_t>(entry)];
}

int RatingAt(const TeamClass& team, int entry) { return At(team, entry)->OverallRating(); }

// Liberos earn nothing even as stars, a `Post::S` star earns 1, and a star at another post 2.
int StarPoints(const PlayerClass& player) {
  if (player.rarity != PlayerRarity::Str || player.post == Post::L) return 0;
  return player.post == Post::S ? 1 : 2;
}

/// By rating, then by rarity; of equals the earliest.
template <class Test>
PlayerPtr Best(const std::vector<PlayerPtr>& players, Test eligible) {
  const auto merit = [](const PlayerPtr& player) {
    return std::pair(player->OverallRating(), player->rarity);
  };
  PlayerPtr best;
  for (const PlayerPtr& player : players) {
    // The strict comparison keeps the earlier of two equals, so the list's order decides ties.
    if (eligible(*player) && (!best || merit(player) > merit(best))) best = player;
  }
  return best;
}

// Restricts liberos only: they may stand at their own entry or on the bench.
bool MayStandAt(const PlayerClass& player, int entry) {
  return player.post != Post::L || entry == kLiberoEntry || entry >= kLineupSize;
}

}  // namespace

int TeamClass::OverallRating() const {
  if (!HasLineup()) return 0;
  int sum = 0;
  for (const PlayerPtr& player : Lineup(*this)) sum += player->OverallRating();
  // Whole-number division drops the remainder: a sum of 563 over 7 players gives 80.
  return sum / kLineupSize;
}

int TeamClass::GetMmrPoint() const {
  int stars = 0;
  for (const PlayerPtr& player : Lineup(*this)) stars += StarPoints(*player);
  // Multiplies before dividing, or the bonus would be lost to rounding. A rating of 80 with 4 star
  // points gives 80 * 14 / 10 = 112.
  return OverallRating() * (kStarPointsPerRating + stars) / kStarPointsPerRating;
}

PlayerPtr TeamClass::GetPlayerInArea(Post post, bool weak_oh) const {
  if (!HasLineup()) return nullptr;
  // On equal ratings the second hitter counts as the weaker one.
  if (post == Post::OH && weak_oh &&
      RatingAt(*this, kSecondHitterEntry) <= RatingAt(*this, kFirstHitterEntry)) {
    return At(*this, kSecondHitterEntry);
  }
  // Finds the first slot with that post; a post that no slot has falls back to the first hitter.
  const auto slot = std::ranges::find(kLineupSlots, post, &LineupSlot::post);
  return At(*this,
            slot == kLineupSlots.end() ? kFirstHitterEntry : static_cast<int>(slot - kLineupSlots.begin()));
}

int TeamClass::GetPlayerCount(PlayerRarity rarity, bool just_lineup) const {
  const auto players = just_lineup ? Lineup(*this) : std::span(playerCollection);
  return static_cast<int>(std::ranges::count(players, rarity, &PlayerClass::rarity));
}

bool TeamClass::IsPostExistInBench(Post post) const {
  // A team no larger than the lineup has an empty bench.
  const auto bench = std::span(playerCollection).subspan(Lineup(*this).size());
  return std::ranges::count(bench, post, &PlayerClass::post) > 0;
}

bool TeamClass::IsSameArrange(const TeamClass& team) const {
  // Without a lineup there is nothing that arranging could improve.
  if (!HasLineup() || !team.HasLineup()) return true;
  const auto lead = [&](int entry) { return RatingAt(*this, entry) - RatingAt(team, entry); };
  for (int entry = 0; entry < kLineupSize; ++entry) {
    if (entry != kFirstHitterEntry && entry != kSecondHitterEntry && lead(entry) != 0) return false;
  }
  // The two hitters are compared by their sum, so their order does not matter: 80 and 70 against
  // 70 and 80 leads by 10 and -10, which makes 0.
  return lead(kFirstHitterEntry) + lead(kSecondHitterEntry) == 0;
}

void TeamClass::SetCapitan() {
  const PlayerPtr best = Best(playerCollection, [](const PlayerClass&) { return true; });
  capitan = best ? best->pk : "";
}

// Changes the arrangement while checking it: a slot whose player is gone or plays another post is
// emptied before the final verdict.
bool TeamClass::IsArrangeValid() {
  arrange.RemoveDuplicatePlayers();
  for (const LineupSlot& slot : kLineupSlots) {
    const PlayerPtr player = GetPlayer(arrange.*slot.pk);
    if (!player || player->post != slot.post) (arrange.*slot.pk).clear();
  }
  if (!CheckHasPlayer(capitan)) SetCapitan();
  return arrange.IsValid();
}

void TeamClass::SetArrange() {
  int entry = 0;
  // Works from front to back, so a later swap leaves finished entries alone. If A, B, C should
  // start with C, A, the list becomes C, B, A and then C, A, B. An empty slot moves nobody.
  for (const LineupSlot& slot : kLineupSlots) SwapPlayerInList(GetPlayer(arrange.*slot.pk), entry++);
}

bool TeamClass::MakeArrange() {
  // Must start empty, since the picks made so far are what keeps one player out of two slots. Two
  // slots with the same post thus get the best and the second best.
  arrange = {};
  for (const LineupSlot& slot : kLineupSlots) {
    const PlayerPtr best = Best(playerCollection, [&](const PlayerClass& player) {
      return player.post == slot.post && !arrange.IsPlayerInArrange(player);
    });
    if (best) arrange.*slot.pk = best->pk;
  }
  // On failure the partly filled arrangement remains and the list keeps its order.
  if (!arrange.IsValid()) return false;
  SetArrange();
  return true;
}

bool TeamClass::Substitution(const ConstPlayerPtr& player1, const ConstPlayerPtr& player2) {
  const int entry1 = IndexOf(player1);
  const int entry2 = IndexOf(player2);
  const int nearest = std::min(entry1, entry2);
  // At least one of the two must be in the lineup: entries 3 and 9 pass, 8 and 9 do not. A player
  // not in the list has entry -1, which also stops null pointers before they are read below.
  if (!HasLineup() || nearest < 0 || nearest >= kLineupSize) return false;
  // Each player must be allowed where the other one stands now.
  if (!MayStandAt(*player1, entry2) || !MayStandAt(*player2, entry1)) return false;
  SwapPlayerInList(player1, entry2);
  RefreshArrange();
  return true;
}

void TeamClass::SwapPlayerInList(const ConstPlayerPtr& player, int index) {
  const int entry = IndexOf(player);
  if (entry < 0 || index < 0 || index >= std::ssize(playerCollection)) return;
  std::iter_swap(playerCollection.begin() + entry, playerCollection.begin() + index);
}

// Needs a full lineup, which `Substitution` has checked.
void TeamClass::RefreshArrange() {
  int entry = 0;
  for (const LineupSlot& slot : kLineupSlots) arrange.*slot.pk = At(*this, entry++)->pk;
}

// The MMR comes from the list and the slots from `arrange`, so bring both into line before
// calling.
void TeamClass::ChangeArrange(core::ResponseCallback<ChangeArrangeResponse> callback) const {
  Backend().Send(api::kChangeArrange, ChangeArrangeRequest{arrange, GetMmrPoint()}, std::move(callback));
}

}  // namespace model
