/*
 * Builds a team from server data, copies it, dresses it as an opponent and looks up its players.
 * `Set` is the main path: it loads the colours, then the cards, then the arrangement, because
 * checking an arrangement looks its players up among the cards. `ApplayChange` alters an existing
 * team and may field a guest, who enters the lineup through `Substitution`. The lineup is simply
 * the front of `playerCollection`, so whatever adds or moves a card there affects who plays.
 */
#include "model/team/team_class.h"

#include <utility>

#include "engine/json/json.h"
#include "model/items/game_item_catalogue.h"
#include "model/look_up.h"
#include "model/player/player_tables.h"
#include "model/profile/profile_handler.h"

namespace model {
namespace {

/// The `pk` of a player whom an opponent does not really own.
constexpr char kGuestPk[] = "-1";

// Compares addresses, so a copy of the user's team does not count as theirs and is not saved.
bool IsSignedInUsersTeam(const TeamClass& team) {
  return ProfileHandler::Instance && &team == &UserProfile().team;
}

// Kits match by item id, even as separate objects. Two missing kits match; a missing one and a
// present one do not.
bool IsSameKit(const GameItemPtr& a, const GameItemPtr& b) {
  return a && b ? a->itemId == b->itemId : a == b;
}

// On text that is not a number, `number` keeps its old value.
bool ReadNumber(std::string_view text, int& number) {
  const std::optional<int> value = engine::json::TryRead<int>(text);
  number = value.value_or(number);
  return value.has_value();
}

}  // namespace

void TeamClass::Set(const TeamResponse& team, const std::vector<PlayerResponse>& players,
                    const GameItemDataControl& catalogue) {
  name = team.name;
  logo = team.logo_id;
  ball = catalogue.GetBall(team.ball);
  homeKit = catalogue.GetKit(team.home_kit);
  awayKit = catalogue.GetKit(team.away_kit);
  capitan = team.capitan;
  SetCards(players);
  arrange.Set(team.arrange);
  if (IsArrangeValid()) {
    SetArrange();
  } else if (MakeArrange() && IsSignedInUsersTeam(*this)) {
    ChangeArrange();
  }
}

// Cards are matched by `pk` and overwritten in place, so pointers held elsewhere see the new data.
// A matched card leaves `known`; a second record with the same `pk` therefore gets an object of
// its own.
void TeamClass::SetCards(const std::vector<PlayerResponse>& players) {
  std::vector<PlayerPtr> known = std::exchange(playerCollection, {});
  for (const PlayerResponse& record : players) {
    PlayerClass loaded;
    if (record.rarity == PlayerRarity::None || !loaded.Clone(record)) continue;
    PlayerPtr card = FindShared(known, [&](const PlayerClass& player) { return player.pk == loaded.pk; });
    std::erase(known, card);
    if (!card) card = std::make_shared<PlayerClass>();
    *card = std::move(loaded);
    playerCollection.push_back(std::move(card));
  }
}

bool TeamClass::Clone(const TeamClass& team) {
  *this = team;
  // Until this loop both teams share their cards, and a change to one would show in the other.
  for (PlayerPtr& player : playerCollection) player = CopyOf(player);
  return std::erase(playerCollection, nullptr) == 0;
}

bool TeamClass::ApplayChange(const std::optional<TeamChanges>& changes, const GameItemDataControl& catalogue,
                             const PlayerDataControl& templates) {
  if (!changes) return true;
  // The map runs in the order of the enum, and earlier changes stay when a later one fails: with
  // logo "x" the kits are already changed, but name and player are not reached.
  for (const auto& [node, value] : *changes) {
    if (node == TeamChangeNode::homekit) homeKit = catalogue.GetKit(value);
    if (node == TeamChangeNode::awayKit) awayKit = catalogue.GetKit(value);
    if (node == TeamChangeNode::name) name = value;
    if (node == TeamChangeNode::logo && !ReadNumber(value, logo)) return false;
    if (node == TeamChangeNode::player && !FieldGuest(value, templates)) return false;
  }
  return true;
}

bool TeamClass::FieldGuest(std::string_view player_id, const PlayerDataControl& templates) {
  // A player already in the team, even on the bench, stays where they are.
  if (GetPlayer(player_id)) return true;
  const PlayerPtr guest = CopyOf(templates.GetPlayer(player_id));
  if (!guest) return false;
  guest->pk = kGuestPk;
  AddPlayer(guest);
  // The guest was appended last, so the player they replace ends up in that last place. Without a
  // full lineup the exchange is refused and the guest just stays in the list.
  Substitution(guest, GetPlayerInArea(guest->post, false));
  return true;
}

PlayerPtr TeamClass::GetPlayer(std::string_view pk_or_id) const {
  // A cleared arrangement slot is an empty string and must find nobody.
  if (pk_or_id.empty()) return nullptr;
  return FindShared(playerCollection, [&](const PlayerClass& player) {
    return player.pk == pk_or_id || player.id == pk_or_id;
  });
}

// Looks for the same object, not the same `pk`: a copy of a card gives -1.
int TeamClass::IndexOf(const ConstPlayerPtr& player) const {
  const auto found = std::find(playerCollection.begin(), playerCollection.end(), player);
  return found == playerCollection.end() ? -1 : static_cast<int>(found - playerCollection.begin());
}

bool TeamClass::CheckHasPlayer(std::string_view player_id) const {
  return FindShared(playerCollection, [&](const PlayerClass& player) { return player.id == player_id; }) !=
         nullptr;
}

bool TeamClass::isSameTeam(const TeamClass& team) const {
  return IsSameKit(homeKit, team.homeKit) && IsSameKit(awayKit, team.awayKit) && logo == team.logo &&
         ball == team.ball;
}

void TeamClass::AddPlayer(PlayerPtr player) {
  if (player) playerCollection.push_back(std::move(player));
}

void TeamDataControl::SetPlayers(const PlayerDataControl& templates) {
  for (TeamClass& team : TeamCollection) {
    for (const PlayerPtr& entry : std::exchange(team.playerCollection, {})) {
      const PlayerPtr player = CopyOf(templates.GetPlayer(entry->id));
      if (!player) continue;
      // The template brings its own `pk`; the entry's is put back so that references by `pk` still
      // find the player.
      player->pk = entry->pk;
      team.AddPlayer(player);
    }
  }
}

}  // namespace model
