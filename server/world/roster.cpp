/*
 * Loads the player rows of the rules into one list at construction; later lookups search that list
 * by id, and a card is resolved through the player id it carries.
 */
#include "server/world/roster.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/lookup.h"
#include "server/world/config.h"

namespace server {

// At level 3 a "Str" player is shown at 8, a "Pro" at 5 and others at 3, so TopLevel gives 5, 8
// and 10.
int Player::ShownLevel(int level) const {
  constexpr int kStarHeadStart = 5;
  constexpr int kProHeadStart = 2;
  if (rarity == "Str") return level + kStarHeadStart;
  return rarity == "Pro" ? level + kProHeadStart : level;
}

Roster::Roster(const Config& config) {
  for (const Json& row : config.Rule("players")) {
    players_.push_back({row.at("id"), row.at("post"), row.at("rarity"), row.at("number"), row.at("skills"),
                        row.at("rating")});
  }
}

const Player* Roster::Find(const std::string& id) const { return FindBy(players_, &Player::id, id); }

const Player& Roster::Of(const Card& card) const {
  const Player* player = Find(card.player_id);
  if (player == nullptr) throw std::out_of_range("no player " + card.player_id);
  return *player;
}

}  // namespace server
