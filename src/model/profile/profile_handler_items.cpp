/*
 * Writes earned or spent items into the profile and shows them in the headers. Each entry first
 * claims its effect, then updates its counter, then whatever it adds to the user's possessions,
 * and last plays the optional particle. The list overload without a flag chooses between particles
 * and the pack popup. Cards take the longest path, since an unknown one must first be built from
 * the catalogue and added to the team.
 */
#include <algorithm>

#include "model/menu_links.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"

namespace model {
namespace {

using core::Use;
using enum CurrencyType;

/// A new star should feel strong, so this many matches after it are steered the user's way.
constexpr int kMatchesForNewStar = 3;

bool HasCollectEffect(CurrencyType type) {
  return type == Coin || type == Gem || type == Ball || type == Cup;
}

bool OpensPackPopup(const ItemResponse& item) {
  return item.type == Card || item.type == GameItem || item.type == Ball || item.type == Booster;
}

}  // namespace

void ProfileHandler::ApplyItem(const ItemResponse& item, bool show_particle) {
  // The claim comes before any change; an entry that was already claimed leaves counters,
  // possessions and particles alone.
  if (!item.ClaimEffect()) return;
  ApplyCounter(item);
  ApplyPossession(item);
  if (show_particle && HasCollectEffect(item.type)) Use<HeaderCounters>().Collect(item.type, item.amount);
}

void ProfileHandler::ApplyItem(const ItemList& items, bool show_particle) {
  for (const ItemResponse& item : items) ApplyItem(item, show_particle);
}

void ProfileHandler::ApplyItem(const ItemList& items) {
  // One matching entry decides for the whole list. Ball has a collect effect too, but here it
  // counts towards the popup, so a list of coins and a ball plays no particles.
  const bool opens_popup = std::ranges::any_of(items, OpensPackPopup);
  ApplyItem(items, !opens_popup);
  if (opens_popup) Use<PackOpener>().ShowMultiPackPopup(items, [] {});
}

void ProfileHandler::ApplyCounter(const ItemResponse& item) {
  if (!item.HasTotal()) return;
  HeaderCounters& headers = Use<HeaderCounters>();
  if (item.type == Coin || item.type == Gem) {
    int& total = item.type == Coin ? Profile.coin : Profile.gem;
    // Must run before the total is overwritten, as it passes the old value as the start of the
    // count.
    headers.Count(item.type, total, item.current_value);
    total = item.current_value;
  } else if (item.type == Xp) {
    Profile.xp = item.current_value;
    headers.ShowLevel(Profile.level, Profile.xp, Meta().GetUserLevelXp(Profile.level));
  } else if (item.type == Cup) {
    // The start is worked back from the new total: 120 cups after winning 20 count up from 100.
    // Subtracting in 64 bits keeps extreme values from overflowing int.
    headers.Count(Cup, static_cast<int>(std::int64_t{item.current_value} - item.amount), item.current_value);
  }
}

void ProfileHandler::ApplyPossession(const ItemResponse& item) {
  // Stands before the extra_data test because a game item carries its data in a field of its own
  // and may come without extra data.
  if (item.type == GameItem && item.game_item_data) Profile.gameItem.Set({*item.game_item_data});
  if (!item.extra_data) return;
  const ItemExtradataResponse& extra = *item.extra_data;
  // An entry without a total can still add a card or a booster, but it sets no points and no card
  // count.
  const std::optional<int> total = item.HasTotal() ? std::optional(item.current_value) : std::nullopt;
  if (item.type == Card) ApplyCard(extra, total);
  if (total && item.type == CPoint) Profile.temporaryData.SetChallengePoint(extra.challenge_id, *total);
  if (total && item.type == QPoint) Profile.temporaryData.SetQuestPoint(extra.quest_id, *total);
  if (item.type == Booster && extra.booster) Profile.booster.BoosterCollection.push_back(*extra.booster);
}

// Without a pk the card can't be matched to one in the team, so it is skipped. A known card only
// has its count set, to the new total and not by adding.
void ProfileHandler::ApplyCard(const ItemExtradataResponse& card, std::optional<int> count) {
  if (card.pk.empty()) return;
  PlayerPtr player = Profile.team.GetPlayer(card.pk);
  if (!player) player = AddCard(card);
  if (player && count) player->SetCard(*count);
}

PlayerPtr ProfileHandler::AddCard(const ItemExtradataResponse& card) {
  PlayerPtr player = CopyOf(Meta().PlayerDataControl.GetPlayer(card.player_id));
  // A card that the catalogue doesn't know is not added, and ApplyCard then has no count to set.
  if (!player) return nullptr;
  player->pk = card.pk;
  Profile.team.AddPlayer(player);
  if (player->rarity == PlayerRarity::Str) {
    // With 10 games played this stores 13. Another new star at 12 games replaces it with 15, so
    // the stretches overlap instead of adding up.
    platform::Prefs().SetInt(kForceLossKey, Profile.userMetaData.gamePlayedCount + kMatchesForNewStar);
  }
  return player;
}

}  // namespace model
