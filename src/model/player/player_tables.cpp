/*
 * Looks up static player data and completes the templates in place. Each `Set` step walks all
 * templates and joins them to another table by id or key, and the templates are shared, so holders
 * see the result. `SetSkillTree` must run before `SetSkillData`, since it replaces the nodes that
 * the latter fills in.
 */
#include "model/player/player_tables.h"

#include <limits>

#include "engine/text/string_tables.h"
#include "model/look_up.h"

namespace model {

std::optional<PlayerAppearanceClass> AppearanceDataControl::GetAppearance(std::string_view id) const {
  return FindCopy(AppearanceCollection, [&](const PlayerAppearanceClass& look) { return look.Id == id; });
}

std::shared_ptr<const SkillData> SkillDataControl::Get(std::string_view key) const {
  // Compares with the enum member's name, so the key must match it exactly, case included.
  return FindShared(SkillDataCollection,
                    [&](const SkillData& skill) { return engine::EnumName(skill.key) == key; });
}

// Points into `SkillTree`, so the result is valid only until that collection changes.
const std::vector<PlayerSkillNode>* PlayerSkillDataControl::GetPlayerSkillData(
    std::string_view player_id) const {
  const auto found = std::ranges::find(SkillTree, player_id, &PlayerSkillData::Id);
  return found == SkillTree.end() ? nullptr : &found->Skills;
}

ConstPlayerPtr PlayerDataControl::GetPlayer(std::string_view player_id) const {
  return FindShared(PlayerCollection, [&](const PlayerClass& player) { return player.id == player_id; });
}

void PlayerDataControl::SetAppearances(const AppearanceDataControl& looks) {
  for (const PlayerPtr& player : PlayerCollection) {
    const std::optional<PlayerAppearanceClass> look = looks.GetAppearance(player->appearance.Id);
    // Written on each run, so a template whose look is found loses an earlier mark. Without a
    // look, the old appearance stays.
    player->look_missing = !look;
    if (look) player->appearance = *look;
  }
}

void PlayerDataControl::SetTranslateName(const engine::StringTables& strings) {
  for (const PlayerPtr& player : PlayerCollection) {
    const std::string* name = strings.Find("PlayerTable", player->id);
    // A missing or empty translation keeps the name the template already has.
    if (name && !name->empty()) player->name = *name;
  }
}

void PlayerDataControl::SetSkillTree(const PlayerSkillDataControl& trees) {
  for (const PlayerPtr& player : PlayerCollection) {
    player->skillTree = {};
    // The nodes are copied, so laying out a template's tree leaves the table as it was. A template
    // without an entry ends with an empty tree.
    if (const auto* nodes = trees.GetPlayerSkillData(player->id)) player->skillTree.SkillCollection = *nodes;
    player->skillTree.LayoutSkillTree();
  }
}

void PlayerDataControl::SetSkillData(const SkillDataControl& skills) {
  for (const PlayerPtr& player : PlayerCollection) {
    for (PlayerSkillNode& node : player->skillTree.SkillCollection) node.SkillData = skills.Get(node.key);
  }
}

void PlayerDataControl::SetPower(const std::vector<PlayerPowerResponse>& rows) {
  for (const PlayerPtr& player : PlayerCollection) {
    const auto row = std::ranges::find(rows, player->id, &PlayerPowerResponse::Id);
    // Stores base powers without any level growth; a template without a row keeps its own.
    if (row != rows.end()) player->power.Clone(row->Power);
  }
}

PlayerLevelDataResponse PlayerAllLevelDataResponse::GetData(int level) const {
  // Levels beyond the table use its last row: with ten card entries, level 12 reads row 10. The
  // card list sets this limit for coin and xp too.
  const int row = std::min(level, static_cast<int>(card.size()));
  return {.card = EntryForLevel(card, row).value_or(std::numeric_limits<int>::max()),
          .coin = EntryForLevel(coin, row).value_or(0),
          .xp = EntryForLevel(xp, row).value_or(0)};
}

// `None` falls through to the `Rki` table.
const PlayerAllLevelDataResponse& GetPlayerLevelDataResponse::GetData(PlayerRarity rarity) const {
  if (rarity == PlayerRarity::Str) return Str;
  return rarity == PlayerRarity::Pro ? Pro : Rki;
}

}  // namespace model
