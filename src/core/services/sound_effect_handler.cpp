/*
 * Plays one-shot sounds through an audio source of its own when the user's matching sound setting
 * is on.
 */
#include "core/services/sound_effect_handler.h"

#include "core/config/live_options.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace core {

void SoundEffectHandler::Awake() {
  Publish(Instance);
  AudioSource = &node().Add<engine::AudioSource>();
}

void SoundEffectHandler::PlayOnShot(SoundEffects soundEffect, bool isUi, float volume) const {
  const LiveOptions& options = *LiveOptions::Instance;
  // The setting is read at each call, so a change applies from the next sound on.
  if (isUi ? options.MenuSound : options.GamePlaySound)
    AudioSource->PlayOneShot(engine::EnumName(soundEffect), volume);
}

void PlaySound(SoundEffects sound, bool isUi, float volume) {
  if (SoundEffectHandler::Instance) SoundEffectHandler::Instance->PlayOnShot(sound, isUi, volume);
}

}  // namespace core
