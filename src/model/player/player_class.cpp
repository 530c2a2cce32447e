/*
 * Turns templates and server records into working cards. A server card starts as a copy of its
 * template, found through `Meta()`, and then takes the user's own values, skills and powers on
 * top. The setters keep numbers in range, and `OnJsonRead` runs the stored values through them
 * again. Failed copies are reported and return false.
 */
#include "model/player/player_class.h"

#include <algorithm>

#include "core/services/game_analytics_handler.h"
#include "model/meta_handler.h"

namespace model {
namespace {

struct Bounds {
  int low;
  int high;

  int Limit(int value) const { return std::clamp(value, low, high); }
};

// Both ends are allowed: an age of 50 is stored as 42, and one of 10 as 16.
constexpr Bounds kAge{16, 42};
constexpr Bounds kHeight{160, 230};
constexpr Bounds kWeight{50, 150};
constexpr Bounds kNumber{1, 99};
// These only change the level shown: at level 3, a `Pro` card shows 5 and a `Str` card 8.
constexpr int kProLevelBonus = 2;
constexpr int kStrLevelBonus = 5;

bool FailCopy(const std::string& reason) {
  core::GameAnalyticsHandler::SendFailure(reason, "PlayerClass::Clone");
  return false;
}

}  // namespace

void PlayerClass::SetAge(int value) { age = kAge.Limit(value); }

void PlayerClass::SetHeight(int value) { height = kHeight.Limit(value); }

void PlayerClass::SetWeight(int value) { weight = kWeight.Limit(value); }

void PlayerClass::SetCard(int value) { card = std::max(value, 0); }

void PlayerClass::SetLevel(int value) { level = std::max(value, 1); }

void PlayerClass::SetNumber(int value) { number = kNumber.Limit(value); }

int PlayerClass::ShowLevel() const {
  if (rarity == PlayerRarity::Str) return level + kStrLevelBonus;
  return rarity == PlayerRarity::Pro ? level + kProLevelBonus : level;
}

bool PlayerClass::IsCardFull() const { return card >= Meta().GetPlayerLevelData(rarity, level).card; }

bool PlayerClass::Clone(const PlayerClass& player) {
  // Checked before anything is written, so a failed copy leaves this card as it was.
  if (player.look_missing) return FailCopy("The template " + player.id + " has no look");
  PlayerClass copy = player;
  // The assignment below replaces every member, so the two that must survive are first put into
  // the copy.
  copy.availableSkill = availableSkill;
  copy.IsNew = IsNew;
  copy.OnJsonRead();
  copy.power.OnJsonRead();
  copy.skillTree.LayoutSkillTree();
  *this = std::move(copy);
  return true;
}

bool PlayerClass::Clone(const PlayerResponse& player) {
  const ConstPlayerPtr base = Meta().PlayerDataControl.GetPlayer(player.player_id);
  if (!base) return FailCopy("There is no template " + player.player_id);
  // Must come before the user's values, because it overwrites `pk`, level, rarity and the rest.
  if (!Clone(*base)) return false;
  pk = player.id;
  SetLevel(player.level);
  SetCard(player.card);
  SetNumber(player.number);
  rarity = player.rarity;
  unlockedSkills = player.skills.value_or(std::vector<int>());
  // Absent skills make every node available, though `unlockedSkills` is then empty; a list that is
  // present but empty makes none available.
  availableSkill.Clone(skillTree, player.skills);
  // Base powers have to be in place before the growth of the level is added.
  if (const auto row = Meta().GetplayerPowerData(id)) power.Clone(row->Power);
  power.SyncForLevel(level);
  return true;
}

void PlayerClass::SetAvailableSkills() {
  availableSkill = {};
  for (const int unlocked : unlockedSkills) {
    // Numbers that the tree lacks are skipped; the result follows the order of `unlockedSkills`.
    if (const PlayerSkillNode* node = skillTree.GetSkillNode(unlocked)) {
      availableSkill.SkillCollection.push_back(*node);
    }
  }
}

void PlayerClass::OnJsonRead() {
  SetAge(age);
  SetHeight(height);
  SetWeight(weight);
  SetCard(card);
  SetLevel(level);
  SetNumber(number);
}

PlayerPtr CopyOf(const ConstPlayerPtr& player) {
  auto copy = std::make_shared<PlayerClass>();
  return player && copy->Clone(*player) ? copy : nullptr;
}

}  // namespace model
