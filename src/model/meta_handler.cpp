/*
 * Holds the game's data tables and answers look-ups in them. `Awake` reads the built-in tables and
 * links them; `LoadRemoteConfig` then lays the remote values over them. The level tables are
 * fetched on first use instead. Look-ups by id or key return copies, which stay valid when a table
 * is loaded again.
 */
#include "model/meta_handler.h"

#include <limits>

#include "core/http/new_folder.h"
#include "engine/assets/assets.h"
#include "engine/json/json.h"
#include "engine/scene/world.h"
#include "model/look_up.h"

namespace model {
namespace {

/// A faulty value costs only itself, not its table.
template <class Table>
Table ReadTable(const engine::Assets& assets, const std::string& name) {
  // If nothing can be read, a default-constructed table takes its place and loading goes on.
  return engine::json::TryRead<Table>(assets.ReadText("data/" + name + ".json"), {.skip_faults = true})
      .value_or(Table());
}

template <class Table>
Table RemoteTable(const std::string& key) {
  return core::NewFolder::Instance->RemoteConfig.GetKey<Table>(key);
}

}  // namespace

void MetaHandler::Awake() {
  Publish(Instance);
  const core::BuildSettings& settings = core::Settings();
  SupportMail = settings.SupportMail;
  DiscordUrl = settings.DiscordUrl;
  InstagramUrl = settings.InstagramUrl;
  TelegramUrl = settings.TelegramUrl;
  RubikaUrl = settings.RubikaUrl;
  ReadBuiltInTables();
}

void MetaHandler::ReadBuiltInTables() {
  const engine::Assets& assets = world().assets();
  // The `model::` prefix is needed because the members have the same names as their types.
  GameItemDataControl = ReadTable<model::GameItemDataControl>(assets, "GameItemData");
  AppearanceDataControl = ReadTable<model::AppearanceDataControl>(assets, "AppearanceData");
  PlayerDataControl = ReadTable<model::PlayerDataControl>(assets, "PlayerData");
  SkillDataControl = ReadTable<model::SkillDataControl>(assets, "SkillData");
  PlayerSkillDataControl = ReadTable<model::PlayerSkillDataControl>(assets, "PlayerSkillData");
  TeamDataControl = ReadTable<model::TeamDataControl>(assets, "TeamData");

  // Linking waits until all tables are read. The teams come last because they copy the player
  // templates, which must be complete by then.
  PlayerDataControl.SetAppearances(AppearanceDataControl);
  PlayerDataControl.SetTranslateName(world().strings());
  PlayerDataControl.SetSkillTree(PlayerSkillDataControl);
  PlayerDataControl.SetSkillData(SkillDataControl);
  TeamDataControl.SetPlayers(PlayerDataControl);
}

void MetaHandler::LoadRemoteConfig() {
  LoadPlayerPowerData();
  GameItemDataControl.SyncData();
  GetLeagueData();
  BoosterDataCollection = RemoteTable<std::vector<BoosterDataClass>>("boosterData");
}

void MetaHandler::LoadPlayerPowerData() {
  playerPowerData = RemoteTable<std::vector<PlayerPowerResponse>>("playerPowerData");
  PlayerDataControl.SetPower(playerPowerData);
  // The built-in teams hold copies of the templates, which must follow them.
  TeamDataControl.SetPlayers(PlayerDataControl);
}

// Replaces the whole config; tiers handed out earlier are copies and do not change.
void MetaHandler::GetLeagueData() { LeagueConfig = RemoteTable<LeagueConfigResponse>("leagueConfig"); }

int MetaHandler::GetUserLevelXp(int level) {
  // The first call's result is kept for all later ones, so the remote table should be there before
  // it.
  if (!user_level_xp_data_) user_level_xp_data_ = RemoteTable<std::vector<int>>("userLevelXp");
  // With a table of 100, 250, 500, level 2 gives 250 and level 9 gives 500. An empty table gives
  // the largest int, a threshold that practically no xp reaches.
  return EntryForLevel(*user_level_xp_data_, level).value_or(std::numeric_limits<int>::max());
}

PlayerLevelDataResponse MetaHandler::GetPlayerLevelData(PlayerRarity rarity, int level) {
  // Fetched once and then kept, like the xp table.
  if (!player_level_data_) player_level_data_ = RemoteTable<GetPlayerLevelDataResponse>("playerLevelData");
  return player_level_data_->GetData(rarity, level);
}

std::optional<PlayerPowerResponse> MetaHandler::GetplayerPowerData(std::string_view player_id) const {
  return FindCopy(playerPowerData, [&](const PlayerPowerResponse& row) { return row.Id == player_id; });
}

// The key must match exactly, case included; before `LoadRemoteConfig` has filled the collection
// the answer is nothing.
std::optional<BoosterDataClass> MetaHandler::GetBoosterData(std::string_view key) const {
  return FindCopy(BoosterDataCollection, [&](const BoosterDataClass& booster) { return booster.key == key; });
}

}  // namespace model
