/*
 * Opens and closes the versus screen on the two sides held by `MatchHandler`. `Init` settles the
 * kits first and only then fills the team panels, because the captain figures are dressed from the
 * kits as they stand at that moment. It then starts the button's pulse, swaps the menu music for
 * the screen's own and shows the coach's note. `GoToGamePlay` and `Close` both leave through
 * `StopShowing`.
 */
#include "squad/prematch/pre_match_popup_ui.h"

#include "core/config/live_options.h"
#include "core/services/music_menu_handler.h"
#include "core/services/scenes_manager.h"
#include "core/services/sound_effect_handler.h"
#include "core/util/extention.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/text.h"
#include "match/manager/match_handler.h"
#include "model/meta_handler.h"
#include "squad/profile/profile_panels.h"

namespace screens {
namespace {

constexpr float kPulse = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kMusicVolume = 0.5f;

bool SameColour(const model::GameItemPtr& a, const model::GameItemPtr& b) {
  // A missing kit matches nothing, so a side without one never counts as a clash.
  return a && b && a->color == b->color;
}

}  // namespace

void PreMatchTeamUI::Init(model::MatchProfileClass& side, bool withAnimation, bool own) const {
  Info->Init(side);
  Team->Init(&side.Team, 0, withAnimation, own);
}

void PreMatchTeamUI::ClearPlayer() const { Team->Close(); }

void PreMatchPopupUI::Init() {
  match::MatchHandler& handler = *match::MatchHandler::Instance;
  SetActive(true);
  node().SetAsLastSibling();
  FixKitClash(handler.TeamA.Team, handler.TeamB.Team);
  HomeTeam->Init(handler.TeamA, true, true);
  AwayTeam->Init(handler.TeamB, false, false);

  // A pulse left from an earlier `Init` would run alongside the new one, and could have stopped at
  // any size, hence the reset to 1.
  engine::tween::KillAll(*StartText);
  StartText->SetLocalScale(1);
  engine::tween::Scale(*StartText, kPulse, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo).Unscaled();

  if (core::MusicMenuHandler::Instance) core::MusicMenuHandler::Instance->StopMusic();
  // With menu sound off the clip still plays, at volume 0.
  audioSource->SetVolume(core::LiveOptions::Instance->MenuSound ? kMusicVolume : 0);
  audioSource->Play();

  ShowCoachNote();
}

void PreMatchPopupUI::FixKitClash(const model::TeamClass& home, model::TeamClass& away) {
  if (!SameColour(home.homeKit, away.homeKit)) return;
  away.SwapKits();
  // The swap is not enough when both of the opponent's kits have the user's colour: red against
  // red and blue ends in blue, red against red and red goes on to the catalogue.
  if (!SameColour(home.homeKit, away.homeKit)) return;
  // Without a default kit of another colour the clash stays: both teams are still told apart by their sides.
  if (model::GameItemPtr other = model::Meta().GameItemDataControl.GetRndKit(home.homeKit->color)) {
    away.homeKit = std::move(other);
  }
}

void PreMatchPopupUI::ShowCoachNote() {
  const std::vector<std::string> notes =
      core::Use<LineupAnalysis>().Analys(match::MatchHandler::Instance->TeamB.Team);
  engine::Node& box = *txt->node().Parent();
  box.SetActive(!notes.empty());
  // Only the first note is shown: a note "Slow" looks up "OppSlow".
  if (!notes.empty()) core::Extention::SetLocalizedStringOrText(txt, "AssistantCoach", "Opp" + notes.front());
}

void PreMatchPopupUI::GoToGamePlay() {
  // The menu music is not resumed on this way out, unlike in `Close`.
  StopShowing();
  core::ScenesManager::Instance->GoGamePlay();
  core::PlaySound(core::SoundEffects::StartGame);
}

void PreMatchPopupUI::Close() {
  StopShowing();
  // The menu music stopped for this screen's own.
  if (core::MusicMenuHandler::Instance) core::MusicMenuHandler::Instance->ResumeMusic();
}

void PreMatchPopupUI::StopShowing() {
  HomeTeam->ClearPlayer();
  AwayTeam->ClearPlayer();
  // The pulse loops without end, so it has to be stopped by hand.
  engine::tween::KillAll(*StartText);
  SetActive(false);
}

}  // namespace screens
