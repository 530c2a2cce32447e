/*
 * Starts the crowd for a match and runs its sound. Init refills the stands from the pool, ties the
 * point events to random reactions and starts a chain of ambience clips. Ambience, reactions and
 * counted touches share one audio source.
 */
#include "match_view/arena/crowd/audience_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_length.h"
#include "engine/scene/world.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match_view/arena/crowd/audience_pool.h"

namespace screens {

using match::GameHandler;

namespace {

constexpr int kLowQuality = 1;
constexpr float kHitCounterVolume = 0.5f;

}  // namespace

void AudienceController::Init() {
  // The rows draw spectators from the pool as the stands are set up below, so its counter has to
  // go back first.
  audiencePool->Restart();
  match::GameEventSystem::instance->OnPointWin.Subscribe(*this, [this] { OnPointWin(); });
  match::GameEventSystem::instance->OnPointLose.Subscribe(*this, [this] { OnPointLose(); });
  AudienceCrowd = world().display().quality_level == kLowQuality ? Crowd::quite : Crowd::semiCrowded;
  for (engine::Node* child : node().Children()) {
    // The pool is a child of this node too; having no AudiencePlatform, it is passed over.
    if (auto* stand = child->Get<AudiencePlatform>()) stand->Init(AudienceCrowd);
  }
  audioSource->SetVolume(GameHandler::ins->InTutorialStage ? 0 : 1);
  // Drops a pending ambience call, so that a second Init does not leave two chains running.
  CancelInvoke();
  PlayAmbiance();
}

void AudienceController::PlayAmbiance() {
  if (defaultArenaSound.empty()) return;
  const std::string& clip = world().cosmetic_random().Pick(defaultArenaSound);
  audioSource->SetClip(clip);
  audioSource->Play();
  Invoke(engine::SoundLength(world().assets(), clip), [this] { PlayAmbiance(); });
  GameHandler::ins->View.HUDControl->LogLine(clip);
}

void AudienceController::React(const Sounds& sounds) {
  if (sounds.empty()) return;
  const std::string& clip = world().cosmetic_random().Pick(sounds);
  audioSource->PlayOneShot(clip);
  GameHandler::ins->View.HUDControl->LogLine(clip);
}

void AudienceController::BallHitCounter(int hit_number) {
  // Touches count from 1 and clips from 0, so touch 3 plays clip 2. A number without a clip makes
  // at() throw.
  audioSource->PlayOneShot(HitCounterSound.at(hit_number - 1), kHitCounterVolume);
}

}  // namespace screens
