// A match from its loading to its end.
#include "match/game/game_handler.h"

#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/scenes_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/log.h"
#include "match/ball/ball.h"
#include "match/court/animated_ball.h"
#include "match/game/game_event_system.h"
#include "match/game/game_speed.h"
#include "match/manager/match_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"
#include "model/profile/profile_handler.h"

namespace match {

using core::ScenesManager;
using engine::Task;

namespace {

/// The coach wishes the user luck in this match, his second real one.
constexpr int kGoodLuckMatch = 5;
constexpr float kStartBannerDelay = 0.5f;
constexpr float kTutorialSamplingDelay = 1;
constexpr float kSamplingDelay = 3;

/// False when the stored arrangement was unusable and a new one had to be made.
bool ApplyArrangement(model::TeamClass& team) {
  const bool valid = team.IsArrangeValid();
  // The cast gives both branches the type void. The validity was read beforehand, so the result
  // still describes the stored arrangement after a new one is made.
  valid ? team.SetArrange() : void(team.MakeArrange());
  return valid;
}

}  // namespace

// Offers this object under two interfaces as well, so that code which knows only MatchStarter or
// MatchScene can reach it through the world.
void GameHandler::Awake() {
  Publish(ins);
  world().Provide<core::MatchStarter>(*this, this);
  world().Provide<MatchScene>(*this, this);
}

// A match started this way has the user on team A, and MatchHandler must already hold both teams.
void GameHandler::StartMatch(core::cameraType camera_type, core::ContollType contoll_type) {
  MatchHandler& manager = *MatchHandler::Instance;
  Load(camera_type, contoll_type, manager.TeamA.Team, manager.TeamB.Team, TeamNames::TeamA);
}

// Sets up what does not depend on the sides, then hands over to a task. Listeners of OnGameInited
// find the configuration, the algorithms and the arrangements ready, but not PlayerTeam, which
// OpenMatch sets later.
void GameHandler::Load(core::cameraType camera_type, core::ContollType contoll_type, model::TeamClass& team_a,
                       model::TeamClass& team_b, TeamNames player_team_name) {
  node().GetInParent<engine::AudioListener>()->SetEnabled(core::LiveOptions::Instance->GamePlaySound);
  InTutorialStage = MatchHandler::Instance->checkTuturialMatch();
  View.TutorialHandler->Reset();
  initilizeAlgorithmSystem();
  View.AudienceController->Init();
  GamePhysicParametrs =
      core::NewFolder::Instance->RemoteConfig.GetKey<match::GamePhysicParametrs>("gamePhysicParametrs");
  MatchClass = &MatchHandler::Instance->Match;
  MatchClass->Save();
  camera_type_ = camera_type;
  contoll_type_ = contoll_type;
  PlayerTeamNames = player_team_name;
  SyncCamera();

  team_a.SetArrange();
  if (!ApplyArrangement(team_a)) engine::LogInfo("NotsArrangeValid");
  ApplyArrangement(team_b);
  GameEventSystem::instance->OnGameInited.Raise();
  StartTask(SetUpSides(&team_a, &team_b));
}

void GameHandler::initilizeAlgorithmSystem() {
  const core::ConfigClass& config = core::NewFolder::Instance->RemoteConfig;
  // The power table comes first because both algorithms are given it. They read the same outcomes
  // and differ only in their situation.
  AbilityPower.initilize(config.GetKeyString("playerPower"), false);
  const std::string outcomes = config.GetKeyString("algorithmData");
  AlgorithmRSV.initilize(outcomes, AbilityPower, false, Algorithm::Situation::RSV);
  AlgorithmBLK.initilize(outcomes, AbilityPower, false, Algorithm::Situation::BLK);
}

// The task keeps these pointers across frames, so both teams must outlive the loading.
Task GameHandler::SetUpSides(model::TeamClass* team_a, model::TeamClass* team_b) {
  Ball->SetTexture(team_a->ball.get());
  for (const auto& [name, team] :
       {std::pair{TeamNames::TeamA, team_a}, std::pair{TeamNames::TeamB, team_b}}) {
    // A frame for each side keeps the loading overlay moving.
    co_await engine::NextFrame();
    // On failure SetUpSide has already ended the loading and the match, so nothing is left to do
    // but stop; OpenMatch must not run with a side missing.
    if (!SetUpSide(name, *team)) co_return;
  }
  OpenMatch();
  co_await StartSet();
}

// Turns an exception from init into false, after closing the loading overlay, leaving the match
// and showing a message. Team A is set up first, so the opponent it receives has not been through
// init yet.
bool GameHandler::SetUpSide(TeamNames name, model::TeamClass& team) {
  const bool is_a = name == TeamNames::TeamA;
  try {
    Side(name).init(is_a ? *ArenaPointA : *ArenaPointB, team, name, is_a ? *TeamB : *TeamA,
                    PlayerTeamNames == name,
                    MatchClass->DifficultyHandlerClass->getCurrentPowerPowerCoefficient(), false);
    return true;
  } catch (const std::exception& failure) {
    engine::LogError("{}", failure.what());
    ScenesManager::Instance->Loading().EndLoading();
    ScenesManager::Instance->EndMatch();
    core::Use<core::MessageBox>().Show({.description = "MatchLoadFailed"});
    return false;
  }
}

// Runs once both sides are ready. PlayerTeam is set before OnMatchStart is raised, so listeners
// can use it, and the match clock starts only after the loading has ended, so loading does not
// count as playing time.
void GameHandler::OpenMatch() {
  AnimatedBall::ins->setAnimSpeed(GameSpeed());
  PlayerTeam = &Side(PlayerTeamNames);
  View.ScoreboardUI->Init();
  GameEventSystem::instance->OnMatchStart.Raise();
  ScenesManager::Instance->Loading().EndLoading();
  GameData.Restart();
  if (InTutorialStage) {
    View.FPSShow->MeasureAVGFps(kTutorialSamplingDelay);
    // The tries add up over all tutorial matches, so a lesson goes on from the saved counts.
    TutorialTry = TutorialTryClass::Load();
  }
  if (model::UserProfile().userMetaData.gamePlayedCount == kGoodLuckMatch)
    View.GuideGameplay->Show("IHopeLuck");
  // In a resumed match, the winner of the last recorded point serves.
  const std::vector<bool>& played = MatchClass->CurrentSet->PointSequence;
  // True in the sequence stands for a point of team A. An empty sequence therefore lets team A
  // serve first, and one that ends in false gives the serve to team B.
  LastScoredTeamName = played.empty() || played.back() ? TeamNames::TeamA : TeamNames::TeamB;
  View.HUDControl->setdifficulty();
}

// Takes one of three ways. A tutorial starts its first point at once, a match that is already
// played out goes straight to its end, and any other shows both line-ups and starts the first
// point from the fade's callback.
Task GameHandler::StartSet() {
  if (InTutorialStage) {
    BeginSet();
    View.GuideGameplay->Disable();
    StartNewPoint(false);
    co_return;
  }
  View.HUDControl->changePlayerTopHeadActivation(false);
  View.HudPowerBar->DeActive();
  ShowPlayInterface(false);
  TeamA->TeamPlayersArrangeHandler->StartLineup();
  TeamB->TeamPlayersArrangeHandler->StartLineup();
  if (MatchClass->IsPlayedOut()) {
    // The game was left between the last point and the match-end screen.
    MatchClass->CloseFinishedSet();
    StartNewSet();
    co_return;
  }
  co_await ShowLineup(TeamA);
  co_await ShowLineup(TeamB);

  BeginSet();
  View.FadeUI->Fade(Guard([this] {
    ShowGamePlayCamera();
    StartNewPoint(false);
    View.FPSShow->collector(kSamplingDelay);
  }));
  // The interface hidden above returns with the banner's callback, separately from the start of
  // the point in the fade's callback.
  View.TextMotiveUI->PlayBanner("GameStart", kStartBannerDelay, Guard([this] { ShowPlayInterface(true); }));
}

// Clears the decisive player and action before listeners hear of the set. ScoreSequence takes a
// null player to mean that nobody decided the point.
void GameHandler::BeginSet() {
  LastValuablePlayer = nullptr;
  LastValuableAction = PlayerAction::IDL;
  GameEventSystem::instance->OnSetStart.Raise();
}

void GameHandler::ShowPlayInterface(bool shown) {
  View.HudButtonManager->CahngeCanvasStatus(shown);
  shown ? View.GuideGameplay->Enable() : View.GuideGameplay->Disable();
  shown ? View.ScoreboardUI->Enable() : View.ScoreboardUI->Disable();
}

// Closes the set and then the match, so OnSetEnd is raised before OnMatchEnd; no further set
// begins here.
void GameHandler::StartNewSet() {
  GameEventSystem::instance->OnSetEnd.Raise();
  EndGame();
}

void GameHandler::EndGame() {
  // Set before OnMatchEnd is raised, so whatever the event triggers already finds the match ended.
  ended_ = true;
  View.HUDControl->changePlayerTopHeadActivation(false);
  View.HudButtonManager->HideTouchPanel();
  GameEventSystem::instance->OnMatchEnd.Raise();
  if (InTutorialStage) core::GameAnalyticsHandler::SendEvent("Onboarding:" + LessonName() + ":MatchDetials");
  // The game's time stands still behind the details, so leaving hangs on the screen's callback and
  // not on a timed wait.
  world().SetTimeScale(0);
  View.HUDControl->ShowMatchDetails(Guard([this] { LeaveMatch(); }));
}

void GameHandler::LeaveMatch() {
  // First, because the return to the menu ends the scene and may begin the next match.
  InTutorialStage ? ReportLesson() : ReportMatch();
  ScenesManager::Instance->EndMatch();
}

}  // namespace match
