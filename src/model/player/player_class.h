/// A player card: a template, one of a team's cards, or a working copy of either.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "model/player/player_appearance.h"
#include "model/player/player_power.h"
#include "model/player/skill_tree.h"

namespace model {

/// `None` marks a card whose rarity could not be read; it never joins a team.
BOOST_DEFINE_ENUM_CLASS(PlayerRarity, None, Rki, Pro, Str)

/// The server's record of one of a user's cards.
struct PlayerResponse {
  /// The card's `pk`.
  std::string id;
  std::string player_id;
  int number = 0;
  int level = 0;
  int card = 0;
  PlayerRarity rarity = PlayerRarity::None;
  /// The unlocked nodes; absent means all of them.
  std::optional<std::vector<int>> skills;

  void OnJsonError(std::string_view member) {
    if (member == "rarity") rarity = PlayerRarity::None;
  }
};
BOOST_DESCRIBE_STRUCT(PlayerResponse, (), (id, player_id, number, level, card, rarity, skills))

class PlayerClass {
 public:
  std::string name;
  /// The server's key of one user's copy of the card.
  std::string pk;
  /// The template's id.
  std::string id;
  std::string nationality;
  int age = 20;
  int height = 190;
  int weight = 80;
  Post post = Post::S;
  /// Duplicates collected towards the next level.
  int card = 0;
  int level = 1;
  int number = 1;
  PlayerRarity rarity = PlayerRarity::None;
  PlayerAppearanceClass appearance;
  PlayerPowerClass power;
  PlayerSkillTree skillTree;
  std::vector<int> unlockedSkills;
  PlayerSkillTree availableSkill;
  /// Just won in a pack.
  bool IsNew = false;
  /// Set on a template whose look the appearance table lacks; it cannot be copied.
  bool look_missing = false;

  // Each stores the nearest bound for a value out of range.
  void SetAge(int value);
  void SetHeight(int value);
  void SetWeight(int value);
  void SetCard(int value);
  void SetLevel(int value);
  void SetNumber(int value);

  /// The level that users see: rarer cards start higher.
  int ShowLevel() const;
  int OverallRating() const { return power.OverallRating(post); }
  /// Whether enough duplicates are collected for the next level.
  bool IsCardFull() const;

  /// Becomes a working copy; `availableSkill` and `IsNew` stay as they are. A failure is reported.
  bool Clone(const PlayerClass& player);
  /// Becomes the server's card on top of its template, with the powers of its level.
  bool Clone(const PlayerResponse& player);
  void SetAvailableSkills();

  void OnJsonRead();
};
BOOST_DESCRIBE_STRUCT(PlayerClass, (),
                      (name, pk, id, nationality, age, height, weight, post, card, level, number, rarity,
                       appearance, power, unlockedSkills))

/// Cards are shared by identity: a screen that holds one sees every change, a profile reload included.
using PlayerPtr = std::shared_ptr<PlayerClass>;
/// A card or a template that is only shown.
using ConstPlayerPtr = std::shared_ptr<const PlayerClass>;

/// A new working copy; null when `player` is null or cannot be copied.
PlayerPtr CopyOf(const ConstPlayerPtr& player);

}  // namespace model
