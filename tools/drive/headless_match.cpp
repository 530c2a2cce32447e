/*
 * Sets up a match from tables in the install folder and two teams of one squad, then runs it frame
 * by frame. The constructor fills the configuration, the account and the match record and
 * registers the scene's builder; the scene itself is built only once Start goes to it. Set
 * on_built between the two, as it is called while the scene is built.
 */
#include "tools/drive/headless_match.h"

#include "match/manager/match_handler.h"
#include "match/match_scene.h"
#include "model/meta_handler.h"
#include "model/model_services.h"
#include "model/profile/profile_handler.h"

namespace drive {
namespace {

constexpr int kMatchesBehind = 20;

void AddServices(engine::Node& menu) {
  model::AddModelServices(menu);
  match::AddMatchManager(menu);
}

std::string ServerTable(const std::string& key) {
  return engine::ReadFile(engine::InstallFolder() + "/server-config/" + key + ".json");
}

// The first team of the meta data lends everything but its players. Each card is a copy, so giving
// it a pk leaves the shared card alone, and two teams made from one squad do not share cards.
model::TeamClass MakeTeam(const Squad& squad) {
  model::TeamClass team;
  team.Clone(model::Meta().TeamDataControl.TeamCollection.at(0));
  team.playerCollection.clear();
  for (const std::string& id : squad) {
    const model::PlayerPtr card = model::CopyOf(model::Meta().PlayerDataControl.GetPlayer(id));
    card->pk = id;
    team.AddPlayer(card);
  }
  team.MakeArrange();
  return team;
}

// init comes first, since the options read below are the manager's; the record comes last, as it
// takes the finished teams and steering.
void PrepareRecord(match::MatchHandler& manager, const MatchSetup& setup) {
  manager.init();
  manager.TeamA.Team = MakeTeam(setup.squad);
  manager.TeamB.Team = MakeTeam(setup.squad);
  const auto steering = std::make_shared<match::DifficultyHandlerClass>(
      setup.target.value_or(match::DifficultyTarget::Loss), match::DifficultyLevel::Normall);
  // Without a target the win and loss conditions stay as constructed, which leaves the level where
  // it starts.
  if (setup.target) {
    steering->WinCondition = manager.DefultMatchOption.DifficultyStep.WinCondition;
    steering->LossCondition = manager.DefultMatchOption.DifficultyStep.LossCondition;
  }
  manager.DifficultyHandlerClass = steering;
  manager.Match = {"headless", manager.TeamA.Team, manager.TeamB.Team, manager.DefultMatchOption, steering};
}

}  // namespace

const std::vector<Squad>& SampleSquads() {
  static const std::vector<Squad> squads{
      {"P01", "P02", "P03", "P04", "P05", "P06", "P07", "P08", "P09", "P10"},
      {"P29", "P30", "P31", "P32", "P33", "P34", "P35", "P17", "P18"},
      {"P51", "P52", "P53", "P54", "P55", "P56", "P57", "P36", "P38"},
      {"P43", "P59", "P16", "P39", "P20", "P41", "P42", "P23", "P21"},
  };
  return squads;
}

HeadlessMatch::HeadlessMatch(const MatchSetup& setup)
    : CoreWorld(setup.seed, AddServices), frame_(1.0f / static_cast<float>(setup.fps)) {
  SetConfig("matchOption", ServerTable("matchOption"));
  for (const char* key : {"algorithmData", "gamePhysicParametrs", "riskySoot", "playerPower"}) {
    if (setup.with_tables) SetConfig(key, ServerTable(key));
  }
  options().UIData = engine::json::Read<core::UIDataClass>(ServerTable("UIData"));
  options().TimeScale = options().UIData.timeScale;
  SetTimeScale(options().TimeScale);
  model::UserMetaData& account = model::UserProfile().userMetaData;
  account.gamePlayedCount = account.gameWinCount = kMatchesBehind;
  PrepareRecord(*match::MatchHandler::Instance, setup);
  RegisterScene(core::kMatchScene, [this](engine::Node& scene) {
    match::GameHandler& game = match::BuildMatchScene(scene);
    game.View.HUDControl.Attach(*this, scene);
    engine::Call(on_built, game);
  });
}

bool HeadlessMatch::Start() {
  // Without this, a second Start on the same object would still report the last match's end.
  leave_ = nullptr;
  core::ScenesManager::Instance->GoGamePlay();
  return RunUntil([] { return match::GameHandler::ins && game().PlayerTeam; }, 1);
}

bool HeadlessMatch::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is asked before the time, so one that holds already costs no frame and one that
  // comes true on the last frame still counts.
  for (const double end = RealTime() + seconds; !condition(); Step()) {
    if (RealTime() > end) return false;
  }
  return true;
}

}  // namespace drive
