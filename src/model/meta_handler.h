/// Holds the game's static data: the built-in tables and those of the remote configuration.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "model/items/booster.h"
#include "model/items/game_item_catalogue.h"
#include "model/league/league_config.h"
#include "model/player/player_tables.h"
#include "model/team/team_class.h"

namespace model {

class MetaHandler : public engine::Component {
 public:
  static inline MetaHandler* Instance = nullptr;

  // From the build settings.
  std::string SupportMail;
  std::string DiscordUrl;
  std::string InstagramUrl;
  std::string TelegramUrl;
  std::string RubikaUrl;

  model::GameItemDataControl GameItemDataControl;
  model::AppearanceDataControl AppearanceDataControl;
  model::PlayerDataControl PlayerDataControl;
  model::SkillDataControl SkillDataControl;
  model::PlayerSkillDataControl PlayerSkillDataControl;
  model::TeamDataControl TeamDataControl;

  // Empty until `LoadRemoteConfig`.
  std::vector<PlayerPowerResponse> playerPowerData;
  LeagueConfigResponse LeagueConfig;
  std::vector<BoosterDataClass> BoosterDataCollection;

  /// Belongs between the initial configuration and the first profile load.
  void LoadRemoteConfig();
  void LoadPlayerPowerData();
  void GetLeagueData();

  /// The xp needed to leave a level; without a table, more than anybody has.
  int GetUserLevelXp(int level);
  PlayerLevelDataResponse GetPlayerLevelData(PlayerRarity rarity, int level);
  std::optional<PlayerPowerResponse> GetplayerPowerData(std::string_view player_id) const;
  /// By the name of a `BoosterKey`.
  std::optional<BoosterDataClass> GetBoosterData(std::string_view key) const;

 protected:
  void Awake() override;

 private:
  void ReadBuiltInTables();

  std::optional<GetPlayerLevelDataResponse> player_level_data_;
  std::optional<std::vector<int>> user_level_xp_data_;
};

/// The static data; the menu scene must be loaded.
inline MetaHandler& Meta() { return *MetaHandler::Instance; }

}  // namespace model
