/*
 * Turns match events into whistles and poses. Awake collects the takes of both whistles and
 * subscribes to the events. Start and end of the match get a long whistle alone, while serves and
 * points go through Signal, which adds a pose to a short one. The random take comes from the
 * cosmetic generator.
 */
#include "match_view/arena/referee.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"

namespace screens {

void Referee::Awake() {
  long_whistle_ = world().assets().Keys(engine::AssetKind::Sound, kLongWhistle);
  short_whistle_ = world().assets().Keys(engine::AssetKind::Sound, kShortWhistle);
  match::GameEventSystem& events = *match::GameEventSystem::instance;
  events.OnGameInited.Subscribe(*this, [this] { OnGameInited(); });
  events.OnMatchStart.Subscribe(*this, [this] { OnMatchStart(); });
  events.OnMatchEnd.Subscribe(*this, [this] { OnMatchEnd(); });
  events.OnLeftTeamServe.Subscribe(*this, [this] { LeftTeamServe(); });
  events.OnRightTeamServe.Subscribe(*this, [this] { RightTeamServe(); });
  events.OnLeftTeamWinPoint.Subscribe(*this, [this] { LeftTeamWinPoint(); });
  events.OnRightTeamWinPoint.Subscribe(*this, [this] { RightTeamWinPoint(); });
}

void Referee::OnGameInited() { SetActive(!match::GameHandler::ins->InTutorialStage); }

void Referee::Whistle(const std::vector<std::string>& clips) {
  // Stays silent while the node is inactive, as OnGameInited leaves it in a tutorial match, or
  // when no take was found.
  if (!ActiveInHierarchy() || clips.empty()) return;
  auto* source = node().Get<engine::AudioSource>();
  source->SetClip(world().cosmetic_random().Pick(clips));
  source->Play();
}

void Referee::Signal(std::string_view state) {
  Whistle(short_whistle_);
  // The name goes straight to the animator, so the figure needs a state for each of the four
  // signals.
  node().Get<engine::Animator>()->Play(state);
}

}  // namespace screens
