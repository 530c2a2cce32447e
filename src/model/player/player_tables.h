/// The static player data: templates, their skill trees and the cost of each level.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "model/player/player_class.h"

namespace engine {
class StringTables;
}

namespace model {

struct PlayerSkillData {
  std::string Id;
  std::vector<PlayerSkillNode> Skills;
};
BOOST_DESCRIBE_STRUCT(PlayerSkillData, (), (Id, Skills))

class PlayerSkillDataControl {
 public:
  std::vector<PlayerSkillData> SkillTree;

  /// Null when the template has no tree.
  const std::vector<PlayerSkillNode>* GetPlayerSkillData(std::string_view player_id) const;
};
BOOST_DESCRIBE_STRUCT(PlayerSkillDataControl, (), (SkillTree))

class PlayerDataControl {
 public:
  std::vector<PlayerPtr> PlayerCollection;

  /// The template that the whole game shares, or null. `CopyOf` gives one that may be changed.
  ConstPlayerPtr GetPlayer(std::string_view player_id) const;

  // The steps that complete the templates at start-up.
  void SetAppearances(const AppearanceDataControl& looks);
  void SetTranslateName(const engine::StringTables& strings);
  void SetSkillTree(const PlayerSkillDataControl& trees);
  void SetSkillData(const SkillDataControl& skills);
  void SetPower(const std::vector<PlayerPowerResponse>& rows);
};
BOOST_DESCRIBE_STRUCT(PlayerDataControl, (), (PlayerCollection))

/// What it takes to leave a level.
struct PlayerLevelDataResponse {
  int card = 0;
  int coin = 0;
  int xp = 0;
};

struct PlayerAllLevelDataResponse {
  std::vector<int> card;
  std::vector<int> coin;
  std::vector<int> xp;

  /// Without a table, a level needs more cards than anybody has.
  PlayerLevelDataResponse GetData(int level) const;
};
BOOST_DESCRIBE_STRUCT(PlayerAllLevelDataResponse, (), (card, coin, xp))

/// The remote table "playerLevelData".
struct GetPlayerLevelDataResponse {
  PlayerAllLevelDataResponse Rki;
  PlayerAllLevelDataResponse Pro;
  PlayerAllLevelDataResponse Str;

  const PlayerAllLevelDataResponse& GetData(PlayerRarity rarity) const;
  PlayerLevelDataResponse GetData(PlayerRarity rarity, int level) const {
    return GetData(rarity).GetData(level);
  }
};
BOOST_DESCRIBE_STRUCT(GetPlayerLevelDataResponse, (), (Rki, Pro, Str))

}  // namespace model
